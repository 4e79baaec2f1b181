/*
 * Keeps a record's events in a list keyed by the address of the field, and makes each one when Of
 * first asks for it. Set compares, stores, and raises the event if there is one. Because addresses
 * are the keys, an entry means something only for the record whose fields it was made for.
 */
#include "records/change_events.h"

#include "records/fwd.h"

#include <algorithm>
#include <string>

namespace settee {
namespace {

template <class Value> bool Is_Same(const Value& a, const Value& b) {
    return a == b;
}
// Overload resolution prefers this version for lists. It compares addresses, so another list with
// equal contents still counts as a change and raises the event.
template <class Element> bool Is_Same(const std::vector<Element>& a, const std::vector<Element>& b) {
    return &a == &b;
}

} // namespace

// Returns null when nobody has asked for this field's event. The type is lost here, and the
// callers restore it from the field's own type.
void* Change_Events::Find(const void* field) const {
    const auto found = std::ranges::find(_entries, field, &Entry::field);
    return found == _entries.end() ? nullptr : found->event.get();
}

template <class Value> engine::Event<Value>& Change_Events::Of(const Value& field) {
    if (!Find(&field)) {
        // Adding to a forward_list moves no other entry, and each event has its own allocation, so
        // references handed out earlier stay valid. The shared_ptr<void> still destroys the event
        // as its real type.
        _entries.push_front({&field, std::make_shared<engine::Event<Value>>()});
    }
    return *static_cast<engine::Event<Value>*>(Find(&field));
}

template <class Value> void Change_Events::Set(Value& field, const Value& value) {
    if (Is_Same(field, value)) {
        return;
    }
    field = value;
    if (const auto* event = static_cast<engine::Event<Value>*>(Find(&field))) {
        // Handlers get a copy, as one of them may change the field again or let go of the record.
        event->Raise(Value(field));
    }
}

// The argument is a type, which parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define INSTANTIATE(Value)                                                                                             \
    template engine::Event<Value>& Change_Events::Of(const Value&);                                                    \
    template void Change_Events::Set(Value&, const Value&);
// NOLINTEND(bugprone-macro-parentheses)

INSTANTIATE(int)
INSTANTIATE(float)
INSTANTIATE(bool)
INSTANTIATE(std::string)
INSTANTIATE(std::vector<int>)
INSTANTIATE(std::vector<float>)
INSTANTIATE(std::vector<std::string>)
INSTANTIATE(Shared<Info_Card>)
INSTANTIATE(Shared<Info_Daily>)
INSTANTIATE(Shared<Info_Refresh_Rate_Save>)
INSTANTIATE(Shared<Info_StrToFlt>)

} // namespace settee
