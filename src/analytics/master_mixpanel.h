// The app's one way to the analytics service. The events and their timers are listed by area in
// events/, each with small structs whose fields are named after the keys they are sent under:
//
//     Master_Mixpanel_->Record_Event_Pack_Play_Open(pack, {.Index = 0, .QuestionID = "12"});
#pragma once

#include "analytics/events/app_events.h"
#include "analytics/events/engage_events.h"
#include "analytics/events/goal_events.h"
#include "analytics/events/home_events.h"
#include "analytics/events/pack_events.h"
#include "analytics/events/progress_events.h"
#include "analytics/events/quiz_events.h"
#include "analytics/events/score_events.h"
#include "analytics/user_properties.h"
#include "engine/component.h"

namespace settee {

class Database_DeviceException;
class Master_Production_Build_Settings;

class Master_Mixpanel final : public engine::Component,
                              public analytics::App_Events,
                              public analytics::Home_Events,
                              public analytics::Pack_Events,
                              public analytics::Quiz_Events,
                              public analytics::Score_Events,
                              public analytics::Progress_Events,
                              public analytics::Goal_Events,
                              public analytics::Engage_Events,
                              public analytics::User_Properties {
public:
    using Component::Component;

    // Runs before any store has loaded, so it reads none.
    void Enable_Initiate();
    [[nodiscard]] bool Get_Is_Initialized() const;
    // Moves a developer's device to the developer project, and never back within a run.
    void Try_Set_User_Exception();
    // Asks the client to send what it has queued now.
    void Force_Record();

    // Recorded once in a run, timed from the set-up.
    void Record_Event_Application_Load(std::string_view screen);
    // The fifth failed opening in a run is the last opening recorded.
    void Record_Event_Dev_Open(bool opened);

private:
    [[nodiscard]] platform::Analytics& Get_Client() const override;
    [[nodiscard]] bool Get_Is_Allowed() const override;

    void Try_Enable_Service();
    void Try_User_Identify();
    void Add_AntiMonkey_Counter();
    void Record_Event_AntiMonkey() { Record("AntiMonkey"); }

    static constexpr int int_AntiMonkey_Max = 5;

    engine::Ref<Master_Production_Build_Settings> Master_Production_Build_Settings_{this};
    engine::Ref<Database_DeviceException> Database_DeviceException_{this};
    int _int_AntiMonkey_Counter = 0;
    bool _bln_Event_Application_Load_Recorded = false;
};

} // namespace settee
