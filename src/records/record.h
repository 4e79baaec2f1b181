// What all records have in common. A record lists its fields once, in the order of its JSON keys;
// its members, change events and field table (fields.h) all come from that list.
//
//     auto save = Make<Info_Section_Save>({.int_SectionID = 7});  // the other fields are 0, false or empty
//     auto copy = Make(*save);                                    // own lists, same nested records, no subscribers
//     Listen(save->On_int_Refresh_Counter_ValueChange(), ...);
//     save->int_Refresh_Counter_wEvent(2);                        // stores, then raises; a direct write raises nothing
#pragma once

#include "records/change_events.h"
#include "records/fwd.h"

#include <string>

namespace settee {

struct Record_Kind;

template <class Record> [[nodiscard]] Shared<Record> Make(Record fields = {}) {
    return std::make_shared<Record>(std::move(fields));
}

// An id of 0 stands for no record.
[[nodiscard]] bool Is_Present(const auto& record) {
    return record && record->int_ID != 0;
}

// Lookups answer disabled records too; this is the test that their callers apply.
[[nodiscard]] bool Is_Usable(const auto& record) {
    return Is_Present(record) && record->bln_Is_Enabled;
}

// A nested record starts as a default record, anything else as zero or empty.
template <class Value> [[nodiscard]] Value Initial_Value() {
    if constexpr (requires { typename Value::element_type; }) {
        return Make<typename Value::element_type>();
    } else {
        return {};
    }
}

} // namespace settee

#define SETTEE_FIELD(type, name)                                                                                       \
    type name = Initial_Value<type>();                                                                                 \
    engine::Event<type>& On_##name##_ValueChange() {                                                                   \
        return _events.Of(name);                                                                                       \
    }                                                                                                                  \
    void name##_wEvent(const type& value) {                                                                            \
        _events.Set(name, value);                                                                                      \
    }

// Lists of records have no change event.
#define SETTEE_LIST(Info, name) List<Info> name;

// The body of a record. It stays an aggregate, which is why the events are a public member.
#define SETTEE_RECORD(Info)                                                                                            \
    FIELDS_OF_##Info(SETTEE_FIELD, SETTEE_LIST) Change_Events _events;                                                 \
    [[nodiscard]] static const Record_Kind& Kind();
