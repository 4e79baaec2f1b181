/*
 * Builds one row per usable reminder kind and passes saving, switching off, reverting and the
 * query for an active switch on to the rows, which it looks up in the holder each time.
 */
#include "engage/notifications/notification_rows.h"

#include "engage/notifications/specific_notification.h"
#include "stores/database_notification.h"
#include "stores/database_template.h"
#include "stores/profile/database_profile.h"

namespace settee {

void Notification_Rows::Generate(Kinds kinds) {
    // Held to the end of the method, so it spans the default choices that rows may add to the
    // profile.
    const Save_Batch batch(*Database_Profile_);
    // The old rows are unsubscribed while the holder still lists them; after Clear, Get_Rows could
    // no longer reach them.
    for (const auto& row : Get_Rows()) {
        Stop_Listening(row->On_Toggle_Changed);
    }
    Transform_Holder_.Clear();
    const auto* blueprint = Database_Template_->Get_Template("template_Notification");
    for (const auto& kind : Database_Notification_->Get_List_Info()) {
        if (!Is_Usable(kind) || (kinds == Kinds::Visible && !kind->bln_Is_Visible)) {
            continue;
        }
        if (const auto row = Transform_Holder_.Instantiate<Specific_Notification>(blueprint)) {
            row->Enable_Initiate(kind);
            Listen(row->On_Toggle_Changed, [this] { On_Toggle_Changed.Raise(); });
        }
    }
}

void Notification_Rows::Save() {
    std::ranges::for_each(Get_Rows(), &Specific_Notification::Try_Save);
    Database_Profile_->Try_Save_File();
}

void Notification_Rows::Save_All_Off() {
    // Try_Set_Permission passes over hidden rows, so the choice for a hidden kind stays as it was.
    for (const auto& row : Get_Rows()) {
        row->Try_Set_Permission(false);
    }
    Database_Profile_->Try_Save_File();
}

void Notification_Rows::Revert() {
    std::ranges::for_each(Get_Rows(), &Specific_Notification::Update_Visual_Toggle_ViaPermission);
}

bool Notification_Rows::Is_Any_On() const {
    return std::ranges::any_of(Get_Rows(), &Specific_Notification::Get_Is_On);
}

std::vector<std::shared_ptr<Specific_Notification>> Notification_Rows::Get_Rows() const {
    return Transform_Holder_.Get_Items<Specific_Notification>();
}

} // namespace settee
