/*
 * Passes events and timer calls on to the client that a derived class supplies. Both forms of
 * Record meet in the one that asks Get_Is_Allowed, and a refused event is dropped, not queued.
 */
#include "analytics/gateway.h"

#include "analytics/fields.h"

namespace settee::analytics {

void Gateway::Record(std::string_view event) {
    Record(event, {});
}

void Gateway::Record(std::string_view event, const Fields& fields) {
    if (Get_Is_Allowed()) {
        Get_Client().Track(event, fields.Get());
    }
}

void Gateway::Restart_Timer(std::string_view event) {
    Get_Client().Clear_Timer(event);
    Get_Client().Start_Timer(event);
}

void Gateway::Clear_Timers(std::initializer_list<std::string_view> events) {
    for (const auto event : events) {
        Get_Client().Clear_Timer(event);
    }
}

} // namespace settee::analytics
