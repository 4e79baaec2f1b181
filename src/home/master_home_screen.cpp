/*
 * Holds the links to the tabs and passes calls on to the sections inside them. Lookups and
 * broadcasts both go through Get_Tabs and Get_Sections, which collect afresh on each call, so
 * nothing here has to be kept in step when a tab rebuilds its sections. Set_Tab has to fill the
 * places before Enable_Initiate can build the tabs, and Open_Canvas_Default comes after that.
 * Broadcasts run inside a Save_Batch on the profile.
 */
#include "home/master_home_screen.h"

#include "analytics/master_mixpanel.h"
#include "engine/text.h"
#include "home/explore/master_explore_detail.h"
#include "home/section/specific_section.h"
#include "home/tabs/specific_home_screen.h"
#include "progress/achievement/master_achievement_list.h"
#include "records/info_activity.h"
#include "stores/database_ab_setup.h"
#include "stores/profile/database_profile.h"

namespace settee {

void Master_Home_Screen::Set_Tab(Home_Tab place, Specific_Home_Screen& tab) {
    // The enum value is the index, so Home_Tab and the array of links must keep the same order and
    // length; at() throws for a value outside the array.
    _lst_Specific_Home_Screen.at(static_cast<std::size_t>(place)).Set(&tab);
}

void Master_Home_Screen::Enable_Initiate() {
    // The batch lives until the method returns, so it spans the building of all tabs.
    const Save_Batch batch(*Database_Profile_);
    Master_Achievement_List_->Enable_Intiate();
    for (auto* tab : Get_Tabs()) {
        tab->Enable_Initiate();
    }
    // The button is hidden for the value 1 and is not switched back on here for other values.
    if (Database_AB_Setup_->Get_Value("AB_Score_Version") == 1) {
        _obj_Tab_Score_AB_Score_Version.Set_Active(false);
    }
    Master_Mixpanel_->Set_User_Section_Check_In("NA");
}

void Master_Home_Screen::Open_Canvas_Default() {
    if (const auto tabs = Get_Tabs(); !tabs.empty()) {
        Master_Mixpanel_->Record_Event_Application_Load(tabs.front()->Get_Canvas_Name());
        tabs.front()->Open_Canvas();
        // Started after the first tab is open; the step then runs on by itself while this method
        // returns.
        Start_Step(Prepare_Tabs_Ahead());
    }
}

// Past the first tab's first frames, so that it is drawn before the others are built.
engine::Step Master_Home_Screen::Prepare_Tabs_Ahead() {
    co_await engine::Delay(0.2f);
    // The tabs are collected once, after the delay. The first one is in the list too, and the
    // frame awaited before each tab spreads the layout work, so four tabs take four frames.
    for (auto* tab : Get_Tabs()) {
        co_await engine::Next_Frame();
        tab->Prepare_Layout();
    }
}

void Master_Home_Screen::Close_Canvas_All() {
    Master_Explore_Detail_->Try_Close_Canvas();
    Master_Achievement_List_->Try_Close_Canvas();
    for (auto* tab : Get_Tabs()) {
        tab->Close_Canvas();
    }
}

std::vector<Specific_Home_Screen*> Master_Home_Screen::Get_Tabs() const {
    std::vector<Specific_Home_Screen*> tabs;
    for (const engine::Link& place : _lst_Specific_Home_Screen) {
        // Places are walked in Home_Tab order, which makes the first filled one the tab that
        // opens. The downcast below relies on Set_Tab, which accepts nothing but a
        // Specific_Home_Screen.
        if (auto* tab = place.Get()) {
            tabs.push_back(static_cast<Specific_Home_Screen*>(tab));
        }
    }
    return tabs;
}

// The result holds shared pointers of its own. A section therefore stays alive while a caller
// walks the list, even if an operation makes its tab drop it, and a section added meanwhile is not
// visited.
std::vector<std::shared_ptr<Specific_Section>> Master_Home_Screen::Get_Sections() const {
    std::vector<std::shared_ptr<Specific_Section>> sections;
    for (const auto* tab : Get_Tabs()) {
        std::ranges::copy(tab->Get_List_Specific_Section(), std::back_inserter(sections));
    }
    return sections;
}

std::shared_ptr<Specific_Section> Master_Home_Screen::Get_Specific_Section_ViaSectionID(int id) const {
    for (const auto& section : Get_Sections()) {
        // The id 0 stands for no section and matches nothing. If two sections share an id, the one
        // on the earlier tab wins.
        if (id != 0 && section->Get_Info()->int_ID == id) {
            return section;
        }
    }
    return nullptr;
}

std::shared_ptr<Specific_Section> Master_Home_Screen::Get_Specific_Section_ViaSectionName(std::string_view name) const {
    for (const auto& section : Get_Sections()) {
        // An empty name finds nothing, and a section without a record is passed over before its
        // name is read.
        if (!name.empty() && Is_Present(section->Get_Info()) && engine::Same_Name(section->Get_Section_Name(), name)) {
            return section;
        }
    }
    return nullptr;
}

std::shared_ptr<Specific_Activity> Master_Home_Screen::Get_OfActivity_Specific_Activity_ViaActivityID(int id) const {
    for (const auto& section : Get_Sections()) {
        // The search ends at the first section that has the item, so an activity shown in several
        // sections yields the item of the earliest one.
        if (auto item = section->Get_OfActivity_Specific_Activity_ViaActivityID(id)) {
            return item;
        }
    }
    return nullptr;
}

bool Master_Home_Screen::Get_OfActivity_Has_Progression_Made_Goal() const {
    return std::ranges::any_of(Get_Sections(), &Specific_Section::Get_OfActivity_Has_Progression_Made_Goal);
}

// The operation runs to its end for all sections before this returns, which is why callers may
// pass lambdas that capture by reference. The batch closes on return.
void Master_Home_Screen::Relay(const std::function<void(Specific_Section&)>& operation) {
    const Save_Batch batch(*Database_Profile_);
    for (const auto& section : Get_Sections()) {
        operation(*section);
    }
}

void Master_Home_Screen::Relay_Then_Check_Legit(const std::function<void(Specific_Section&)>& operation) {
    // The tabs check their sections after the whole round, not in between, because an operation on
    // a later section can still change what a tab has to judge. Relay's batch has closed by then.
    Relay(operation);
    for (auto* tab : Get_Tabs()) {
        tab->Try_Safety_Section_IsLegit();
    }
}

void Master_Home_Screen::Try_OfActivity_Update_Description() {
    Relay(&Specific_Section::Try_OfActivity_Update_Description);
}

void Master_Home_Screen::Try_OfActivity_Update_Is_Complete_Daily() {
    Relay(&Specific_Section::Try_OfActivity_Update_Is_Complete_Daily);
}

void Master_Home_Screen::Try_OfActivity_Update_Goal(const Shared<Info_Activity>& finished) {
    // Without a finished activity there is nothing to count towards a goal, so no section is
    // called.
    if (Is_Present(finished)) {
        Relay([&](Specific_Section& section) { section.Try_OfActivity_Update_Goal(finished); });
    }
}

void Master_Home_Screen::Try_OfActivity_Reset_Progress_Made_Goal() {
    Relay(&Specific_Section::Try_OfActivity_Reset_Progress_Made_Goal);
}

void Master_Home_Screen::Try_Section_ReEnable_Goal() {
    Relay_Then_Check_Legit(&Specific_Section::Try_ReEnable_Section_Activity_Goal);
}

void Master_Home_Screen::Try_Section_Continue_ReEnable() {
    Relay(&Specific_Section::Try_Re_Enable_Section_Continue);
}

void Master_Home_Screen::Try_Enable_Section_ViaDependencyID(int section_id) {
    Relay_Then_Check_Legit(
        [section_id](Specific_Section& section) { section.Try_Re_Enable_Section_ViaDependency(section_id); });
}

void Master_Home_Screen::Dev_Force_RefreshRate_All() {
    // Both calls are made on one section before the next section has its turn.
    Relay([](Specific_Section& section) {
        section.Dev_Force_RefreshRate_Section();
        section.Dev_Force_Refresh_Activity();
    });
}

void Master_Home_Screen::Dev_Force_RefreshRate_Daily() {
    Relay(&Specific_Section::Dev_Force_Refresh_Activity_Daily);
}

void Master_Home_Screen::Dev_Force_RefreshRate_Weekly() {
    Relay(&Specific_Section::Dev_Force_Refresh_Section_Weekly);
}

void Master_Home_Screen::Dev_Force_RefreshRate_Goal() {
    Relay(&Specific_Section::Dev_Force_Refresh_Activity_Goal);
}

void Master_Home_Screen::Dev_Force_Refresh_Sections() {
    Relay(&Specific_Section::Dev_Force_Refresh_Sections);
}

void Master_Home_Screen::Dev_Try_OfActivity_Goal_Subtract_Point() {
    Relay(&Specific_Section::Dev_Try_Goal_Subtract_Point);
}

} // namespace settee
