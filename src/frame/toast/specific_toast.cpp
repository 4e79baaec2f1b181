/*
 * Fills a toast with its texts and adds up frame times until the lifetime is reached, when the
 * toast destroys itself; the command "Close" does the same at once.
 */
#include "frame/toast/specific_toast.h"

namespace settee {

void Specific_Toast::Enable_Initiate(std::string_view header, std::string_view message, std::optional<float> lifetime,
                                     bool has_confetti) {
    _tmp_Header.Set_Active(!header.empty());
    _tmp_Header.Set_Text(header);
    _tmp_Description.Set_Text(message);
    _flt_Duration_Max = lifetime;
    if (has_confetti) {
        Specific_UI_Shape_Generator_->Generate_Shape(100);
    }
}

void Specific_Toast::Update(float frame_time) {
    _flt_Duration_Current += frame_time;
    // Without a lifetime the first test fails, so the time is still counted but never ends the
    // toast.
    if (_flt_Duration_Max && _flt_Duration_Current >= *_flt_Duration_Max) {
        Destroy();
    }
}

void Specific_Toast::Try_Canvas_Click(std::string_view command) {
    if (command == "Close") {
        Destroy();
    }
}

} // namespace settee
