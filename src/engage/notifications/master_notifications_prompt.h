// Offers the reminders once, at the end of a result chain, to a couple who has played for a while
// and has just reached the weekly goal.
#pragma once

#include "engage/notifications/notification_rows.h"

namespace settee {

class Database_Threshold;
class Master_Canvas;
class Master_Goal_Progress;
class Master_Mixpanel;
class Master_Notifications;
class Master_Production_Build_Settings;
class Master_RateUs;

class Master_Notifications_Prompt final : public engine::Component {
public:
    using Component::Component;

    // Does not read the feature switch. Finding a reminder already on marks the offer as made.
    [[nodiscard]] bool Get_Passed_Condition() const;
    void Try_Open_Canvas();
    void Try_Canvas_Click(std::string_view command) override;

    void Dev_Force_Open_Canvas() { Open_Canvas(); }

private:
    void Start() override;
    void Open_Canvas();
    void Update_Visual_Blocker();
    void Close_Canvas();

    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Database_Threshold> Database_Threshold_{this};
    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Goal_Progress> Master_Goal_Progress_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Notifications> Master_Notifications_{this};
    engine::Ref<Master_Production_Build_Settings> Master_Production_Build_Settings_{this};
    engine::Ref<Master_RateUs> Master_RateUs_{this};

    engine::Child<Notification_Rows> _kinds{this, "kinds"};
    engine::Element _obj_Button_Blocker{this, "blocker"};
    float _flt_Notifications_TotalPlayedCount = 3;
};

} // namespace settee
