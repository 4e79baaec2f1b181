// Searching the profile's lists. Callers change those lists in place, so an entry may be null.
#pragma once

#include "records/fwd.h"

#include <algorithm>
#include <iterator>

namespace settee::list_search {

// A test for entries whose field holds the key.
template <class Record> [[nodiscard]] auto With(int Record::*field, int key) {
    return [field, key](const Shared<Record>& entry) { return entry && (*entry).*field == key; };
}

template <class Record> [[nodiscard]] Shared<Record> First(const List<Record>& list, const auto& matches) {
    const auto found = std::find_if(list.begin(), list.end(), matches);
    return found != list.end() ? *found : nullptr;
}

template <class Record> [[nodiscard]] Shared<Record> Last(const List<Record>& list, const auto& matches) {
    const auto found = std::find_if(list.rbegin(), list.rend(), matches);
    return found != list.rend() ? *found : nullptr;
}

template <class Record> [[nodiscard]] List<Record> All(const List<Record>& list, const auto& matches) {
    List<Record> found;
    std::copy_if(list.begin(), list.end(), std::back_inserter(found), matches);
    return found;
}

// Takes out that very record, once, and answers whether the list held it.
template <class Record> bool Remove(List<Record>& list, const Shared<Record>& record) {
    const auto found = record ? std::find(list.begin(), list.end(), record) : list.end();
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

} // namespace settee::list_search
