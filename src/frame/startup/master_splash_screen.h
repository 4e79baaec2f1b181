// The splash: shows its logos one after the other, and has the main scene loaded behind the second.
#pragma once

#include "engine/elements.h"

#include <array>

namespace settee {

class Master_Launch_Scene_Loading;

class Master_Splash_Screen final : public engine::Component {
public:
    using Component::Component;

    void Enable_Initiate();
    [[nodiscard]] bool Get_IsDone_Loading() const { return _bln_IsDone_Loading; }

private:
    engine::Step Begin_WithDelay();
    void Try_Next_Splash_Logo();
    [[nodiscard]] std::vector<engine::Animator::State> Logo_States();

    static constexpr float flt_Delay = 0.1f;

    engine::Ref<Master_Launch_Scene_Loading> Master_Launch_Scene_Loading_{this};
    std::array<engine::Animator, 2> _lst_Manager_Canvas_Splash_Section{{
        {this, "sofa", Logo_States()},
        {this, "name", Logo_States()},
    }};
    int _int_Index_Current = -1;
    bool _bln_IsDone_Loading = false;
};

} // namespace settee
