// What every page of the catalogue stands on: the way to the analytics client, and the switch.
// The switch covers events only. Timers and properties always reach the client.
#pragma once

#include <initializer_list>
#include <string_view>

namespace platform {
class Analytics;
}

namespace settee::analytics {

class Fields;

class Gateway {
protected:
    virtual ~Gateway() = default;

    [[nodiscard]] virtual platform::Analytics& Get_Client() const = 0;
    [[nodiscard]] virtual bool Get_Is_Allowed() const = 0;

    void Record(std::string_view event);
    void Record(std::string_view event, const Fields& fields);

    // The next recording of the event carries the seconds since, unless its timer is cleared first.
    void Restart_Timer(std::string_view event);
    void Clear_Timers(std::initializer_list<std::string_view> events);
};

} // namespace settee::analytics
