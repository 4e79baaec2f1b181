/*
 * Carries a result screen from opening to closing. Open_Canvas either shows the result at once or
 * starts the loading panel, which Update fills frame by frame until Show_Result takes its place.
 * The active loading panel is what keeps Update counting.
 */
#include "play/scale/result_screen.h"

#include "engine/random.h"
#include "frame/screens/master_canvas.h"
#include "frame/texts/master_loc.h"

namespace settee {

void Result_Screen::Start() {
    Listen(Master_Loc_->On_Language_Changed(), [this] {
        // During loading there is nothing to refill, since Show_Result fills the panel in the
        // language of that moment.
        if (_result.Is_Active()) {
            Show_Result();
        }
    });
}

void Result_Screen::Open_Canvas(bool with_loading) {
    _bln_With_Loading = with_loading;
    if (with_loading) {
        _flt_Progression_Bar_Time_Current = 0;
        _flt_Progression_Bar_Duration =
            Get_Random().Between(flt_Progression_Bar_Time_Min, flt_Progression_Bar_Time_Max);
        _loading.Set_Fill(0);
        _loading.Set_Active(true);
        _result.Set_Active(false);
    } else {
        Show_Result();
    }
    Master_Canvas_->Reset_Blocker();
    Master_Canvas_->Canvas_Open_ViaName(_canvas);
}

void Result_Screen::Update(float frame_time) {
    if (!_loading.Is_Active()) {
        return;
    }
    _flt_Progression_Bar_Time_Current += frame_time;
    _loading.Set_Fill(_flt_Progression_Bar_Time_Current / _flt_Progression_Bar_Duration);
    // The last frame may overshoot: with a duration of 4, a step from 3.99 to 4.01 ends the wait.
    if (_flt_Progression_Bar_Time_Current >= _flt_Progression_Bar_Duration) {
        Show_Result();
    }
}

void Result_Screen::Show_Result() {
    // Filled before it is made active, so that the panel does not come up with the previous
    // result.
    Update_Visual();
    _result.Scroll_To_Top();
    _result.Set_Active(true);
    _loading.Set_Active(false);
}

void Result_Screen::Close_Canvas() {
    // This also stops Update, so a result closed during the wait does not appear afterwards.
    _loading.Set_Active(false);
    _result.Set_Active(false);
    Master_Canvas_->Canvas_Close_ViaName(_canvas);
}

void Result_Screen::Try_Open_Dependencies(const Shared<Info_Activity>& activity) const {
    // Closing leaves the flag as the last opening set it, so this can still be called after
    // Close_Canvas.
    if (_bln_With_Loading) {
        _finish_step.Try_Open_Dependencies(activity);
    }
}

bool Result_Screen::Get_Takes_Commands() const {
    return !Master_Canvas_->Get_Is_Blocked() && Master_Canvas_->Get_Is_Canvas_Open_ViaName(_canvas);
}

} // namespace settee
