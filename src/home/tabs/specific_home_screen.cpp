/*
 * Builds a tab's column of sections from the records of its canvas, shows or hides them, and opens
 * the tab. Enable_Initiate runs the hooks of the derived tab, and a tab made of sections calls
 * Generate_Sections from there. Opening closes every tab, prepares the layout and resets the
 * scroll flags before the derived tab shows its canvas. Update then watches the scroll view and
 * records when a movement has come to rest.
 */
#include "home/tabs/specific_home_screen.h"

#include "analytics/master_mixpanel.h"
#include "devpanel/master_dev.h"
#include "frame/screens/canvas_generic_misc.h"
#include "frame/screens/master_canvas.h"
#include "frame/texts/master_loc.h"
#include "home/activity/master_activity.h"
#include "home/master_home_screen.h"
#include "home/section/specific_section.h"
#include "progress/streak/master_streak.h"
#include "stores/database_section.h"
#include "stores/database_template.h"

#include <cmath>
#include <ranges>

namespace settee {
namespace {

// A record's type must match one of these names to get a template. The matching entry becomes the
// end of the template's name, so its spelling here has to fit the template.
constexpr std::array section_kinds{
    "Activity",          "Activity_Detail", "Activity_Daily", "Activity_Goal", "Activity_Weekly", "Activity_Welcome",
    "Activity_Continue", "Share",           "Feedback",       "Explore",       "Update_MoreInfo", "Survey",
    "Survey_Premium",    "RateUs",          "Social_IG",      "Social_TikTok", "Score_Reminder",  "Check_In",
    "Title_Only",        "Browse",
};

constexpr float stopped_speed = 5;
constexpr float seconds_between_scroll_records = 1;

// Gives the recorder a name such as "Explore-" followed by the section's name, or nothing for a
// section that is not legitimate. The cast relies on the holder containing sections only.
std::optional<std::string> Get_Seen_Name(engine::Component& item) {
    const auto& section = static_cast<const Specific_Section&>(item);
    if (!section.Get_Is_Section_Legit()) {
        return std::nullopt;
    }
    return section.Get_Screen_Name_Mixpanel() + "-" + section.Get_Section_Name();
}

} // namespace

Specific_Home_Screen::Specific_Home_Screen(engine::World& world, std::string canvas_name,
                                           std::string mixpanel_screen_name)
    : Component(world), _str_Canvas_Name(std::move(canvas_name)),
      _str_Mixpanel_Screen_Name(std::move(mixpanel_screen_name)) {
    // Done in the body because the holder is declared after the recorder, and is constructed only
    // by now.
    Specific_ScrollRect_Visible_Record_Misc_->Watch_Sections(Transform_Section_Holder_, Get_Seen_Name);
}

void Specific_Home_Screen::Enable_Initiate() {
    Link_Header_And_Footer();
    Listen(Master_Loc_->On_Language_Changed(), [this] { Update_Visual_ViaLanguageChange(); });
    Try_Adjust_Threshold_Specific();
    Try_Initiate_Sections();
    Enable_Initiate_Specific();
}

void Specific_Home_Screen::Generate_Sections() {
    // The holder and the list describe the same sections, so a rebuild empties both before it adds
    // any.
    Transform_Section_Holder_.Clear();
    _lst_Specific_Section.clear();
    Force_ScrollView_Top();

    List<Info_Section> records = Database_Section_->Get_List_Info_ViaCanvasName(_str_Canvas_Name);
    // Sections are created in the order of the records, so sorting first decides their order in
    // the column and in the list.
    Database_Section::Sort_Info_ViaPriority(records);
    for (const auto& info : records) {
        if (!info->bln_Is_Enabled && !Master_Dev_->Get_Is_Game_ShowAllActivity()) {
            continue;
        }
        const auto* blueprint = Database_Template_->Get_Template(Get_Template_Name(*info));
        // A type without a template name, or a failed instantiation, skips this record and the
        // loop goes on.
        if (auto section = Transform_Section_Holder_.Instantiate<Specific_Section>(blueprint)) {
            section->Enable_Initiate(info);
            _lst_Specific_Section.push_back(std::move(section));
        }
    }
    Try_Safety_Section_IsLegit();
}

// "Survey" becomes "template_Section_Survey". Activity_Goal is tested first because its weekly
// goal variant replaces the usual template; when that does not apply, it falls through to the
// list. An unknown type gives an empty name.
std::string Specific_Home_Screen::Get_Template_Name(const Info_Section& info) const {
    const auto is_kind = [&info](std::string_view kind) { return engine::Same_Name(info.str_Type_Section, kind); };
    if (is_kind("Activity_Goal") && Master_Activity_->Get_Is_Applicable_AB_Weekly_Goal_Size()) {
        return "template_Section_Activity_Goal_AB_Weekly_Goal_Size";
    }
    const auto* kind = std::ranges::find_if(section_kinds, is_kind);
    return kind == section_kinds.end() ? std::string() : std::string("template_Section_") + *kind;
}

void Specific_Home_Screen::Try_Safety_Section_IsLegit() {
    for (auto last = _lst_Specific_Section.rbegin(); last != _lst_Specific_Section.rend(); ++last) {
        const auto& section = *last;
        // The developer setting keeps even sections that are not legitimate active, just as it
        // lets disabled records through in Generate_Sections.
        section->Set_Active(section->Get_Is_Section_Legit() || Master_Dev_->Get_Is_Game_ShowAllActivity());
    }
}

void Specific_Home_Screen::Open_Canvas() {
    Master_Home_Screen_->Close_Canvas_All();
    Prepare_Layout();
    // Comes after Prepare_Layout, so that the capture works on a canvas that has been laid out.
    Specific_ScrollRect_Visible_Record_Misc_->Try_Capture_Objects();
    // Movement from before this opening must not count as a scroll of the newly opened tab.
    _bln_Has_ScrollRec_Moved = _bln_Record_ScrollRec_Moved_Blocked = false;
}

void Specific_Home_Screen::Link_Header_And_Footer() {
    _home.Set(Master_Home_Screen_.Get());
    _streak.Set(&Master_Streak_->Get_Button());
}

// The screen may be built before the tab is, as its header and footer need nothing of the tab's own.
void Specific_Home_Screen::Prepare_Layout() {
    Link_Header_And_Footer();
    Master_Canvas_->Get_Canvas_ViaName(_str_Canvas_Name)->Prepare_Layout();
}

void Specific_Home_Screen::Show_Canvas() {
    Master_Canvas_->Reset_Blocker();
    Master_Canvas_->Canvas_Open_ViaName(_str_Canvas_Name);
}

void Specific_Home_Screen::Close_Canvas() {
    Master_Canvas_->Canvas_Close_ViaName(_str_Canvas_Name);
}

void Specific_Home_Screen::Try_Canvas_Click(std::string_view command) {
    if (Master_Canvas_->Get_Is_Blocked()) {
        return;
    }
    if (command == "Open_Canvas") {
        Open_Canvas();
    } else if (command == "Open_Streak") {
        Open_Streak();
    }
}

void Specific_Home_Screen::Open_Streak() {
    Master_Streak_->Open_Canvas(_str_Mixpanel_Screen_Name, true);
}

void Specific_Home_Screen::Update(float /*frame_time*/) {
    // Records once the view has moved and its speed is at most 5 in either direction: -3 counts as
    // stopped, 12 does not. The flags are tested before the canvas is looked up.
    if (_bln_Has_ScrollRec_Moved && !_bln_Record_ScrollRec_Moved_Blocked &&
        std::abs(ScrollRect_.Get_Velocity()) <= stopped_speed &&
        Master_Canvas_->Get_Is_Canvas_Open_ViaName(_str_Canvas_Name)) {
        Master_Mixpanel_->Record_Event_Scroll_Stopped(_str_Canvas_Name);
        _bln_Has_ScrollRec_Moved = false;
        _bln_Record_ScrollRec_Moved_Blocked = true;
        Start_Step(Unblock_Scroll_Record());
    }
}

engine::Step Specific_Home_Screen::Unblock_Scroll_Record() {
    co_await engine::Delay(seconds_between_scroll_records);
    // Clears the movement flag too, so scrolling during the pause is dropped. After a stop
    // recorded at 10.0 s, a move that ends at 10.4 s goes unrecorded, while one at 11.2 s counts
    // again.
    _bln_Has_ScrollRec_Moved = _bln_Record_ScrollRec_Moved_Blocked = false;
}

} // namespace settee
