// The change events of one record. An event is made when it is first asked for, so the thousands of
// records that nobody follows pay one pointer each.
#pragma once

#include "engine/event.h"

#include <forward_list>

namespace settee {

// The templates exist for the field types listed in change_events.cpp.
class Change_Events {
public:
    Change_Events() = default;
    // Subscribers follow one record: a copy starts with none, and an assignment keeps its own.
    Change_Events(const Change_Events&) {}
    Change_Events& operator=(const Change_Events&) { return *this; }

    template <class Value> [[nodiscard]] engine::Event<Value>& Of(const Value& field);

    // Does nothing for an equal value; otherwise stores it and then raises the field's event.
    // A list is equal only to itself.
    template <class Value> void Set(Value& field, const Value& value);

private:
    struct Entry {
        const void* field;
        std::shared_ptr<void> event;
    };

    [[nodiscard]] void* Find(const void* field) const;

    std::forward_list<Entry> _entries;
};

} // namespace settee
