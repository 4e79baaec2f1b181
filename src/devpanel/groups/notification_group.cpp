// Every kind of notification with the couple's choice for it, and a test copy of it on demand.
#include "devpanel/groups/groups.h"

#include "devpanel/dev_group.h"
#include "engage/notifications/master_notifications.h"
#include "engine/holder.h"
#include "frame/texts/master_loc.h"
#include "stores/database_notification.h"
#include "stores/database_threshold.h"
#include "stores/profile/database_profile.h"

namespace settee {
namespace {

// Keeps a test copy clear of the ids of real reminders.
constexpr int test_id_offset = 9000;
// Used when the threshold database has no value of its own for the test delay.
constexpr float default_test_delay = 20;

// The permission line is live. The kinds are listed once by Generate_Rows, and their titles and
// texts follow the chosen language.
class Notification_Group final : public Dev_Group {
public:
    explicit Notification_Group(engine::World& world) : Dev_Group(world, "Notifications") {
        Body().Add_Live_Line("Device permission",
                             [this] { return Verdict(Master_Notifications_->Get_Is_Permission_Permitted()); });
    }

private:
    void Generate_Rows() override {
        Dev_Row& kinds = Add_Fold("Kinds", "Notification_Show_Setup");
        // Read once for all rows, so the delay in a button's caption is the one that its test copy
        // gets.
        const float delay = Database_Threshold_->Get_Value("Duration_Specific_Notification_Dev", default_test_delay);
        for (const auto& kind : Database_Notification_->Get_List_Info()) {
            if (Is_Present(kind)) {
                Add_Row(kinds, kind, delay);
            }
        }
        // Titles and texts are looked up at each refresh, so refreshing the fold is enough to show
        // them in the new language.
        Listen(Master_Loc_->On_Language_Changed(), [&kinds] { kinds.Update_Visual(); });
    }

    void Add_Row(Dev_Row& kinds, const Shared<Info_Notification>& kind, float delay) {
        // This and the next are functions, not strings: the line on screen and the test copy each
        // look the text up when they need it, in the language of that moment. Both hold their own
        // reference to the kind, which keeps it alive for as long as the buttons and lines exist.
        const auto title = [this, kind] { return Master_Loc_->Get_Value(kind->str_Title_Loc); };
        const auto text = [this, kind] { return Master_Loc_->Get_Value(kind->str_Subtext_Loc); };

        Dev_Row& row = kinds.Add_Fold(kind->str_Mixpanel_Name, "Extend");
        const auto permission = Database_Profile_->Get_Notification_Permission(kind->int_ID);
        // Tells three cases apart: permitted, refused, and no saved choice at all, which gets its
        // own text in the warning colour. The status is read when the row is made.
        row.Show(Is_Present(permission) ? Verdict(permission->bln_Is_Permitted)
                                        : Dev_Status{"not enabled yet", Color_Warning});
        row.Add_Button("+" + engine::Number(delay) + " sec", "Add", [this, kind, title, text, delay] {
            // The offset applies to the id alone, so a kind with id 3 is sent as 9003, with the
            // same title and text as the lines below show.
            Master_Notifications_->Try_Add_Notification(kind->int_ID + test_id_offset, title(), text(), delay);
        });
        row.Add_Line("Enabled", Plain(kind->bln_Is_Enabled));
        row.Add_Line("Visible", Plain(kind->bln_Is_Visible));
        row.Add_Line("Permitted by default", Plain(kind->bln_Is_Permitted_Default));
        row.Add_Live_Line("Title", [title] { return Plain(title()); });
        row.Add_Live_Line("Text", [text] { return Plain(text()); });
    }

    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Master_Notifications> Master_Notifications_{this};
    engine::Ref<Database_Notification> Database_Notification_{this};
    engine::Ref<Database_Threshold> Database_Threshold_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
};

} // namespace

void Add_Notification_Group(engine::Holder& groups) {
    groups.Emplace<Notification_Group>();
}

} // namespace settee
