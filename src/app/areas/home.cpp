/*
 * Builds the home screen of the main scene: its section and activity templates, the components
 * behind them, the explore detail canvas and three of the tabs. Each tab goes to the screen
 * manager as a canvas and to the home screen as the occupant of a place. The home screen made here
 * is looked up again by Add_Score_And_Quiz, which has to run afterwards.
 */
#include "app/areas.h"

#include "engine/world.h"
#include "frame/screens/master_canvas.h"
#include "home/activity/master_activity.h"
#include "home/activity/specific_activity_pack.h"
#include "home/explore/master_explore_detail.h"
#include "home/explore/specific_browse.h"
#include "home/explore/specific_section_activity_detail.h"
#include "home/explore/specific_section_browse.h"
#include "home/master_home_screen.h"
#include "home/section/master_section.h"
#include "home/section/master_sectionview.h"
#include "home/section/small_sections.h"
#include "home/section/specific_section_activity.h"
#include "home/tabs/section_tabs.h"
#include "home/tabs/specific_home_screen_settings.h"

namespace app {

using namespace settee;

void Add_Home(engine::World& world, Master_Canvas& screens) {
    world.Define_Template<Specific_Section_Activity>("template_Section_Activity");
    // The second argument is a further template name. The weekly and continue sections both pass
    // template_Section_Activity, which is defined just above, while keeping names and classes of
    // their own.
    world.Define_Template<Specific_Section_Activity_Weekly>("template_Section_Activity_Weekly",
                                                            "template_Section_Activity");
    world.Define_Template<Specific_Section_Activity_Continue>("template_Section_Activity_Continue",
                                                              "template_Section_Activity");
    world.Define_Template<Specific_Section_Activity_Detail>("template_Section_Activity_Detail");
    world.Define_Template<Specific_Section_Browse>("template_Section_Browse");
    world.Define_Template<Specific_Section_Check_In>("template_Section_Check_In");
    world.Define_Template<Specific_Section_Explore>("template_Section_Explore");
    world.Define_Template<Specific_Section_Title_Only>("template_Section_Title_Only", "SectionHeader");
    world.Define_Template<Specific_Activity_Pack>("template_Activity_Pack", "ActivityTile");
    world.Define_Template<Specific_Activity_Exercise>("template_Activity_Exercise", "ActivityTile");
    world.Define_Template<Specific_Browse>("template_Browse");

    world.Add<Master_Activity>();
    world.Add<Master_Section>();
    world.Add<Master_SectionView>();
    screens.Add_Canvas("Canvas_Explore_Detail", world.Add<Master_Explore_Detail>());

    // Has to exist before the tabs are added, because add_tab hands each of them to it.
    auto& home = world.Add<Master_Home_Screen>();
    // Both registrations are needed: without the first the screen manager would not get the tab's
    // canvas, without the second the home screen would have nothing at that place. The canvas name
    // comes from the tab itself, so it is not spelled out here.
    const auto add_tab = [&](Home_Tab place, Specific_Home_Screen& tab) {
        screens.Add_Canvas(tab.Get_Canvas_Name(), tab);
        home.Set_Tab(place, tab);
    };
    // Home_Tab::Score is not filled here; its tab comes with the score area.
    add_tab(Home_Tab::ThisWeek, world.Add<Specific_Home_Screen_ThisWeek>());
    add_tab(Home_Tab::Explore, world.Add<Specific_Home_Screen_Explore>());
    add_tab(Home_Tab::Settings, world.Add<Specific_Home_Screen_Settings>());
}

} // namespace app
