/*
 * Collects a free text and hands it to analytics along with the place the screen was opened from.
 * Opening clears and enables the field and starts the event's timer. Closing and submitting both
 * record the text before Close_Canvas, because that call empties the field; only submitting adds a
 * toast.
 */
#include "engage/outside/master_feedback.h"

#include "analytics/master_mixpanel.h"
#include "frame/screens/master_canvas.h"
#include "frame/texts/master_loc.h"
#include "frame/toast/master_toast.h"

namespace settee {

void Master_Feedback::Open_Canvas(std::string_view from_location) {
    // Copied into a string because the view may not outlive this call, while the place is needed
    // again when the text is recorded.
    _str_FromLocation = from_location;
    Reset_Input(true);
    Master_Mixpanel_->Record_Event_Feedback_Open(_str_FromLocation);
    Master_Mixpanel_->Timer_Start_Event_Feedback_Application();
    Master_Canvas_->Reset_Blocker();
    Master_Canvas_->Canvas_Open_ViaName("Canvas_Feedback");
}

void Master_Feedback::Try_Canvas_Click(std::string_view command) {
    if (Master_Canvas_->Get_Is_Blocked()) {
        return;
    }
    if (command == "Close") {
        Try_Mixpanel_Record("Close");
        Close_Canvas();
    } else if (command == "Feedback_Freeform_Submit") {
        Try_Mixpanel_Record("Submit");
        Close_Canvas();
        Master_Toast_->Try_Add_Toast({}, Master_Loc_->Get_Value("Feedback_Toast"_loc));
    }
}

void Master_Feedback::Try_Mixpanel_Record(std::string_view trigger) {
    const auto& text = _tmp_InputField_Feedback.Get_Text();
    // Counts UTF-16 units, not bytes: "Nice" has 4 and is Invalid, "Great" has 5 and is Valid, and
    // a character outside the basic plane counts as two.
    const bool is_valid = engine::Utf16_Length(text) >= int_Feedback_Minimal_Count_For_Valid;
    Master_Mixpanel_->Record_Event_Feedback_Application({.Trigger = std::string(trigger),
                                                         .Quality = is_valid ? "Valid" : "Invalid",
                                                         .Description = text,
                                                         .From_Location = _str_FromLocation});
}

void Master_Feedback::Reset_Input(bool is_in_use) {
    _tmp_InputField_Feedback.Set_Text({});
    Specific_Scrollbar_Visible_Misc_->Try_Force_Adjust_Visibility();
    Specific_Inputfield_Raise_->Set_Enable_Inputfield(is_in_use);
}

void Master_Feedback::Close_Canvas() {
    Reset_Input(false);
    Master_Canvas_->Canvas_Close_ViaName("Canvas_Feedback");
}

} // namespace settee
