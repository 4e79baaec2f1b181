/*
 * Takes a rating in two stages: a start command saves it and marks the chosen icon, and the
 * matching finish command throws confetti and sets off the fade. From then on Update lowers the
 * opacity by the time passed, and at the end asks the daily screen to close.
 */
#include "play/daily/daily_feedback.h"

#include "frame/texts/master_loc.h"
#include "play/daily/master_daily_play.h"
#include "play/sentiment.h"

namespace settee {

void Daily_Feedback::Start() {
    Listen(Master_Loc_->On_Language_Changed(), [this] { Update_Visual(); });
    Update_Visual();
    _icons->Set_Animation_Remind();
}

void Daily_Feedback::Update_Visual() {
    _tmp_Feedback_Daily.Set_Text(
        Master_Loc_->Format("Activity_Daily_Description_LikeThis"_loc, {Master_Loc_->Get_Value(_str_Type_Loc)}));
}

void Daily_Feedback::Try_Canvas_Click(std::string_view command) {
    if (command == "Feedback_Positive_Start") {
        // The rating is saved now and not after the fade, so that it is there when
        // Try_Close_Canvas counts the rated questions.
        Master_Daily_Play_->Try_Save_Activity_Feedback(sentiment::Liked());
        _icons->Set_Chosen(true);
    } else if (command == "Feedback_Negative_Start") {
        Master_Daily_Play_->Try_Save_Activity_Feedback(sentiment::Disliked());
        _icons->Set_Chosen(false);
    } else if (command == "Feedback_Positive_Finish") {
        Start_Fade(int_Shapes_Positive);
    } else if (command == "Feedback_Negative_Finish") {
        Start_Fade(int_Shapes_Negative);
    }
}

void Daily_Feedback::Start_Fade(int shapes) {
    _bln_Is_Feedback_Fading_Daily = true;
    _confetti->Generate_Shape(shapes);
}

void Daily_Feedback::Update(float frame_time) {
    if (!_bln_Is_Feedback_Fading_Daily) {
        return;
    }
    _flt_Feedback_Fade_Duration_Current_Daily += frame_time;
    // After 0.5 of the 2 seconds the share is 0.25 and the opacity 0.75. The last frame can carry
    // the share past 1.
    const float share = _flt_Feedback_Fade_Duration_Current_Daily / flt_Feedback_Fade_Duration_Max_Daily;
    CanvasGroup_Feedback_Daily_.Set_Opacity(1 - share);
    // This has to stay the last step, with no member used after the call.
    if (share >= 1) {
        // This destroys the card, and with it this component.
        Master_Daily_Play_->Try_Close_Canvas();
    }
}

} // namespace settee
