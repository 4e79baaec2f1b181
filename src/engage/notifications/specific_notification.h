// The row of one kind of reminder: a switch, and pickers for its weekday and hour. It edits a copy
// of the user's choice until its screen saves.
#pragma once

#include "frame/texts/specific_loc.h"
#include "frame/toolkit/specific_dropdown.h"
#include "records/fwd.h"

namespace settee {

class Database_Profile;
class Master_Loc;
class Master_Notifications;
class Master_Notifications_Reminder;

class Specific_Notification final : public engine::Component {
public:
    using Component::Component;

    // Gives the kind its default choice when it has none, also when the row then hides itself.
    void Enable_Initiate(const Shared<Info_Notification>& kind);
    void Try_Canvas_Click(std::string_view command) override;

    // Both change the profile's record; the caller saves the profile.
    void Try_Save();
    void Try_Set_Permission(bool is_permitted);
    // Takes the switch back to the saved choice.
    void Update_Visual_Toggle_ViaPermission();

    [[nodiscard]] bool Get_Passed_Safety() const;
    [[nodiscard]] bool Get_Is_On() const { return Get_Passed_Safety() && _is_on.Get(); }

    engine::Event<> On_Toggle_Changed;

private:
    void Update_Visual_Preference();
    void Fill_Picker(engine::Dropdown& picker, const std::vector<std::string>& keys, int row);
    void Set_Toggle(bool is_on);
    void Try_Interaction_Toggle();

    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Master_Notifications> Master_Notifications_{this};
    engine::Ref<Master_Notifications_Reminder> Master_Notifications_Reminder_{this};

    Specific_Loc Specific_Loc_Header_{this, "header"};
    Specific_Loc Specific_Loc_Description_{this, "description"};
    engine::Property<bool> _is_on{this, "on"};
    engine::Element _obj_Preference{this, "preference", false};
    engine::Dropdown _dropdown_Custom_Day{this, "day"};
    engine::Dropdown _dropdown_Custom_Hour{this, "hour"};
    engine::Child<Specific_Dropdown> Specific_Dropdown_Day_{this, "dayAid", _dropdown_Custom_Day};
    engine::Child<Specific_Dropdown> Specific_Dropdown_Hour_{this, "hourAid", _dropdown_Custom_Hour};

    Shared<Info_Notification> Info_Notification_;
    Shared<Info_Notification_Permission> Info_Notification_Permission_;
    Shared<Info_Notification_Permission> Info_Notification_Permission_Visual_;
};

} // namespace settee
