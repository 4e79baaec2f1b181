/*
 * Takes one activity record through a chain of gates, shows the item if they pass, and starts a
 * new refresh period when the current one ends. Each gate leaves its result in a flag, and
 * Get_Is_Activity_Legit combines the three unless the developer switch shows everything. Derived
 * kinds fill in the virtual steps, which rely on the order in Pass_Gates: type check, save,
 * listeners, defaults, refresh period, trailing check. Update keeps watching the period
 * afterwards.
 */
#include "home/activity/specific_activity.h"

#include "devpanel/master_dev.h"
#include "frame/clock/master_timer.h"
#include "frame/flow/master_canvas_flow.h"
#include "frame/screens/master_canvas.h"
#include "frame/texts/master_loc.h"
#include "home/section/specific_section.h"
#include "stores/database_label.h"
#include "stores/database_refresh_rate.h"
#include "stores/profile/database_profile.h"

namespace settee {

void Specific_Activity::Enable_Initiate(Shared<Info_Activity> activity, std::shared_ptr<Specific_Section> section) {
    Info_Activity_ = std::move(activity);
    Specific_Section_ = std::move(section);
    Info_Section_ = Specific_Section_ ? Specific_Section_->Get_Info() : nullptr;
    if (!Pass_Gates()) {
        // A rejected item returns before the first draw, so Update_Visual can count on a record
        // being there.
        Set_Active(false);
        return;
    }
    Update_Visual();
    Set_Active(Get_Is_Activity_Legit());
    Listen(Master_Loc_->On_Language_Changed(), [this] { Update_Visual_ViaLanguageChange(); });
}

bool Specific_Activity::Pass_Gates() {
    const bool show_all = Master_Dev_->Get_Is_Game_ShowAllActivity();
    // All three are cleared first, so a second call can't pass on old results and an early return
    // leaves the later gates closed.
    _bln_Is_Legit_Initiate_Specific = _bln_Is_Legit_RefreshRate = _bln_Is_Legit_Initiate_Trailing_Specific = false;
    if (!Info_Activity_) {
        return false;
    }
    Enable_Initiate_Specific();
    // Stopping here keeps a record that fails the first gate from getting a save in the profile.
    if (!_bln_Is_Legit_Initiate_Specific && !show_all) {
        return false;
    }
    // The save must be in place before the next steps, since the tile's versions of them
    // dereference it.
    Try_Initiate_Activity_Save();
    Try_Enable_Activity_Specific();
    Try_Populate_Activity_Default();
    // Runs after the defaults, so that content renewed for a new period isn't overwritten by them.
    Try_Initiate_RefreshRate();
    if (!_bln_Is_Legit_RefreshRate && !show_all) {
        return false;
    }
    Enable_Initiate_Trailing_Specific();
    return _bln_Is_Legit_Initiate_Trailing_Specific || show_all;
}

bool Specific_Activity::Get_Is_Activity_Legit() const {
    return Master_Dev_->Get_Is_Game_ShowAllActivity() ||
           (_bln_Is_Legit_Initiate_Specific && _bln_Is_Legit_RefreshRate && _bln_Is_Legit_Initiate_Trailing_Specific);
}

void Specific_Activity::Try_Initiate_Activity_Save() {
    const int id = Info_Activity_->int_ID;
    if (!Database_Profile_->Get_Exists_Activity_Save_ViaID(id)) {
        Database_Profile_->Try_Add_Activity_Save(Make<Info_Activity_Save>(
            {.int_ActivityID = id, .str_Last_Known_Date_Start = Master_Timer_->Get_Now_withTime(false)}));
    }
    // Read back from the profile, so the item holds the profile's entry whether it was just added
    // or already there.
    Info_Activity_Save_ = Database_Profile_->Get_Activity_Save_ViaID(id);
}

void Specific_Activity::Try_Initiate_RefreshRate() {
    // Ends a watch left from an earlier activity, which would otherwise go on when the new one
    // names no rate.
    _period.Stop();
    // An activity without a rate name has no period to wait for, so its gate opens at once.
    if (Info_Activity_->str_RefreshRate_Name.empty()) {
        _bln_Is_Legit_RefreshRate = true;
        return;
    }
    const auto rate = Database_Refresh_Rate_->Get_Info_ViaName(Info_Activity_->str_RefreshRate_Name);
    const auto save = Database_Profile_->Get_RefreshRate_Save_Activity_ViaID(Info_Activity_->int_ID);
    // A stored period is picked up again without renewing the content. Update moves on to the next
    // one once it is over.
    if (rate && save) {
        _period.Watch(*save, *rate);
        _bln_Is_Legit_RefreshRate = true;
    } else {
        Try_RefreshRate_Next();
    }
}

// Reached from the first set-up, when no stored period can be resumed, and from Update when a
// period ends.
void Specific_Activity::Try_RefreshRate_Next() {
    if (!Info_Activity_Save_ || Info_Activity_->str_RefreshRate_Name.empty()) {
        return;
    }
    const auto rate = Database_Refresh_Rate_->Get_Info_ViaName(Info_Activity_->str_RefreshRate_Name);
    const auto save = _period.Make_Current_Save(Info_Activity_->int_ID, rate);
    if (!save) {
        _bln_Is_Legit_RefreshRate = false;
        return;
    }
    // Opened before the period is stored, so it also covers what the two steps for the kinds
    // write.
    const Save_Batch batch(*Database_Profile_);
    Database_Profile_->Try_Save_RefreshRate_Save_Activity_Save(save);
    Try_Populate_Activity_Refresh();
    _period.Watch(*save, *rate);
    _bln_Is_Legit_RefreshRate = true;
    // Comes last, so a kind that asks Get_Is_Activity_Legit here finds the refresh gate already
    // open.
    Try_RefreshRate_Next_Record_Specific();
}

void Specific_Activity::Update(float /*frame_time*/) {
    if (_period.Get_Is_Over()) {
        Try_RefreshRate_Next();
    }
}

void Specific_Activity::Update_Visual_ViaLanguageChange() {
    // The refresh gate can close after the listener was added, and the item is then not redrawn.
    if (Get_Is_Activity_Legit()) {
        Update_Visual();
    }
}

bool Specific_Activity::Try_Begin_Interaction() {
    if (Master_Canvas_->Get_Is_Blocked()) {
        return false;
    }
    Master_Canvas_Flow_->Set_Info_Activity_Latest(Info_Activity_);
    return true;
}

void Specific_Activity::Try_Add_Label_New() {
    // Looked up in the profile and not taken from Info_Activity_Save_, because the tile calls this
    // in the first gate, before that field is set for this activity. Having no save counts as new.
    const auto save = Database_Profile_->Get_Activity_Save_ViaID(Info_Activity_->int_ID);
    Set_Label_New(Info_Activity_->bln_Label_Has_New && !(save && save->bln_Has_Introduction));
}

void Specific_Activity::Try_Remove_Label_New() {
    // Must come before the next line, which resets _bln_Is_New. A second tap therefore stores
    // false.
    _bln_Had_Label_New = _bln_Is_New;
    Set_Label_New(false);
}

void Specific_Activity::Remove_Label_New_ViaHasIntroduction() {
    if (Get_Is_Activity_Legit()) {
        Set_Label_New(false);
    }
}

void Specific_Activity::Set_Label_New(bool is_new) {
    _bln_Is_New = is_new;
    if (is_new) {
        Specific_Label_New_->Enable_Initiate(Database_Label_->Get_Info_ViaName("Activity_Label_New"),
                                             Info_Activity_->bln_Use_Dark_Mode);
    }
    // The label has the last word: it stays hidden if it isn't legit, even for a new activity.
    Specific_Label_New_->Set_Active(is_new && Specific_Label_New_->Get_Is_Legit());
}

bool Specific_Activity::Get_Is_Type_Activity(std::string_view type) const {
    return engine::Same_Lowered(Info_Activity_->str_Type_Activity, type);
}

std::string Specific_Activity::Get_Section_Name() const {
    return Is_Present(Info_Section_) ? Info_Section_->str_Mixpanel_Name : "NA";
}

std::string Specific_Activity::Get_Screen_Name() const {
    return Specific_Section_ ? Specific_Section_->Get_Screen_Name() : "NA";
}

} // namespace settee
