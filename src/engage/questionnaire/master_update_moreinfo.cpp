/*
 * Shows one question in a widget, restores the profile's answer in it and writes the pick back on
 * Save. Opening looks the question up, builds the widget and starts the event timers; the two
 * commands then end in Close_Canvas, which clears the holder. The widget is therefore asked for
 * its selection, and told to save, before the screen closes. The question itself stays in its
 * member after closing, and the toast still reads it then.
 */
#include "engage/questionnaire/master_update_moreinfo.h"

#include "analytics/master_mixpanel.h"
#include "engage/questionnaire/specific_moreinfo.h"
#include "frame/screens/master_canvas.h"
#include "frame/texts/master_loc.h"
#include "frame/toast/master_toast.h"
#include "stores/database_moreinfo.h"
#include "stores/database_template.h"
#include "stores/profile/database_profile.h"

namespace settee {

void Master_Update_MoreInfo::Open_Canvas_ViaQuestionName(std::string_view question_name) {
    if (question_name.empty()) {
        return;
    }
    // The question is looked up before anything else, as the widget, the event's name and later
    // the toast are all taken from this member.
    Info_MoreInfo_ = Database_MoreInfo_->Get_Info_ViaQuestion_Name(question_name);
    Try_Generate();
    Master_Mixpanel_->Record_Event_Update_MoreInfo_Open(Get_Question_Name());
    Master_Mixpanel_->Timer_Start_Event_Update_MoreInfo_Close();
    Master_Mixpanel_->Timer_Start_Event_Update_MoreInfo_Save();
    Master_Canvas_->Reset_Blocker();
    Master_Canvas_->Canvas_Open_ViaName("Canvas_Update_MoreInfo");
}

// The holder is cleared before the check, so an unusable question leaves no widget of the one
// before it. Get_Widget then returns null, and Save or Close goes through without an answer being
// saved or compared.
void Master_Update_MoreInfo::Try_Generate() {
    Transform_Holder_.Clear();
    if (!Is_Usable(Info_MoreInfo_)) {
        return;
    }
    const auto* blueprint =
        Database_Template_->Get_Template(Specific_MoreInfo::Get_Template_ViaMoreInfoType(Info_MoreInfo_->str_Type));
    if (const auto widget = Transform_Holder_.Instantiate<Specific_MoreInfo>(blueprint)) {
        // The saved answer can be selected only after Enable_Initiate, which gives the widget its
        // question and the options that the answer is matched with. No selection callback is
        // passed, since this screen reads the selection only when Save is tapped.
        widget->Enable_Initiate(Info_MoreInfo_);
        widget->Try_Update_Options_Default_Selections();
    }
}

std::shared_ptr<Specific_MoreInfo> Master_Update_MoreInfo::Get_Widget() const {
    const auto widgets = Transform_Holder_.Get_Items<Specific_MoreInfo>();
    return widgets.empty() ? nullptr : widgets.front();
}

std::string Master_Update_MoreInfo::Get_Question_Name() const {
    return Is_Present(Info_MoreInfo_) ? Info_MoreInfo_->str_Question_Name : "NA";
}

void Master_Update_MoreInfo::Try_Canvas_Click(std::string_view command) {
    if (Master_Canvas_->Get_Is_Blocked()) {
        return;
    }
    if (command == "Close") {
        Try_Record_Mixpanel_Save(false);
        Master_Mixpanel_->Record_Event_Update_MoreInfo_Close(Get_Question_Name());
        Close_Canvas();
    } else if (command == "Save") {
        Try_Interaction_Save();
    }
}

void Master_Update_MoreInfo::Try_Interaction_Save() {
    // The event compares with the old answer, so it comes before the save.
    Try_Record_Mixpanel_Save(true);
    if (const auto widget = Get_Widget()) {
        widget->Try_Save(true);
    }
    // Closing clears the holder, so this has to follow Try_Save.
    Close_Canvas();
    Master_Toast_->Try_Add_Toast(
        {}, Is_Usable(Info_MoreInfo_) ? Master_Loc_->Get_Value(Info_MoreInfo_->str_Toast_Save_Loc) : std::string());
}

// `has_changed` tells Save from Close, whatever was picked.
void Master_Update_MoreInfo::Try_Record_Mixpanel_Save(bool has_changed) {
    const auto widget = Get_Widget();
    if (!widget) {
        return;
    }
    analytics::MoreInfo_Change change;
    change.MoreInfo_Name = Get_Question_Name();
    change.Has_Changed = has_changed;
    if (const auto old = Database_Profile_->Get_MoreInfo_Save_viaQuestionName(change.MoreInfo_Name); Is_Present(old)) {
        change.Options_Old = old->lststr_Option_Name;
    }
    if (has_changed) {
        change.Options_New = widget->Get_Option_Selected();
    }
    change.Options_Old_uCount = static_cast<int>(change.Options_Old.size());
    change.Options_New_uCount = static_cast<int>(change.Options_New.size());
    change.Options_Difference_Count = change.Options_New_uCount - change.Options_Old_uCount;
    // Counts the picks that the old answer lacked. With A and B before and B, C and D now, the
    // counts are 2 and 3, the difference is 1 and this comes to 2.
    for (const auto& name : change.Options_New) {
        change.Options_Added_New_uCount += std::ranges::count(change.Options_Old, name) == 0 ? 1 : 0;
    }
    Master_Mixpanel_->Record_Event_Update_MoreInfo_Save(change);
}

void Master_Update_MoreInfo::Close_Canvas() {
    Master_Canvas_->Canvas_Close_ViaName("Canvas_Update_MoreInfo");
    // Save records no close event, so the timer started on opening is stopped here for both ways
    // out.
    Master_Mixpanel_->Timer_Stop_Event_Update_MoreInfo_Close();
    Transform_Holder_.Clear();
}

} // namespace settee
