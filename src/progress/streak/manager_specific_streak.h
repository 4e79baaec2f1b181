// What the streak buttons of the home tabs show: the count, and a flame that is lit once today is logged.
// All tabs draw the same one; a tap goes to the tab.
#pragma once

#include "engine/elements.h"

namespace settee {

class Manager_Specific_Streak final : public engine::Component {
public:
    using Component::Component;

    void Update_Visual(std::string_view count) { _tmp_Steak.Set_Text(count); }
    void Set_Is_Completed_ForToday(bool completed) { _is_lit.Set(completed); }

private:
    engine::Text _tmp_Steak{this, "count"};
    engine::Property<bool> _is_lit{this, "lit"};
};

} // namespace settee
