// The developer panel's controller: the restart, and the switches that the rest of the app reads.
// It lives in the main scene, so every switch is off again after a start; none is ever saved.
#pragma once

#include "engine/component.h"

namespace settee {

class Master_Persistent_Scene_Loading;

struct Dev_Switches {
    bool _bln_Game_ShowAllActivity = false;
    bool _bln_Score_ByPass_Timeout = false;
    bool _bln_Is_Achievement_Force_Show_Section_Home = false;
    bool _bln_RateUs_ByPassAll = false;
    bool _bln_RateUs_Condition_ByPass = false;
    bool _bln_RateUs_Trigger_ByPass = false;
    bool _bln_RateUs_ByPass_DayCounter = false;
    bool _bln_RateUs_ByPass_AlreadyRated = false;
    bool _bln_RateUs_ByPass_PackDuration = false;
    bool _bln_RateUs_ByPass_PackSentiment = false;
    bool _bln_RateUs_ByPass_RateLater = false;
};

class Master_Dev final : public engine::Component {
public:
    using Component::Component;

    // Starts the app again from the loading scene, at the end of this frame.
    void Try_Load_Scene_Loading();

    [[nodiscard]] Dev_Switches& Get_Switches() { return _switches; }

    // Disabled content is built too, and every gate of a section or an activity counts as passed.
    [[nodiscard]] bool Get_Is_Game_ShowAllActivity() const { return _switches._bln_Game_ShowAllActivity; }
    [[nodiscard]] bool Get_Score_ByPass_Timeout() const { return _switches._bln_Score_ByPass_Timeout; }
    [[nodiscard]] bool Get_Is_Achievement_Force_Show_Section_Home() const {
        return _switches._bln_Is_Achievement_Force_Show_Section_Home;
    }

    [[nodiscard]] bool Get_RateUs_ByPassAll() const { return _switches._bln_RateUs_ByPassAll; }
    [[nodiscard]] bool Get_RateUs_Condition_ByPass() const { return _switches._bln_RateUs_Condition_ByPass; }
    [[nodiscard]] bool Get_RateUs_Trigger_ByPass() const { return _switches._bln_RateUs_Trigger_ByPass; }
    [[nodiscard]] bool Get_RateUs_ByPass_Condition_DayCounter() const {
        return _switches._bln_RateUs_ByPass_DayCounter;
    }
    [[nodiscard]] bool Get_RateUs_ByPass_Condition_AlreadyRated() const {
        return _switches._bln_RateUs_ByPass_AlreadyRated;
    }
    [[nodiscard]] bool Get_RateUs_ByPass_Condition_PackDuration() const {
        return _switches._bln_RateUs_ByPass_PackDuration;
    }
    [[nodiscard]] bool Get_RateUs_ByPass_Condition_PackSentiment() const {
        return _switches._bln_RateUs_ByPass_PackSentiment;
    }
    [[nodiscard]] bool Get_RateUs_ByPass_Condition_RateLater() const { return _switches._bln_RateUs_ByPass_RateLater; }

private:
    engine::Ref<Master_Persistent_Scene_Loading> Master_Persistent_Scene_Loading_{this};
    Dev_Switches _switches;
};

} // namespace settee
