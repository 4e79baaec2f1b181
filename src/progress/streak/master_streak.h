// Keeps the runs of consecutive days on which the weekly goal gained points, and runs the streak screen.
// The profile holds every run; the last one is the current streak. Only a launch can end it.
#pragma once

#include "progress/streak/manager_specific_streak.h"
#include "progress/streak/streak_panel.h"
#include "records/fwd.h"

namespace settee {

class Database_Profile;
class Master_Achievement;
class Master_Canvas;
class Master_Canvas_Flow;
class Master_Mixpanel;
class Master_Timer;

class Master_Streak final : public engine::Component {
public:
    using Component::Component;

    // Opens a new run when today no longer continues the last one.
    void Enable_Initiate();
    // Logs that day, unless it is the one logged last.
    void Try_Add_New_Date_To_Latest_Streak_Set(std::string_view date);

    void Open_Canvas(std::string from_screen, bool is_half);
    void Try_Canvas_Click(std::string_view command) override;

    // Good until the next day is logged.
    [[nodiscard]] streak::Run Get_Current_Run() const;
    [[nodiscard]] float Get_Streak_Current() const { return static_cast<float>(Get_Current_Run().size()); }
    [[nodiscard]] float Get_Streak_Longest() const;
    [[nodiscard]] float Get_Sets_Count() const;
    [[nodiscard]] bool Get_Is_Streak_Completed_ForToday() const;
    [[nodiscard]] Manager_Specific_Streak& Get_Button() const { return *Manager_Specific_Streak_Button_; }

    // The run that has gained a day since the streak screen last closed, if any.
    [[nodiscard]] const Shared<Info_LstStr>& Get_Info_LstStr_Made_Progress() const {
        return Info_LstStr_Made_Progress_;
    }
    [[nodiscard]] bool Get_Has_Made_Progress() const { return Info_LstStr_Made_Progress_ != nullptr; }
    void Try_Clear_Streak_Made_Progress() { Info_LstStr_Made_Progress_.reset(); }

    // After the developer panel has edited the profile's runs.
    void Dev_Update_Visual();
    void Dev_ForceRefresh();

private:
    void Try_Lost_Streak();
    void Start_New_Run();
    [[nodiscard]] std::string Get_Latest_Date_Of_Current_Streak() const;
    [[nodiscard]] bool Get_Is_Logged(std::string_view date) const;
    [[nodiscard]] bool Get_Is_Date_Logged_PartOfLatestSet(std::string_view date) const;
    [[nodiscard]] float Get_Days_Since_Last_Login() const;

    void Update_Visual();
    void Try_Update_Visual_Buttons();
    void Close_Canvas();
    void Record_Streak_Updated();
    void Try_Record_Mixpanel_Set_User();

    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Master_Achievement> Master_Achievement_{this};
    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Canvas_Flow> Master_Canvas_Flow_{this};
    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Timer> Master_Timer_{this};

    engine::Child<Manager_Specific_Streak> Manager_Specific_Streak_Button_{this, "button"};
    engine::Child<Streak_Panel> _panel{this, "panel"};
    Shared<Info_LstStr> Info_LstStr_Made_Progress_;
    std::string _str_FromScreen;
};

} // namespace settee
