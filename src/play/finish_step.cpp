/*
 * Chooses one screen after a play, in a fixed order: the goal explanation if it is still needed,
 * then the finish flow's goal progress, then the progress summary.
 */
#include "play/finish_step.h"

#include "progress/goal/master_goal.h"
#include "progress/summary/master_progress_summary.h"
#include "records/info_activity.h"
#include "stores/database_ab_setup.h"

namespace settee {

// The name is copied into a string, and only the goal explanation is given it.
Finish_Step::Finish_Step(const engine::Component* owner, std::string_view from_screen)
    : Database_AB_Setup_(owner), Master_Goal_(owner), Master_Progress_Summary_(owner), str_FromScreen(from_screen) {}

bool Finish_Step::Get_Is_AB_Finish_Flow_Applicable() const {
    return Database_AB_Setup_->Is_On("AB_Finish_Flow");
}

void Finish_Step::Try_Open_Dependencies(const Shared<Info_Activity>& activity) const {
    if (!Is_Present(activity)) {
        return;
    }
    if (Master_Goal_->Get_Is_Needed_Explanation()) {
        Master_Goal_->Try_Open_Goal_Explanation_ViaInfoActivity(activity, str_FromScreen);
    } else if (Get_Is_AB_Finish_Flow_Applicable()) {
        // With this flow on, no progress means that no screen opens: the summary below is for the
        // flow being off.
        Try_Open_Goal_AB_Finish_Flow(activity);
    } else {
        Master_Progress_Summary_->Open_Canvas(activity);
    }
}

void Finish_Step::Try_Open_Goal_AB_Finish_Flow(const Shared<Info_Activity>& activity) const {
    if (Master_Goal_->Get_Has_Progression_Made()) {
        Master_Goal_->Try_Open_Goal_Progress_ViaInfoActivity(activity);
    }
}

} // namespace settee
