/*
 * Runs the screen after a finished pack as a small state machine: Closed, Rating, in one variant
 * Freeform, then Fading and back to Closed. Try_Game_Finished stores the activity and its seconds
 * and opens the canvas; from there clicks pass through Try_Canvas_Click, which hands them to the
 * current step. A rating goes to the profile, the analytics and the review prompt at once, whereas
 * typed words are only read when the couple submits, skips or closes. Each way out ends in
 * Start_Fade, and Update then closes the canvas and calls the finish step.
 */
#include "play/pack/master_pack_finished.h"

#include "analytics/master_fb.h"
#include "analytics/master_mixpanel.h"
#include "engage/names/master_portfolio.h"
#include "engage/rating/master_rateus.h"
#include "frame/screens/master_canvas.h"
#include "frame/texts/master_loc.h"
#include "home/section/master_section.h"
#include "play/sentiment.h"
#include "progress/achievement/master_achievement.h"
#include "records/info_activity.h"
#include "records/info_activity_feedback_save.h"
#include "stores/database_threshold.h"
#include "stores/profile/database_profile.h"

namespace settee {
namespace {

constexpr std::string_view canvas = "Canvas_Pack_Finished";

} // namespace

void Master_Pack_Finished::Start() {
    _obj_Close_AB_Finish_Flow.Set_Active(_finish_step.Get_Is_AB_Finish_Flow_Applicable());
    _flt_Feedback_Minimal_Count_For_Valid = Database_Threshold_->Get_Value(
        "Threshold_Master_Pack_Finished_InputField_Character_Count_Min", _flt_Feedback_Minimal_Count_For_Valid);
    // The texts are filled in with Format, so a change of language has to build them again. Before
    // the first pack there is no activity, and Update_Visual would dereference null.
    Listen(Master_Loc_->On_Language_Changed(), [this] {
        if (Is_Present(_activity.info)) {
            Update_Visual();
        }
    });
}

void Master_Pack_Finished::Try_Game_Finished_ViaActivity(const Specific_Activity* item, float seconds) {
    Try_Game_Finished(Played_Activity::From(item, *Master_Section_), seconds);
}

void Master_Pack_Finished::Try_Game_Finished(Played_Activity activity, float seconds) {
    if (!activity.info) {
        return;
    }
    _activity = std::move(activity);
    _flt_Duration_To_Finish_Pack = seconds;
    // Clears the last pack's answer. Close tells an unrated screen from a rated one by the empty
    // sentiment, so an old rating would send the wrong event.
    _rating = {};
    Update_Visual();
    Show_Step(Step::Rating);
    _icons->Set_Animation_Remind();
    CanvasGroup_Standard_.Set_Opacity(1);
    _tmp_InputField_Feedback.Set_Text("");
    Specific_Scrollbar_Visible_Misc_->Try_Force_Adjust_Visibility();
    Trigger_Achievements();

    Master_Mixpanel_->Record_Event_Pack_Finish_Rating_Open(_activity.pack, seconds);
    Master_Mixpanel_->Timer_Start_Event_Pack_Rating();
    Master_Canvas_->Canvas_Open_ViaName(canvas);
    Animator_.Play("Start");
    Specific_UI_Shape_Generator_Behind_->Clear_Old();
    Specific_UI_Shape_Generator_Front_->Clear_Old();
    Generate_Shape();
}

void Master_Pack_Finished::Update_Visual() {
    const Master_Loc& texts = *Master_Loc_;
    const Info_Activity& info = *_activity.info;
    _colors.Update_Visual(info);
    // The greeting needs both names; with fewer than two the text stays as it was.
    if (const auto names = Master_Portfolio_->Get_List_String(); names.size() >= 2) {
        _tmp_Personalized_Text.Set_Text(texts.Format("Pack-Finished_Personalized"_loc, {names[0], names[1]}));
    }
    _tmp_Rating_Description.Set_Text(texts.Format("Pack-Finished_Description_Feedback_Rating"_loc,
                                                  {engine::Lower(texts.Get_Value(info.str_Type_Name_Loc))}));
    _tmp_Freeform_Description.Set_Text(
        texts.Format("Pack-Finished_Description_Feedback_Freeform"_loc, {texts.Get_Value(info.str_Name_Loc)}));
}

void Master_Pack_Finished::Trigger_Achievements() {
    Master_Achievement_->Try_Trigger_Achievement("Pack_Finish");
    if (engine::Same_Name(_activity.pack.Pack_Type, "Game")) {
        Master_Achievement_->Try_Trigger_Achievement("Pack_Type_Game_Finish");
    } else if (engine::Same_Name(_activity.pack.Pack_Type, "Exercise")) {
        Master_Achievement_->Try_Trigger_Achievement("Pack_Type_Exercise_Finish");
    }
    Master_Achievement_->Try_Trigger_Achievement_ViaSectionName(_activity.pack.Pack_Origin_Section_Name);
}

void Master_Pack_Finished::Generate_Shape() {
    Specific_UI_Shape_Generator_Behind_->Generate_Shape(int_Shape_Count);
    Specific_UI_Shape_Generator_Front_->Generate_Shape(int_Shape_Count);
}

// Shows the panel of the given step and hides the other. Fading and Closed are set on _step
// directly instead, so the last panel stays visible while the screen fades.
void Master_Pack_Finished::Show_Step(Step step) {
    _step = step;
    _tmp_Rating_Description.Set_Active(step == Step::Rating);
    _tmp_Freeform_Description.Set_Active(step == Step::Freeform);
    Master_Canvas_->Reset_Blocker();
}

// Once the fade has begun nothing counts, not even an icon that finishes playing.
void Master_Pack_Finished::Try_Canvas_Click(std::string_view command) {
    if (Master_Canvas_->Get_Is_Blocked() || _step == Step::Closed || _step == Step::Fading) {
        return;
    }
    if (command == "Close") {
        Close();
    } else if (command == "Generate_Shape") {
        Generate_Shape();
    } else if (_step == Step::Rating) {
        Try_Click_Rating(command);
    } else {
        Try_Click_Freeform(command);
    }
}

bool Master_Pack_Finished::Get_Is_Taking_Rating() const {
    return _step == Step::Rating && !Master_Canvas_->Get_Is_Blocked();
}

void Master_Pack_Finished::Try_Click_Rating(std::string_view command) {
    // An icon sends two commands: Start, which saves the rating at once, and Finish when it has
    // played to its end, which moves on to the next step.
    if (command == "Feedback_Positive_Start") {
        Save_Rating(sentiment::Liked());
    } else if (command == "Feedback_Negative_Start") {
        Save_Rating(sentiment::Disliked());
    } else if (command == "Feedback_Positive_Finish" || command == "Feedback_Negative_Finish") {
        // A couple that is about to be asked for a review is not asked for a few words as well.
        if (_finish_step.Get_Is_AB_Finish_Flow_Applicable() && !Master_RateUs_->Get_Passed_Criteria()) {
            Show_Step(Step::Freeform);
        } else {
            Start_Fade();
        }
    }
}

void Master_Pack_Finished::Save_Rating(const analytics::Rating& rating) {
    _rating = rating;
    // The sign of the numeric sentiment decides the chosen icon and whether a like is recorded:
    // above zero is a like, zero or less is not.
    _icons->Set_Chosen(rating.Sentiment_Numeric > 0);
    Database_Profile_->Try_Save_Activity_Feedback_Save(Make<Info_Activity_Feedback_Save>(
        {.int_ActivityID = _activity.info->int_ID, .flt_Numeric_Sentiment = rating.Sentiment_Numeric}));
    Master_Mixpanel_->Record_Event_Pack_Rating(_activity.pack, rating, _flt_Duration_To_Finish_Pack);
    if (rating.Sentiment_Numeric > 0) {
        Master_FB_->Record_FB_Event_Pack_Liked();
    }
    Master_RateUs_->Set_Pack_Rating_Sentiment(rating.Sentiment);
    Master_RateUs_->Update_Mixpanel_Rating_Score();
}

void Master_Pack_Finished::Try_Click_Freeform(std::string_view command) {
    if (command == "Feedback_Freeform_Submit") {
        Record_Feedback("Submit");
        Start_Fade();
    } else if (command == "Feedback_Freeform_Skip") {
        // Skipping still records text that is long enough, marked with its source; shorter text is
        // dropped. Submit records either and leaves it to Quality to tell them apart.
        if (Get_Is_Feedback_Valid()) {
            Record_Feedback("Skip");
        }
        Master_Mixpanel_->Record_Event_Pack_Finish_Skip(_activity.pack, _flt_Duration_To_Finish_Pack);
        Start_Fade();
    }
}

// Counts UTF-16 units, not bytes or visible characters. With the minimum at 5, "hello" passes and
// "nice" does not, while an emoji outside the basic plane counts as 2.
bool Master_Pack_Finished::Get_Is_Feedback_Valid() const {
    const int length = engine::Utf16_Length(_tmp_InputField_Feedback.Get_Text());
    return static_cast<float>(length) >= _flt_Feedback_Minimal_Count_For_Valid;
}

void Master_Pack_Finished::Record_Feedback(std::string source) {
    const analytics::Pack_Feedback feedback{.Source = std::move(source),
                                            .Quality = Get_Is_Feedback_Valid() ? "Valid" : "Invalid",
                                            .Description = _tmp_InputField_Feedback.Get_Text()};
    Master_Mixpanel_->Record_Event_Pack_Feedback(_activity.pack, _rating, feedback, _flt_Duration_To_Finish_Pack);
}

void Master_Pack_Finished::Close() {
    // In the rating step the input is still empty from the opening, so with a minimum above zero
    // only words typed in the freeform step are recorded here.
    if (Get_Is_Feedback_Valid()) {
        Record_Feedback("Close");
    }
    if (_rating.Sentiment.empty()) {
        Master_Mixpanel_->Record_Event_Pack_Finish_Rating_Close(_activity.pack, _flt_Duration_To_Finish_Pack);
    } else {
        Master_Mixpanel_->Record_Event_Pack_Finish_Feedback_Close(_activity.pack, _flt_Duration_To_Finish_Pack);
    }
    Start_Fade();
}

void Master_Pack_Finished::Start_Fade() {
    Master_Mixpanel_->Force_Record();
    _step = Step::Fading;
    _flt_Duration_Fade_Current = 0;
}

void Master_Pack_Finished::Update(float frame_time) {
    if (_step != Step::Fading) {
        return;
    }
    _flt_Duration_Fade_Current += frame_time;
    // Falls in a straight line from 1 over 0.5 seconds: after 0.25 seconds the opacity is 1 - 0.25
    // / 0.5 = 0.5.
    CanvasGroup_Standard_.Set_Opacity(1 - _flt_Duration_Fade_Current / flt_Duration_Fade_Max);
    if (_flt_Duration_Fade_Current >= flt_Duration_Fade_Max) {
        // Leaves Fading first, so the next frame does not close the canvas and call the finish
        // step a second time.
        _step = Step::Closed;
        Master_Canvas_->Canvas_Close_ViaName(canvas);
        _tmp_InputField_Feedback.Set_Text("");
        _finish_step.Try_Open_Dependencies(_activity.info);
    }
}

} // namespace settee
