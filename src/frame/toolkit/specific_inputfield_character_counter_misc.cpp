/*
 * Shows the number of characters left in the watched field, and hides it until little is left.
 * Both thresholds are read once at the start, before the first visibility check uses them; after
 * that, each change of the text runs the check again.
 */
#include "frame/toolkit/specific_inputfield_character_counter_misc.h"

#include "engine/text.h"
#include "stores/database_threshold.h"

namespace settee {

void Specific_Inputfield_Character_Counter_Misc::Start() {
    Try_Adjust_Threshold();
    Try_Adjust_Visibility();
    Listen(_field.On_Value_Changed, [this] { Try_Adjust_Visibility(); });
}

void Specific_Inputfield_Character_Counter_Misc::Try_Adjust_Threshold() {
    _flt_Character_Counter_Threshold_Percent = Database_Threshold_->Get_Value(
        "Threshold_Specific_Inputfield_Character_Counter_Misc_Percent", _flt_Character_Counter_Threshold_Percent);
    _flt_Character_Counter_Threshold_Actual = Database_Threshold_->Get_Value(
        "Threshold_Specific_Inputfield_Character_Counter_Misc_Actual", _flt_Character_Counter_Threshold_Actual);
}

void Specific_Inputfield_Character_Counter_Misc::Try_Adjust_Visibility() {
    const auto limit = static_cast<float>(_field.Get_Limit());
    // Counts UTF-16 units, so an emoji outside the basic plane takes two.
    const float remaining = limit - static_cast<float>(engine::Utf16_Length(_field.Get_Text()));
    _tmp_Character_Counter.Set_Text(engine::Number(remaining));
    // Either threshold is enough. With the defaults, a limit of 100 shows the counter from 10 left
    // (a tenth), a limit of 20 from 5 left. Testing the limit first keeps a field without one
    // hidden and avoids dividing by zero.
    _tmp_Character_Counter.Set_Active(limit > 0 && (remaining / limit <= _flt_Character_Counter_Threshold_Percent ||
                                                    remaining <= _flt_Character_Counter_Threshold_Actual));
}

} // namespace settee
