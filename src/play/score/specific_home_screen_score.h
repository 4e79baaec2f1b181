// The score tab of the home screen: the couple's progress page, and the way into the weekly check-in.
#pragma once

#include "engine/component.h"

namespace settee {

class Specific_Home_Screen_Score final : public engine::Component {
public:
    using Component::Component;

    void Open_Canvas();
    void Update_Visual();
    [[nodiscard]] bool Get_Is_Score_Available();
    [[nodiscard]] int Get_Achievement_Visible_Counter() const;
};

} // namespace settee
