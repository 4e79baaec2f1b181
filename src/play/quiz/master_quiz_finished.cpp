/*
 * Shows the result of a take and leads on from it, either by closing or by starting the quiz
 * again. The opening method looks up and checks the records before it stores them, and the other
 * methods use them without null checks. Events are recorded before the screen is left, because
 * leaving resets their timers.
 */
#include "play/quiz/master_quiz_finished.h"

#include "analytics/master_mixpanel.h"
#include "engage/names/master_portfolio.h"
#include "frame/texts/master_loc.h"
#include "home/section/master_section.h"
#include "play/quiz/master_quiz.h"
#include "play/quiz/master_quiz_play.h"
#include "progress/achievement/master_achievement.h"
#include "progress/achievement/triggers.h"
#include "stores/database_activity.h"
#include "stores/database_gamesprite.h"
#include "stores/database_quiz_feedback.h"
#include "stores/profile/database_profile.h"

namespace settee {

Master_Quiz_Finished::Master_Quiz_Finished(engine::World& world)
    : Result_Screen(world, "Canvas_Quiz_Finished", "Quiz-Finished") {}

void Master_Quiz_Finished::Try_Quiz_Finished_ViaQuizSave(const Shared<Info_Quiz_Save>& take, bool with_loading) {
    if (!take) {
        return;
    }
    const auto feedback = Database_Quiz_Feedback_->Get_Info_ViaID(take->int_Quiz_Feedback_ID);
    const auto quiz = Database_Activity_->Get_Info_ViaID(take->int_Activity_ID_Quiz);
    // The checks come before the first assignment, so a refused take leaves the stored records as
    // they were.
    if (!Is_Usable(feedback) || !Is_Present(quiz) || !Database_Profile_->Get_Exists_Activity_Save_ViaID(quiz->int_ID)) {
        return;
    }
    Info_Quiz_Save_ = take;
    Info_Quiz_Feedback_ = feedback;
    Info_Activity_ = quiz;
    // Master_Quiz_Play books the completion before it opens this screen, so the first take gives 1
    // here.
    _int_Quiz_Take_Count = Master_Quiz_->Get_Quiz_Take_Count(*quiz);
    _colors.Update_Visual(*quiz);
    Image_Illustration_.Set_Sprite(Database_GameSprite_->Get_Sprite_ViaName(quiz->str_Illustration_Sprite_Name));

    // Both conditions matter. The play passes true for a take just finished, while a quiz taken
    // once still has a count of 1 when its result is opened without loading, and that must not
    // count as a new completion.
    if (with_loading && _int_Quiz_Take_Count == 1) {
        Trigger_Achievements_First_Completion();
    }
    Master_Mixpanel_->Record_Event_Quiz_Finish_Open(Describe_Take(), Describe_Feedback());
    Master_Mixpanel_->Timer_Start_Event_Quiz_Finish_Close();
    Master_Mixpanel_->Timer_Start_Event_Quiz_Finish_Retake();
    Open_Canvas(with_loading);
}

void Master_Quiz_Finished::Trigger_Achievements_First_Completion() {
    Master_Achievement_->Try_Trigger_Achievement(trigger::Pack_Finish);
    if (engine::Same_Name(Info_Activity_->str_Mixpanel_Type_Name, Master_Quiz::str_Activity_Type_Quiz)) {
        Master_Achievement_->Try_Trigger_Achievement(trigger::Pack_Type_Quiz_Finish);
    }
    // The section is looked up from the quiz's ID, so the achievement does not depend on where the
    // quiz was opened.
    Master_Achievement_->Try_Trigger_Achievement_ViaSectionName(
        Master_Section_->Get_SectionName_ViaActivityID(Info_Activity_->int_ID));
}

void Master_Quiz_Finished::Update_Visual() {
    // The name comes from the partner ID kept in the take itself.
    const std::string name = Master_Portfolio_->Get_Portfolio_Name_ViaID(Info_Quiz_Save_->int_Portfolio_ID);
    _tmp_Whose.Set_Text(Master_Loc_->Format("Quiz-Finished_Whose"_loc, {name}));
    _tmp_Header.Set_Text(Master_Loc_->Get_Value(Info_Quiz_Feedback_->str_Header_Loc));
    _tmp_Description.Set_Text(Master_Loc_->Get_Value(Info_Quiz_Feedback_->str_Description_Loc));
    _tmp_Retake.Set_Text(
        Master_Loc_->Format("Quiz-Finished_Retake"_loc, {Master_Loc_->Get_Value("Activity_Type_Quiz"_loc)}));
}

void Master_Quiz_Finished::Try_Canvas_Click(std::string_view command) {
    if (!Get_Takes_Commands()) {
        return;
    }
    if (command == "Close") {
        Master_Mixpanel_->Record_Event_Quiz_Finish_Close(Describe_Take(), Describe_Feedback());
        // Leave comes after the event and before the next step: it resets the quiz finish timers
        // and closes this canvas before anything else opens.
        Leave();
        Try_Open_Dependencies(Info_Activity_);
    } else if (command == "Retake") {
        Master_Mixpanel_->Record_Event_Quiz_Finish_Retake(Describe_Take(), Describe_Feedback());
        Leave();
        // The quiz starts over with a new, empty take; the one shown here is not changed by it.
        Master_Quiz_Play_->Try_Quiz_Play_ViaInfoActivity(Info_Activity_);
    }
}

void Master_Quiz_Finished::Leave() {
    Master_Mixpanel_->Force_Record();
    Master_Mixpanel_->Timer_Reset_Event_Quiz_Finish();
    Close_Canvas();
}

// The count includes the take shown, unlike in the play, where it is read before the completion is
// booked.
analytics::Quiz_Take Master_Quiz_Finished::Describe_Take() const {
    return {Info_Activity_->int_ID, Info_Activity_->str_Mixpanel_Name, Master_Quiz::int_Portfolio_ID,
            _int_Quiz_Take_Count};
}

analytics::Quiz_Feedback Master_Quiz_Finished::Describe_Feedback() const {
    return {Info_Quiz_Feedback_->int_ID, Info_Quiz_Feedback_->str_Mixpanel_Category};
}

} // namespace settee
