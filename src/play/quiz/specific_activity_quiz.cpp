/*
 * Decides where the tile of a quiz leads and how its bar is drawn, both from the activity's save.
 * A single completed take is enough to count as completed, and a tile without a save counts as
 * neither begun nor completed.
 */
#include "play/quiz/specific_activity_quiz.h"

#include "play/pack/master_pack_introduction.h"
#include "play/quiz/master_quiz.h"
#include "play/quiz/master_quiz_finished.h"
#include "stores/profile/database_profile.h"

namespace settee {

Specific_Activity_Quiz::Specific_Activity_Quiz(engine::World& world)
    : Specific_Activity_Tile(world, Master_Quiz::str_Activity_Type_Quiz) {}

void Specific_Activity_Quiz::Open_Activity() {
    if (Get_Is_Completed()) {
        Master_Quiz_Finished_->Try_Quiz_Finished_ViaQuizSave(
            Database_Profile_->Get_Save_Quiz_ViaActivityIDQuiz(Info_Activity_->int_ID), false);
    } else if (Info_Activity_Save_ && Master_Pack_Introduction_->Get_Is_Applicable(Info_Activity_)) {
        // Without a save, or when the introduction does not apply to the activity, opening the
        // tile does nothing.
        Master_Pack_Introduction_->Try_Game_Introduction_ViaSpecificActivity(this);
    }
}

void Specific_Activity_Quiz::Update_Fill_Progression_Bar() {
    const bool is_begun = Info_Activity_Save_ && Info_Activity_Save_->int_Last_Known_Index != 0;
    _obj_Progression_Bar.Set_Active(is_begun || Get_Is_Completed());
    // There is no partial fill: a quiz that is begun but not completed shows an empty bar.
    _obj_Progression_Bar.Set_Fill(Get_Is_Completed() ? 1 : 0);
}

bool Specific_Activity_Quiz::Get_Is_Completed() const {
    return Info_Activity_Save_ && !Info_Activity_Save_->lstint_Completed_Applicable_ID.empty();
}

} // namespace settee
