// Lists of record ids, used as small sets that keep their order.
#pragma once

#include <algorithm>
#include <vector>

namespace settee {

[[nodiscard]] inline bool Has_ID(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

inline void Add_Once(std::vector<int>& ids, int id) {
    if (!Has_ID(ids, id)) {
        ids.push_back(id);
    }
}

inline void Add_Once(std::vector<int>& ids, const std::vector<int>& more) {
    for (const int id : more) {
        Add_Once(ids, id);
    }
}

} // namespace settee
