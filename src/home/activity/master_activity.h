// The activity logic, and the ids of the activities that are not packs.
#pragma once

#include "engine/component.h"

namespace settee {

class Master_Activity final : public engine::Component {
public:
    using Component::Component;

    static constexpr int int_ActivityID_Goal = 600;
    // The two question-of-the-day activities.
    [[nodiscard]] static std::vector<int> Get_List_Activity_ID_Daily() { return {500, 501}; }
};

} // namespace settee
