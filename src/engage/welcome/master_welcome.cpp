/*
 * Drives the first run by a single step index. Open_Canvas builds the questionnaire pages, resets
 * the names and shows the introduction; after that, button commands reach Try_Canvas_Click, which
 * records the step being left and asks Go_To_Step for another. Go_To_Step alone changes the index
 * and switches the panels to match. The places of the names and the gift depend on the number of
 * pages, so the pages have to exist before any step is shown. Going past the gift ends the flow,
 * marks the profile and opens the home screen.
 */
#include "engage/welcome/master_welcome.h"

#include "analytics/master_mixpanel.h"
#include "engage/names/master_portfolio.h"
#include "engage/outside/master_navigation_external.h"
#include "engage/questionnaire/master_personalization.h"
#include "frame/screens/master_canvas.h"
#include "frame/startup/master_launch_scene_main.h"
#include "frame/texts/master_loc.h"
#include "home/master_home_screen.h"
#include "home/section/master_section.h"
#include "home/tabs/section_tabs.h"
#include "remote/master_production_build_settings.h"
#include "stores/database_activity.h"
#include "stores/database_section.h"
#include "stores/profile/database_profile.h"

namespace settee {
namespace {

constexpr std::string_view str_Mixpanel_ScreenName = "Welcome";

bool Is_One_Of(std::string_view command, std::initializer_list<std::string_view> commands) {
    return std::ranges::count(commands, command) > 0;
}

} // namespace

void Master_Welcome::Start() {
    const auto [first, second] = Master_Portfolio_->Get_List_Specific_Portfolio_Name_Welcome();
    _first_name.Set(first);
    _second_name.Set(second);
    // The example sentence uses just the first name, so the second input needs no listener.
    Listen(first->Get_Input().On_Value_Changed, [this] { Update_Visual_Name_Example(); });
    Listen(_legal->onLinkSelection, [this](const std::string& id, const std::string&, int) { Open_Link(id); });
}

// An id that is neither of these two does nothing.
void Master_Welcome::Open_Link(const std::string& link_id) {
    if (link_id == "TermsOfService") {
        Master_Navigation_External_->Open_TermsOfService(str_Mixpanel_ScreenName);
    } else if (link_id == "PrivacyPolicy") {
        Master_Navigation_External_->Open_PrivacyPolicy(str_Mixpanel_ScreenName);
    }
}

void Master_Welcome::Open_Canvas() {
    Master_Portfolio_->Enable_Initiate();
    // Has to come before Go_To_Step, which works out the places of the names and the gift from the
    // number of pages.
    _questionnaire->Generate_Welcome_MoreInfo();
    for (auto* input : Master_Portfolio_->Get_List_Specific_Portfolio_Name_Welcome()) {
        input->Try_Reset_WelcomeFlow();
    }
    Go_To_Step(intro_step);
    Master_Mixpanel_->Record_Event_Application_Load(str_Mixpanel_ScreenName);
    Master_Mixpanel_->Force_Record();
    Master_Mixpanel_->Record_Event_Welcome_Intro_Open();
    Master_Mixpanel_->Timer_Start_Event_Welcome_Flow_Finished();
    // Opened last, when the panels and texts are already those of the introduction.
    Master_Canvas_->Canvas_Open_ViaName("Canvas_Welcome");
}

void Master_Welcome::Try_Canvas_Click(std::string_view command) {
    if (Master_Canvas_->Get_Is_Blocked()) {
        return;
    }
    // "Name_Next" is also in the list below, so the names are saved first and then the flow moves
    // on.
    if (command == "Name_Next") {
        Save_Names();
    }
    if (Is_One_Of(command, {"Intro_Next", "Personalize_Next", "MoreInfo_Next", "Name_Next", "Gift_Next"})) {
        // Recorded before the move, here and in the other branches, because Record_Step reads the
        // current index and would otherwise name the panel being entered.
        Record_Step("Next");
        Go_To_Step(_int_Step_Index + 1);
    } else if (Is_One_Of(command, {"Personalize_Previous", "MoreInfo_Previous", "Name_Previous", "Gift_Previous"})) {
        Record_Step("Previous");
        Try_Previous_Step();
    } else if (command == "MoreInfo_Skip") {
        // The page that forwarded this command has already saved its questions as skipped, so only
        // the move is left.
        Record_Step("Skip");
        Go_To_Step(_int_Step_Index + 1);
    } else if (command == "Personalize_Skip") {
        Record_Step("Skip");
        Try_Skip_Personalize();
    }
}

// With the questionnaire switched off, its steps are passed over forwards, also on the way back.
void Master_Welcome::Go_To_Step(int step) {
    // With three pages the names are step 5 and the gift step 6, so "Gift_Next" asks for step 7
    // and ends the flow.
    if (step > Gift_Step()) {
        Finish_Welcome();
        return;
    }
    Master_Canvas_->Reset_Blocker();
    Master_Mixpanel_->Timer_Start_Event_Welcome_Flow();
    if (step == personalize_step) {
        // Whoever is back at the invitation may now choose to answer, and "Previous" from the
        // names must then go through the pages again.
        _bln_Personalize_Skipped = false;
    }
    if (step >= personalize_step && !Master_Production_Build_Settings_->Get_Is_MoreInfo_Allowed()) {
        // With three pages, step 1 becomes 5, while the gift's 6 is kept by the maximum. Going
        // back from the names asks for 4 and stays at 5.
        step = std::max(step, Name_Step());
    }
    // The adjusted step is stored, so later moves and recorded events start from the panel that is
    // really shown.
    _int_Step_Index = step;
    Update_Visual_Name_Example();
    Update_Visual_Gift();
    _intro.Set_Active(step == intro_step);
    _personalize.Set_Active(step == personalize_step);
    // Outside the questionnaire the result matches no page and hides them all: the introduction
    // gives -2, the invitation -1 and the names the page count, one past the last page.
    _questionnaire->Show(step - first_page_step);
    _names.Set_Active(step == Name_Step());
    _gift.Set_Active(step == Gift_Step());
    if (step == Gift_Step()) {
        Start_Step(Prepare_Home_Ahead());
    }
}

// The gift is the last page, so the first tab's screen is built while it is read, once it has faded in.
engine::Step Master_Welcome::Prepare_Home_Ahead() {
    co_await engine::Delay(0.25f);
    Specific_Home_Screen_ThisWeek_->Prepare_Layout();
}

void Master_Welcome::Try_Previous_Step() {
    // After a skip the pages between were never shown, so the way back leads straight to the
    // invitation. Otherwise it goes one step at a time and stops at the introduction.
    if (_bln_Personalize_Skipped && _int_Step_Index == Name_Step()) {
        Go_To_Step(personalize_step);
    } else if (_int_Step_Index > intro_step) {
        Go_To_Step(_int_Step_Index - 1);
    }
}

void Master_Welcome::Try_Skip_Personalize() {
    // Marks the questions of all pages as skipped, not just those of one. The flag set next
    // survives the move, since Go_To_Step clears it only for the invitation.
    _questionnaire->Try_Save_All_Welcome_MoreInfo(false);
    _bln_Personalize_Skipped = true;
    Go_To_Step(Name_Step());
}

void Master_Welcome::Save_Names() {
    Master_Portfolio_->Try_Save_Name_ViaCanvasWelcome();
    const auto inputs = Master_Portfolio_->Get_List_Specific_Portfolio_Name_Welcome();
    // The result is used twice: for this screen's event and as a property of the user.
    const bool has_changed = Master_Portfolio::Get_Name_Changed(inputs);
    Master_Mixpanel_->Record_Event_Name_Change(str_Mixpanel_ScreenName, has_changed,
                                               Master_Portfolio::Get_Name_Edit_Counter(inputs));
    Master_Mixpanel_->Set_User_MoreInfo_Did_Name_Change(has_changed);
}

void Master_Welcome::Record_Step(const char* action) {
    Master_Mixpanel_->Record_Event_Welcome_Flow(
        {.Panel_Name = Get_Panel_Name_Active(), .Panel_Index = _int_Step_Index, .Panel_Action = action});
}

// Expects an index that Go_To_Step has stored. With three pages, 2 to 4 are questionnaire pages,
// and index 3 takes the name of page 1, counted from zero.
std::string Master_Welcome::Get_Panel_Name_Active() const {
    if (_int_Step_Index < first_page_step) {
        return _int_Step_Index == intro_step ? "Welcome-Intro" : "Welcome-Personalize";
    }
    if (_int_Step_Index < Name_Step()) {
        return "MI- " + _questionnaire->Get_Question_Name(_int_Step_Index - first_page_step);
    }
    return _int_Step_Index == Name_Step() ? "Welcome-Name" : "Welcome-Gift";
}

void Master_Welcome::Update_Visual_Name_Example() {
    // Reads what the input shows at the moment and not the saved name, so the example can follow
    // the typing.
    const auto name = Master_Portfolio_->Get_List_Specific_Portfolio_Name_Welcome()[0]->Get_Name_Currently_Visible();
    _tmp_Name_Example.Set_Text(Master_Loc_->Format("Welcome-Name_Example"_loc, {name}));
}

void Master_Welcome::Update_Visual_Gift() {
    _tmp_Gift_Personalized.Set_Text(Master_Loc_->Format(
        "Welcome-Gift_Personalized"_loc, {Master_Portfolio_->Get_Portfolio_1(), Master_Portfolio_->Get_Portfolio_2()}));
    _tmp_Gift_Description.Set_Text(
        Master_Loc_->Format("Welcome-Gift_Description"_loc, {std::to_string(Get_Gift_Count())}));
}

// Counts the active activities among those the welcome section lists, so the promised number
// follows the data. A missing section gives 0.
int Master_Welcome::Get_Gift_Count() const {
    const auto section = Database_Section_->Get_Info_ViaID(Master_Section::int_SectionID_Welcome);
    if (!Is_Present(section)) {
        return 0;
    }
    return static_cast<int>(
        Database_Activity_->Get_List_Info_Active_ViaListID(section->lstint_Specific_ActivityID).size());
}

void Master_Welcome::Finish_Welcome() {
    // Lives until the function returns, and so spans the profile change and all the calls below.
    const Save_Batch batch(*Database_Profile_);
    Master_Mixpanel_->Record_Event_Welcome_Flow_Finished();
    // Go_To_Step starts this timer again for each step it shows. No step follows the gift, so it
    // is stopped here.
    Master_Mixpanel_->Timer_Stop_Event_Welcome_Flow();
    Database_Profile_->Set_Has_Passed_Welcome(true);
    Master_Personalization_->Try_Enable_Initiate();
    Master_Launch_Scene_Main_->Enable_Screens();
    Specific_Home_Screen_ThisWeek_->Update_Visual_Personalization_Intro();
    Master_Canvas_->Canvas_Close_ViaName("Canvas_Welcome");
    Master_Home_Screen_->Open_Canvas_Default();
}

} // namespace settee
