/*
 * Ties one reminder kind to the user's stored choice and lets the row edit a copy of it.
 * Enable_Initiate fetches the stored record and makes the copy; the switch and the pickers write
 * to the copy alone, and Try_Save carries it back. A change of the record's permission arrives
 * through its event and resets the switch. Switching on depends on the system permission, and
 * without it a click leads to the system's question or to the reminder canvas.
 */
#include "engage/notifications/specific_notification.h"

#include "engage/notifications/master_notifications.h"
#include "engage/notifications/master_notifications_reminder.h"
#include "frame/texts/master_loc.h"
#include "records/info_notification.h"
#include "stores/profile/database_profile.h"

namespace settee {

void Specific_Notification::Enable_Initiate(const Shared<Info_Notification>& kind) {
    Info_Notification_ = kind;
    if (Is_Present(kind)) {
        if (!Database_Profile_->Get_Exists_Notification_Permission(kind->int_ID)) {
            Master_Notifications_->Try_Add_Notification_Permission_ViaDefault(kind);
        }
        Info_Notification_Permission_ = Database_Profile_->Get_Notification_Permission(kind->int_ID);
    }
    if (Info_Notification_Permission_) {
        // The order matters: Set_Toggle writes into this copy and reads whether the pickers are
        // active, so the copy comes first, then the pickers, then the switch.
        Info_Notification_Permission_Visual_ = Make(*Info_Notification_Permission_);
        Specific_Loc_Header_.Enable_Initiate(kind->str_Settings_Header_Loc);
        Specific_Loc_Description_.Enable_Initiate(kind->str_Settings_Description_Loc);
        Update_Visual_Preference();
        Update_Visual_Toggle_ViaPermission();
        Listen(Info_Notification_Permission_->On_bln_Is_Permitted_ValueChange(),
               [this] { Update_Visual_Toggle_ViaPermission(); });
    }
    Set_Active(Get_Passed_Safety());
}

// A hidden kind fails here, so its row is inactive, ignores clicks and does not count as on,
// though Try_Save still writes its copy back.
bool Specific_Notification::Get_Passed_Safety() const {
    return Is_Usable(Info_Notification_) && Info_Notification_->bln_Is_Visible && Info_Notification_Permission_;
}

// Needs the stored record and its copy to be present, which Enable_Initiate checks before calling.
// Picks go to the copy as row indexes.
void Specific_Notification::Update_Visual_Preference() {
    const auto& choice = *Info_Notification_Permission_;
    _dropdown_Custom_Day.Set_Active(Info_Notification_->bln_Has_Preference_Day);
    _dropdown_Custom_Hour.Set_Active(Info_Notification_->bln_Has_Preference_Hour);
    Fill_Picker(_dropdown_Custom_Day, Master_Notifications::Get_List_Preference_Day_Loc(),
                choice.bln_Has_Preference_Day ? choice.int_Index_Preference_Day : 0);
    Fill_Picker(_dropdown_Custom_Hour, Master_Notifications::Get_List_Preference_Hour_Loc(),
                choice.bln_Has_Preference_Hour ? choice.int_Index_Preference_Hour : 0);
    Specific_Dropdown_Day_->Set_Options_Width();
    Specific_Dropdown_Hour_->Set_Options_Width();
    Listen(_dropdown_Custom_Day.On_Value_Changed, [this] {
        Info_Notification_Permission_Visual_->int_Index_Preference_Day = _dropdown_Custom_Day.Get_Value();
    });
    Listen(_dropdown_Custom_Hour.On_Value_Changed, [this] {
        Info_Notification_Permission_Visual_->int_Index_Preference_Hour = _dropdown_Custom_Hour.Get_Value();
    });
}

void Specific_Notification::Fill_Picker(engine::Dropdown& picker, const std::vector<std::string>& keys, int row) {
    std::vector<std::string> texts;
    texts.reserve(keys.size());
    for (const auto& key : keys) {
        texts.push_back(Master_Loc_->Get_Value(key));
    }
    picker.Set_Options(std::move(texts));
    // The row is an index into keys. It is set without raising the change event, so filling is not
    // taken for a pick by the user.
    picker.Set_Value_Silently(row);
}

void Specific_Notification::Update_Visual_Toggle_ViaPermission() {
    if (Info_Notification_Permission_) {
        Set_Toggle(Info_Notification_Permission_->bln_Is_Permitted);
    }
}

void Specific_Notification::Set_Toggle(bool is_on) {
    Info_Notification_Permission_Visual_->bln_Is_Permitted = is_on;
    _is_on.Set(is_on);
    // The pickers' area shows only when the reminder is on and its kind offers a day or an hour; a
    // kind with neither keeps it hidden even when on.
    _obj_Preference.Set_Active(is_on && (_dropdown_Custom_Day.Is_Active() || _dropdown_Custom_Hour.Is_Active()));
    On_Toggle_Changed.Raise();
}

void Specific_Notification::Try_Canvas_Click(std::string_view command) {
    if (command == "Toggle" && Get_Passed_Safety()) {
        Try_Interaction_Toggle();
    }
}

// A switch stays on only while the system lets the reminder through. After the system's own
// question the user therefore switches it on a second time.
void Specific_Notification::Try_Interaction_Toggle() {
    Master_Notifications_->Update_Is_Permission_Permitted();
    // Switching off needs no permission: with the switch on, the first test passes whatever the
    // system says.
    if (_is_on.Get() || Master_Notifications_->Get_Is_Permission_Permitted()) {
        Set_Toggle(!_is_on.Get());
    } else if (Database_Profile_->Get_Has_Requested_Notifications_Permission()) {
        Master_Notifications_Reminder_->Open_Canvas();
    } else {
        // Remembered as asked before the question is put, so a later click without permission
        // opens the reminder canvas instead of asking again.
        Database_Profile_->Set_Has_Requested_Notifications_Permission(true);
        Master_Notifications_->Try_Permission_Request();
        Master_Notifications_->Update_Is_Permission_Permitted();
    }
}

void Specific_Notification::Try_Save() {
    if (!Info_Notification_Permission_) {
        return;
    }
    const auto& edited = *Info_Notification_Permission_Visual_;
    // This row listens to the record's change event and then sets its switch from the record; the
    // value is the copy's own, so the switch does not move.
    Info_Notification_Permission_->bln_Is_Permitted_wEvent(edited.bln_Is_Permitted);
    Info_Notification_Permission_->int_Index_Preference_Day = edited.int_Index_Preference_Day;
    Info_Notification_Permission_->int_Index_Preference_Hour = edited.int_Index_Preference_Hour;
}

void Specific_Notification::Try_Set_Permission(bool is_permitted) {
    if (Get_Passed_Safety()) {
        Info_Notification_Permission_->bln_Is_Permitted_wEvent(is_permitted);
    }
}

} // namespace settee
