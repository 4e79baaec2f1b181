/*
 * Brings up the main scene in a fixed order: the launch date, the canvas system, streak and
 * achievements, and last the screens. A profile that has not passed the welcome gets only the
 * welcome flow, and its screens are built when that flow ends.
 */
#include "frame/startup/master_launch_scene_main.h"

#include "engage/names/master_portfolio.h"
#include "engage/questionnaire/master_personalization.h"
#include "engage/welcome/master_welcome.h"
#include "frame/clock/master_timer.h"
#include "frame/screens/master_canvas.h"
#include "home/master_home_screen.h"
#include "progress/achievement/master_achievement.h"
#include "progress/achievement/master_achievement_earned.h"
#include "progress/streak/master_streak.h"
#include "stores/profile/database_profile.h"

namespace settee {

void Master_Launch_Scene_Main::Start() {
    // A long history makes a write of the profile cost more than the rest of the launch.
    const Save_Batch batch(*Database_Profile_);
    // Master_Application_Quit compares this date with the current one when the focus returns, so
    // storing it here keeps a return on the same day from reloading the app.
    Database_Profile_->Try_Set_Last_Known_Date_Logged(Master_Timer_->Get_Now_withTime(true));
    Master_Canvas_->Enable_Initiate();
    // Streak and achievements are set up before any screen is built or opened.
    Enable_Dependency();
    Enable_Canvas();
}

void Master_Launch_Scene_Main::Enable_Dependency() {
    const Save_Batch batch(*Database_Profile_);
    Master_Streak_->Enable_Initiate();
    Master_Achievement_->Enable_Initiate();
}

void Master_Launch_Scene_Main::Enable_Canvas() {
    if (!Database_Profile_->Get_Has_Passed_Welcome()) {
        Master_Welcome_->Open_Canvas();
        // Leaves before Enable_Screens, which the welcome flow calls itself; going on would build
        // the home screen too early.
        return;
    }
    Enable_Screens();
    Master_Home_Screen_->Open_Canvas_Default();
    // Asked only after Enable_Screens has set up this screen, and opened after the home screen.
    if (Master_Achievement_Earned_->Get_Needed_Open_Canvas()) {
        Master_Achievement_Earned_->Open_Canvas(nullptr);
    }
}

void Master_Launch_Scene_Main::Enable_Screens() {
    Master_Personalization_->Try_Enable_Initiate();
    Master_Portfolio_->Enable_Initiate();
    Master_Home_Screen_->Enable_Initiate();
    Master_Achievement_Earned_->Enable_Initiate();
}

} // namespace settee
