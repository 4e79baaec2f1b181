// Opens any screen on its own, with sample data where it needs some.
#include "devpanel/groups/groups.h"

#include "devpanel/dev_group.h"
#include "devpanel/master_dev.h"
#include "engage/names/master_portfolio.h"
#include "engage/notifications/master_notifications_prompt.h"
#include "engage/notifications/master_notifications_reminder.h"
#include "engage/notifications/master_notifications_visual.h"
#include "engage/outside/master_feedback.h"
#include "engage/questionnaire/master_update_moreinfo.h"
#include "engage/rating/master_rateus.h"
#include "engage/welcome/master_welcome.h"
#include "engine/holder.h"
#include "frame/screens/master_canvas.h"
#include "frame/startup/master_app_update.h"
#include "frame/startup/master_canvas_migration.h"
#include "frame/texts/master_language.h"
#include "home/activity/specific_activity.h"
#include "home/master_home_screen.h"
#include "home/tabs/specific_home_screen_settings.h"
#include "play/pack/master_pack_finished.h"
#include "play/pack/master_pack_introduction.h"
#include "play/pack/master_pack_play.h"
#include "progress/achievement/master_achievement_detail.h"
#include "progress/achievement/master_achievement_earned.h"
#include "progress/achievement/master_achievement_list.h"
#include "progress/goal/master_goal_explanation.h"
#include "progress/goal/master_goal_progress.h"
#include "progress/streak/master_streak.h"
#include "progress/summary/master_progress_summary.h"
#include "stores/database_activity.h"
#include "stores/profile/database_profile.h"

namespace settee {
namespace {

// Offers a button for each screen, grouped by area, and opens it after clearing what is on
// display. Add ties a screen type and a way to open it to a button, and Add_With_Pack does the
// same for screens that need a pack from the home screen. Home and Settings first pass through
// Prepare_Tabs, which may have to build the tabs. Those paths meet in Close_All before the target
// opens, while Loading is left to the panel alone. Screens opened through the two templates are
// looked up when the button is pressed.
constexpr std::string_view str_FromScreen = "Dev";
constexpr std::string_view str_Type_Activity_Pack = "Pack";

// Called inside the button lambdas, so each press gets a fresh record. Whatever a screen changes
// in it does not carry over to the next press.
Shared<Info_Activity> Sample_Activity() {
    return Make<Info_Activity>({.int_ID = 999, .str_Mixpanel_Name = "Dev", .str_Type_Activity = "Dev"});
}

class Screens_Group final : public Dev_Group {
public:
    explicit Screens_Group(engine::World& world) : Dev_Group(world, "Screens") {
        Add_Frame_Screens(Body().Add_Line("App"));
        Add_Prompts(Body().Add_Line("Prompts"));
        Add_Pack_Screens(Body().Add_Line("Pack"));
        Add_Progress_Screens(Body().Add_Line("Progress"));
    }

private:
    void Add_Frame_Screens(Dev_Row& row) {
        // The panel loads this scene itself, so neither Close_All nor a screen reference is
        // involved.
        Add_Button(row, "Loading", "Screen_Loading", [this] { Panel().Try_Load_Scene_Loading(); });
        Add<Master_Welcome>(row, "Welcome", "Screen_Welcome", &Master_Welcome::Open_Canvas);
        Add_Button(row, "Home", "Screen_Home", [this] {
            // Has to run before the open call: it ends in Close_All, which would otherwise close
            // the home screen just opened.
            Prepare_Tabs();
            Master_Home_Screen_->Open_Canvas_Default();
        });
        Add_Button(row, "Settings", "Screen_Settings", [this] {
            Prepare_Tabs();
            Specific_Home_Screen_Settings_->Open_Canvas();
        });
        Add<Master_Language>(row, "Language", "Screen_Language", &Master_Language::Open_Canvas);
        Add<Master_Portfolio>(row, "Names", "Screen_UpdateName", &Master_Portfolio::Open_Canvas);
        // A lambda stands in for the member pointer where the open method needs an argument. The
        // auto parameter takes its type from the Screen named in the template argument.
        Add<Master_Update_MoreInfo>(row, "App goal", "Screen_UpdateGoal",
                                    [](auto& screen) { screen.Open_Canvas_ViaQuestionName("GoalofApp"); });
        Add<Master_Notifications_Visual>(row, "Notifications", "Screen_Notifications",
                                         &Master_Notifications_Visual::Dev_Force_Open_Canvas);
        Add<Master_Feedback>(row, "Feedback", "Screen_Feedback",
                             [](auto& screen) { screen.Open_Canvas(str_FromScreen); });
    }

    void Add_Prompts(Dev_Row& row) {
        Add<Master_App_Update>(row, "Update", "Screen_AppUpdate", &Master_App_Update::Open_Canvas);
        Add<Master_Canvas_Migration>(row, "Migration", "Screen_Migration",
                                     &Master_Canvas_Migration::Dev_Force_Open_Canvas);
        Add<Master_RateUs>(row, "Rating", "Screen_RateUs_Prompt", &Master_RateUs::Dev_Force_Open_Canvas);
        Add<Master_Notifications_Prompt>(row, "Permission", "Screen_Notifications_Prompt",
                                         &Master_Notifications_Prompt::Dev_Force_Open_Canvas);
        Add<Master_Notifications_Reminder>(row, "Reminder", "Screen_Notifications_Reminder",
                                           &Master_Notifications_Reminder::Dev_Force_Open_Canvas);
    }

    void Add_Pack_Screens(Dev_Row& row) {
        // The openers here take the screen and a raw pointer to the pack's home screen item. The
        // pointer is lent for the length of the call.
        Add_With_Pack<Master_Pack_Introduction>(
            row, "Introduction", "Screen_PackIntroduction",
            [](auto& screen, auto* pack) { screen.Try_Game_Introduction_ViaSpecificActivity(pack); });
        Add_With_Pack<Master_Pack_Play>(row, "Play", "Screen_PackPlay", [](auto& screen, auto* pack) {
            screen.Try_Pack_Play_ViaActivity(pack, false);
        });
        Add_With_Pack<Master_Pack_Finished>(row, "Finished", "Screen_PackFinished", [](auto& screen, auto* pack) {
            screen.Try_Game_Finished_ViaActivity(pack, 0);
        });
        // The summary works from the pack's record rather than its item on the home screen, hence
        // Get_Info().
        Add_With_Pack<Master_Progress_Summary>(row, "Summary", "Screen_Progress_Summary",
                                               [](auto& screen, auto* pack) { screen.Open_Canvas(pack->Get_Info()); });
    }

    void Add_Progress_Screens(Dev_Row& row) {
        // This screen and the next take an activity record, not an item on the home screen, so the
        // sample is enough and they open even when no pack is available.
        Add<Master_Goal_Explanation>(row, "Goal explanation", "Screen_Goal_Explanation",
                                     [](auto& screen) { screen.Open_Canvas(Sample_Activity(), str_FromScreen); });
        Add<Master_Goal_Progress>(row, "Goal progress", "Screen_Goal_Progress",
                                  [](auto& screen) { screen.Open_Canvas(Sample_Activity()); });
        Add<Master_Streak>(row, "Streak", "Screen_Streak", [](auto& screen) { screen.Open_Canvas("DEV", true); });
        Add<Master_Achievement_List>(row, "Achievements", "Screen_Achievement_List",
                                     &Master_Achievement_List::Open_Canvas);
        Add<Master_Achievement_Detail>(row, "Detail", "Screen_Achievement_Detail",
                                       &Master_Achievement_Detail::Dev_Open_Canvas);
        Add<Master_Achievement_Earned>(row, "Earned", "Screen_Achievement_Earned",
                                       &Master_Achievement_Earned::Dev_Open_Canvas);
    }

    // Screen appears in none of the parameters, so the caller has to name it. open may be a
    // pointer to a member function or a lambda taking the screen, since std::invoke accepts both:
    // with &Master_Welcome::Open_Canvas it calls that method on the screen. It is captured by copy
    // because the press comes after this function has returned.
    template <class Screen> void Add(Dev_Row& row, std::string_view caption, std::string_view command, auto open) {
        Add_Button(row, caption, command, [this, open] {
            // Closing has to come first, as Force_Close_All after the open call would take the new
            // screen down again.
            Close_All();
            std::invoke(open, *engine::Ref<Screen>(this));
        });
    }

    // Without a usable pack the panel stays open.
    template <class Screen>
    void Add_With_Pack(Dev_Row& row, std::string_view caption, std::string_view command, auto open) {
        Add_Button(row, caption, command, [this, open] {
            // The pack is looked for before anything closes, so a failed search leaves the display
            // as it was. The shared pointer lives until the end of this block and keeps the item
            // alive while the screen uses the raw pointer.
            if (const auto pack = Get_Pack_Sample()) {
                Close_All();
                // Called directly, not through std::invoke, so open must be a callable that takes
                // the screen and the pack. A pointer to a member function would not compile here.
                open(*engine::Ref<Screen>(this), pack.get());
            }
        });
    }

    // The tabs are built when the welcome flow ends, which a tester may have skipped.
    void Prepare_Tabs() {
        // Either sign is enough: the welcome canvas is still open, or the profile has not passed
        // the welcome flow. This has to be read before Close_All, which would close Canvas_Welcome
        // and make the first test fail.
        if (Master_Canvas_->Get_Is_Canvas_Open_ViaName("Canvas_Welcome") ||
            !Database_Profile_->Get_Has_Passed_Welcome()) {
            Master_Home_Screen_->Enable_Initiate();
        }
        Close_All();
    }

    // The panel is closed by its own call and the app's canvases by Master_Canvas. Commands that
    // open a screen rely on this running first.
    void Close_All() {
        Panel().Close_Canvas();
        Master_Canvas_->Force_Close_All();
    }

    // Returns the first active pack that has an item on the home screen and counts as legit, or
    // null if there is none. A pack whose item is missing or refused does not end the search: if
    // the first of two packs has no item, the second is tried.
    [[nodiscard]] std::shared_ptr<Specific_Activity> Get_Pack_Sample() const {
        for (const auto& activity : Database_Activity_->Get_Active_List_Info()) {
            if (engine::Same_Name(activity->str_Type_Activity, str_Type_Activity_Pack)) {
                auto item = Master_Home_Screen_->Get_OfActivity_Specific_Activity_ViaActivityID(activity->int_ID);
                // The null check comes first because the lookup by ID may find no item to ask.
                if (item && item->Get_Is_Activity_Legit()) {
                    return item;
                }
            }
        }
        return nullptr;
    }

    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Home_Screen> Master_Home_Screen_{this};
    engine::Ref<Specific_Home_Screen_Settings> Specific_Home_Screen_Settings_{this};
    engine::Ref<Database_Activity> Database_Activity_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
};

} // namespace

void Add_Screens_Group(engine::Holder& groups) {
    groups.Emplace<Screens_Group>();
}

} // namespace settee
