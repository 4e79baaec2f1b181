// Keeps the runs of days on which the couple played, and shows the current one.
#pragma once

#include "engine/component.h"
#include "records/fwd.h"

namespace settee {

class Master_Streak final : public engine::Component {
public:
    using Component::Component;

    void Enable_Initiate();
    void Open_Canvas(std::string from_screen, bool is_half);
    [[nodiscard]] bool Get_Has_Made_Progress() const;
    [[nodiscard]] float Get_Streak_Current() const;
    [[nodiscard]] float Get_Streak_Longest() const;
};

} // namespace settee
