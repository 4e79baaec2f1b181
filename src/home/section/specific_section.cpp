/*
 * Takes a section record through the gates, decides whether the section shows, and keeps that
 * decision current. Enable_Initiate runs Pass_Gates, where each step sets one legit flag and later
 * steps use what earlier ones prepared: the section's save, the refresh period and the end of the
 * time limit. Update then watches the last two every frame, hiding the section when its limit ends
 * and starting a new period when the old one is over. The re-enable methods send the stored record
 * through the same gates again.
 */
#include "home/section/specific_section.h"

#include "analytics/master_mixpanel.h"
#include "devpanel/master_dev.h"
#include "frame/clock/master_timer.h"
#include "frame/screens/master_canvas.h"
#include "frame/texts/master_loc.h"
#include "home/activity/specific_activity.h"
#include "home/master_home_screen.h"
#include "home/section/master_sectionview.h"
#include "records/info_section_save.h"
#include "stores/database_label.h"
#include "stores/database_refresh_rate.h"
#include "stores/database_section_view.h"
#include "stores/profile/database_profile.h"

namespace settee {

void Specific_Section::Enable_Initiate(Shared<Info_Section> info) {
    // Lives until the method returns, so it spans the saves made inside the gates, also on the
    // early return.
    const Save_Batch batch(*Database_Profile_);
    Info_Section_ = std::move(info);
    if (!Pass_Gates()) {
        Set_Active(false);
        return;
    }
    // Under show-all the gates can pass while a flag is false. Set_Active is then not called, and
    // the section keeps the state it had.
    if (Get_Is_Section_Legit()) {
        Set_Active(true);
    }
    // The exchange returns the old flag, so this object counts one showing however often it is
    // initiated. Counting comes after the gates, so a showing does not weigh on the rule that has
    // just allowed it.
    if (!std::exchange(_bln_Has_Passed_Section_View_Save_ViaGeneration, true)) {
        Master_SectionView_->Try_Update_Section_View_Save_ViaGenerate(Info_Section_);
    }
    Try_Record_Section_Sort();
    Listen(Master_Loc_->On_Language_Changed(), [this] { Update_Visual_ViaLanguageChange(); });
}

// Stops at the first closed gate. Under show-all it goes on, but the flags keep the true answers.
bool Specific_Section::Pass_Gates() {
    // All flags are cleared before the first gate, so after an early return the gates not reached
    // count as closed and no answer of an earlier run survives.
    const bool show_all = Get_Is_ShowAll();
    _bln_Is_Legit_Specfics = _bln_Is_Legit_Initiate_Specific = _bln_Is_Legit_RefreshRate = _bln_Is_Legit_Time_Limited =
        _bln_Is_Legit_Content_Specific = _bln_Is_Legit_Specfics_Trailing = _bln_Is_Legit_Section_View = false;

    // Show-all overrides the enabled switch but not a missing record, which the later steps
    // dereference.
    _bln_Is_Legit_SafetyCheck = Info_Section_ && (Info_Section_->bln_Is_Enabled || show_all);
    if (!_bln_Is_Legit_SafetyCheck) {
        return false;
    }
    Set_Is_Legit_Specifics();
    if (!_bln_Is_Legit_Specfics && !show_all) {
        return false;
    }
    Enable_Initiate_Specific();
    if (!_bln_Is_Legit_Initiate_Specific && !show_all) {
        return false;
    }
    // Must precede the time limit, which reads the first known date from this save.
    Try_Initiate_Section_Save();
    Try_Enable_Section_Specific();
    Try_Initiate_RefreshRate();
    // Needs the period that the line above has started or left stopped.
    Try_Initiate_Label(*Specific_Label_RefreshRate_, "Section_Label_RefreshRate",
                       _period.Get_Is_Running() && Info_Section_->bln_RefreshRate_Has_Label);
    if (!_bln_Is_Legit_RefreshRate && !show_all) {
        return false;
    }
    Try_Initiate_TimeLimited();
    Try_Initiate_Label(*Specific_Label_TimeLimited_, "Section_Label_TimeLimited",
                       DateTime_Time_Limited_End_ && Info_Section_->bln_TimeLimited_Has_Label);
    // Show-all has no exception here because Try_Initiate_TimeLimited already opens the gate for
    // it.
    if (!_bln_Is_Legit_Time_Limited) {
        return false;
    }
    Set_Is_Legit_Content_Specific();
    // A hidden section gets no updates, so an empty period that has ended would never give way to the next.
    if (!_bln_Is_Legit_Content_Specific && _period.Get_Is_Over()) {
        Try_RefreshRate_Next();
        Set_Is_Legit_Content_Specific();
    }
    if (!_bln_Is_Legit_Content_Specific && !show_all) {
        return false;
    }
    Set_Is_Legit_Specifics_Trailing();
    if (!_bln_Is_Legit_Specfics_Trailing && !show_all) {
        return false;
    }
    Update_Visual();
    Update_Labels();
    Try_Initiate_Section_View();
    return _bln_Is_Legit_Section_View || show_all;
}

// True only if every gate was open, so under show-all a visible section may still answer false.
bool Specific_Section::Get_Is_Section_Legit() const {
    return _bln_Is_Legit_SafetyCheck && _bln_Is_Legit_Specfics && _bln_Is_Legit_Initiate_Specific &&
           _bln_Is_Legit_RefreshRate && _bln_Is_Legit_Time_Limited && _bln_Is_Legit_Content_Specific &&
           _bln_Is_Legit_Specfics_Trailing && _bln_Is_Legit_Section_View;
}

// The first known date is written once. Later runs find the save and leave it, so a duration limit
// does not start afresh at each visit.
void Specific_Section::Try_Initiate_Section_Save() {
    const int id = Info_Section_->int_ID;
    if (!Database_Profile_->Get_Exists_Section_Save_ViaID(id)) {
        Database_Profile_->Try_Save_Section_Save(Make<Info_Section_Save>(
            {.int_SectionID = id, .str_First_Known_Date_Start = Master_Timer_->Get_Now_withTime(false)}));
    }
    Info_Section_Save_ = Database_Profile_->Get_Section_Save_ViaID(id);
}

// Stopping first drops the period of an earlier run. A stored period is resumed when both its rate
// and its save are found; otherwise a new one starts. A resumed period may already be over, which
// Pass_Gates or Update then handles.
void Specific_Section::Try_Initiate_RefreshRate() {
    _period.Stop();
    if (!Get_Has_RefreshRate()) {
        _bln_Is_Legit_RefreshRate = true;
        return;
    }
    const auto rate = Database_Refresh_Rate_->Get_Info_ViaName(Info_Section_->str_RefreshRate_Name);
    const auto save = Database_Profile_->Get_RefreshRate_Save_Section_ViaID(Info_Section_->int_ID);
    if (rate && save) {
        _period.Watch(*save, *rate);
        _bln_Is_Legit_RefreshRate = true;
    } else {
        Try_RefreshRate_Next();
    }
}

void Specific_Section::Try_RefreshRate_Next() {
    const auto rate = Database_Refresh_Rate_->Get_Info_ViaName(Info_Section_->str_RefreshRate_Name);
    // Only the save is checked before rate is dereferenced below, so this relies on a missing rate
    // giving no save. Without a save the gate closes and the content stays as it was.
    const auto save = _period.Make_Current_Save(Info_Section_->int_ID, rate);
    _bln_Is_Legit_RefreshRate = save != nullptr;
    if (!save) {
        return;
    }
    const Save_Batch batch(*Database_Profile_);
    // The save is stored before the kind fills its content, and the event is recorded last, when
    // content and period are both new.
    Database_Profile_->Try_Save_RefreshRate_Save_Section_Save(save);
    Try_Populate_Section_ViaRefresh();
    _period.Watch(*save, *rate);
    Try_Record_Event_Section_Refresh_Specific();
}

void Specific_Section::Try_Initiate_TimeLimited() {
    const Info_Section& info = *Info_Section_;
    DateTime_Time_Limited_End_.reset();
    if (Get_Is_ShowAll() || !Get_Is_Time_Limited()) {
        _bln_Is_Legit_Time_Limited = true;
        return;
    }
    // Stays empty for a date window that is not open now and for an unknown type, and either
    // closes the gate.
    std::optional<Date_Time> end;
    if (engine::Same_Name(info.str_TimeLimited_Type, "Date")) {
        if (Master_Timer_->Get_Is_Now_Within_StartDate_EndDate(info.str_TimeLimited_Date_Start,
                                                               info.str_TimeLimited_Date_End)) {
            end = Read_Date(info.str_TimeLimited_Date_End);
        }
    } else if (engine::Same_Name(info.str_TimeLimited_Type, "Duration")) {
        // Counts from the first known date: first known at 10:00 with a duration of 3600, the
        // section ends at 11:00.
        end = Read_Date(Master_Timer::Try_Manipulate_Add_Seconds(Info_Section_Save_->str_First_Known_Date_Start,
                                                                 info.flt_TimeLimited_Duration));
    }
    // An end equal to the present moment counts as over. The member is set only for an open gate,
    // so its presence means a running limit.
    _bln_Is_Legit_Time_Limited = end && *end > Master_Timer_->Get_Now();
    if (_bln_Is_Legit_Time_Limited) {
        DateTime_Time_Limited_End_ = end;
    }
}

// Call it only while an end is set, as both callers check. The result falls to zero and below once
// the end has passed.
double Specific_Section::Get_TimeLimited_Remaining() const {
    return std::chrono::duration<double>(*DateTime_Time_Limited_End_ - Master_Timer_->Get_Now_Exact()).count();
}

void Specific_Section::Try_Initiate_Label(Specific_Label& label, std::string_view name, bool is_wanted) {
    if (is_wanted) {
        label.Enable_Initiate(Database_Label_->Get_Info_ViaName(name), true);
    }
    // Runs for an unwanted label too, since a label from an earlier run could otherwise stay
    // visible.
    label.Set_Active(is_wanted && label.Get_Is_Legit());
}

void Specific_Section::Update_Labels() {
    if (DateTime_Time_Limited_End_) {
        Specific_Label_TimeLimited_->Update_Visual_Description(static_cast<float>(Get_TimeLimited_Remaining()));
    }
    if (_period.Get_Is_Running()) {
        Specific_Label_RefreshRate_->Update_Visual_Description(static_cast<float>(_period.Get_Remaining()));
    }
}

void Specific_Section::Try_Initiate_Section_View() {
    const auto rule = Database_Section_View_->Get_Info_Active_ViaSectionID(Info_Section_->int_ID);
    // Comes before the tests, as they measure against the counters of this save.
    Master_SectionView_->Try_Enable_Section_View_Save(Info_Section_);
    _bln_Is_Legit_Section_View =
        !rule || (Master_SectionView_->Get_Passed_Section_View_Criteria(rule) &&
                  Master_SectionView_->Get_Passed_Section_View_Frequency(rule) &&
                  Master_SectionView_->Get_Passed_Section_View_Blocker_ViaSectionAndView(Info_Section_, rule));
}

void Specific_Section::Update(float /*frame_time*/) {
    if (DateTime_Time_Limited_End_ && Get_TimeLimited_Remaining() <= 0) {
        // Clearing the end makes this branch run once. It also has to come before sections that
        // depend on this one are enabled, and keeps Update_Labels from reading an ended limit.
        DateTime_Time_Limited_End_.reset();
        _bln_Is_Legit_Time_Limited = false;
        Set_Active(false);
        Master_Home_Screen_->Try_Enable_Section_ViaDependencyID(Info_Section_->int_ID);
    }
    if (_period.Get_Is_Over()) {
        Try_RefreshRate_Next();
    }
    Update_Labels();
}

void Specific_Section::Set_Active(bool active) {
    Component::Set_Active(active);
    // Sections that name a content type are left out of this report.
    if (Is_Present(Info_Section_) && engine::Trim(Info_Section_->str_Type_Contains).empty()) {
        Master_Mixpanel_->Set_User_Section_Generated(Info_Section_->str_Mixpanel_Name, active);
    }
}

void Specific_Section::Try_Record_Section_Sort() {
    // The legit test goes first because it also guarantees a record for the reads that follow.
    if (Get_Is_Section_Legit() && engine::Same_Name(Info_Section_->str_Name_Canvas, "Canvas_Home_Explore") &&
        !Info_Section_->lstint_Specific_ActivityID.empty()) {
        Master_Mixpanel_->Set_User_Section_Sort(Info_Section_->str_Mixpanel_Name, Info_Section_->int_Display_Priority);
    }
}

void Specific_Section::Update_Visual() {
    if (Is_Present(Info_Section_)) {
        _tmp_Name.Set_Text(Master_Loc_->Get_Value(Info_Section_->str_Name_Loc));
        // Comes after the title so that a kind can replace it, as the Explore section does with
        // its card count.
        Update_Visual_Specific();
    }
}

void Specific_Section::Update_Visual_ViaLanguageChange() {
    if (Get_Is_Section_Legit()) {
        Update_Visual();
    }
}

bool Specific_Section::Try_Begin_Interaction(std::string_view command) {
    if (Master_Canvas_->Get_Is_Blocked()) {
        return false;
    }
    // A blocked click returns above, so it is neither counted nor recorded.
    Try_Update_Section_View_Save_ViaInteraction();
    Try_Record_Mixpanel_Interaction(command);
    return true;
}

void Specific_Section::Try_Update_Section_View_Save_ViaInteraction() {
    // The view rule counts one interaction per object, while analytics records every one.
    if (!std::exchange(_bln_Has_Passed_Section_View_Save_ViaInteraction, true)) {
        Master_SectionView_->Try_Update_Section_View_Save_ViaInteraction(Info_Section_);
    }
}

void Specific_Section::Try_Record_Mixpanel_Interaction(std::string_view type) {
    Master_Mixpanel_->Record_Event_Section_Interaction(
        {.Section_Name = Get_Section_Name(), .Section_Interaction_Type = std::string(type)});
}

void Specific_Section::Try_Re_Enable_Section_Continue() {
    if (Is_Present(Info_Section_) && Get_Is_Type_Section("Activity_Continue")) {
        Enable_Initiate(Info_Section_);
    }
}

// Enables the section when its record names section_id as the one that had to finish.
// Enable_Initiate takes its record by value, so passing the member hands over a copy of the
// pointer, and moving it back into the member loses nothing.
void Specific_Section::Try_Re_Enable_Section_ViaDependency(int section_id) {
    if (Is_Present(Info_Section_) && Info_Section_->int_Dependency_Section_Finished_ID == section_id) {
        Enable_Initiate(Info_Section_);
    }
}

// Refills the content only; the running period keeps its save and its end.
void Specific_Section::Dev_Force_RefreshRate_Section() {
    if (_period.Get_Is_Running()) {
        Try_Populate_Section_ViaRefresh();
    }
}

void Specific_Section::Dev_Force_Refresh_Sections() {
    if (Is_Present(Info_Section_)) {
        Enable_Initiate(Info_Section_);
    }
}

std::vector<int> Specific_Section::Get_List_ActivityID() const {
    std::vector<int> ids;
    for (const auto& item : Get_List_Specific_Activity()) {
        // Activities without a record are skipped, so the list can be shorter than the section's
        // items.
        if (item->Get_Info()) {
            ids.push_back(item->Get_Info()->int_ID);
        }
    }
    return ids;
}

std::shared_ptr<Specific_Activity> Specific_Section::Get_OfActivity_Specific_Activity_ViaActivityID(int id) const {
    for (const auto& item : Get_List_Specific_Activity()) {
        if (item->Get_Info() && item->Get_Info()->int_ID == id) {
            return item;
        }
    }
    // Get_Contains_ActivityID relies on null for no match.
    return nullptr;
}

std::string Specific_Section::Get_Section_Name() const {
    return Is_Present(Info_Section_) ? Info_Section_->str_Mixpanel_Name : "NA";
}

std::string Specific_Section::Get_Screen_Name() const {
    return Is_Present(Info_Section_) ? Info_Section_->str_Name_Canvas : "NA";
}

std::string Specific_Section::Get_Screen_Name_Mixpanel() const {
    // Canvas_Home_Explore becomes Explore, and NA stays NA.
    return engine::Replace_All(Get_Screen_Name(), "Canvas_Home_", "");
}

bool Specific_Section::Get_Is_Type_Section(std::string_view type) const {
    return Info_Section_ && engine::Same_Name(Info_Section_->str_Type_Section, type);
}

bool Specific_Section::Get_Is_ShowAll() const {
    return Master_Dev_->Get_Is_Game_ShowAllActivity();
}

} // namespace settee
