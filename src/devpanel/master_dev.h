// The developer panel's controller: who may open it, the way of its commands to its groups, the restart,
// and the switches that the rest of the app reads. It lives in the main scene, so every switch is off
// again after a start; none is ever saved.
#pragma once

#include "devpanel/rows/dev_row_list.h"
#include "engine/holder.h"

namespace settee {

class Database_DeviceException;
class Dev_Group;
class Master_Canvas;
class Master_Mixpanel;
class Master_Persistent_Scene_Loading;
class Master_Production_Build_Settings;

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

    // Whether the build or the remote configuration lists this device as a developer's.
    [[nodiscard]] bool Get_Passed_Safety_Check() const;
    void Try_Open_Canvas();
    void Close_Canvas();
    [[nodiscard]] bool Get_Is_Open() const;
    // Does not wait for the input block. On a device that is not listed, every command only closes the panel.
    void Try_Canvas_Click(std::string_view command) override;
    void Try_Add_Text_Log(std::string_view text);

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
    void Update(float frame_time) override;
    void Update_Visual();
    // They are made on first use, so that a couple's start pays nothing for the panel.
    [[nodiscard]] std::vector<std::shared_ptr<Dev_Group>> Get_Groups();

    engine::Ref<Database_DeviceException> Database_DeviceException_{this};
    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Production_Build_Settings> Master_Production_Build_Settings_{this};
    engine::Ref<Master_Persistent_Scene_Loading> Master_Persistent_Scene_Loading_{this};

    Dev_Switches _switches;
    engine::Text _tmp_Environment{this, "environment"};
    engine::Holder _groups{this, "groups"};
    Dev_Row_List _rows{this, "rows"};
};

} // namespace settee
