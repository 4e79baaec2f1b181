// Starts the app over, with or without its saved data, and shows everything that the home screen holds.
#include "devpanel/groups/groups.h"

#include "analytics/master_mixpanel.h"
#include "devpanel/dev_group.h"
#include "devpanel/master_dev.h"
#include "engine/holder.h"
#include "home/master_home_screen.h"
#include "stores/master_database_loader.h"
#include "stores/profile/database_profile.h"

namespace settee {
namespace {

// The restarting buttons all go through Add_Restart and differ only in the work they do before the
// restart.
class Game_Group final : public Dev_Group {
public:
    explicit Game_Group(engine::World& world) : Dev_Group(world, "Game") {
        // Flipping the switch sets up the home screen again, so that the change shows without a
        // restart.
        Add_Switch("Show all activities", "Game_ShowAllActivity", Panel().Get_Switches()._bln_Game_ShowAllActivity,
                   Alarm, [this] { Master_Home_Screen_->Enable_Initiate(); });

        Dev_Row& row = Body().Add();
        Add_Restart(row, "Restart", "Game_ReloadScene", [] {});
        // Reloads the content and resets both remote configurations held by the profile database,
        // but doesn't call the profile reset.
        Add_Restart(row, "Reload content", "Game_ForceReloadData", [this] {
            Master_Database_Loader_->Force_Reload_File_IncludingAB(true);
            Database_Profile_->Dev_RemoteConfiguration_Reset();
            Database_Profile_->Dev_AB_RemoteConfiguration_Reset();
        });
        Add_Button(row, "Send analytics", "Game_ForceMixpanelRecord", [this] { Master_Mixpanel_->Force_Record(); });
        // Also reloads the content before it resets the profile. The warning colour sets it apart
        // because the saved data is lost.
        Add_Restart(row, "Erase profile", "Game_NewGame", [this] {
            Master_Database_Loader_->Force_Reload_File_IncludingAB(true);
            Database_Profile_->Dev_Profile_Reset();
        }).Set_Color(Color_Warning);
    }

private:
    // Makes a button that closes the panel, runs the given step and then asks for the loading
    // scene. The step must come before the load, so that start-up meets the changed data. The
    // action is moved into the button's own callback, which keeps it alive, and the button is
    // returned so that a caller can colour it.
    Dev_Control& Add_Restart(Dev_Row& row, std::string_view caption, std::string_view command, Action before) {
        return Add_Button(row, caption, command, [this, before = std::move(before)] {
            Panel().Close_Canvas();
            before();
            Panel().Try_Load_Scene_Loading();
        });
    }

    engine::Ref<Master_Database_Loader> Master_Database_Loader_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Home_Screen> Master_Home_Screen_{this};
};

} // namespace

void Add_Game_Group(engine::Holder& groups) {
    groups.Emplace<Game_Group>();
}

} // namespace settee
