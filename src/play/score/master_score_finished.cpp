/*
 * Shows one finished save on a result canvas and reports its opening and closing to analytics.
 * Try_Score_Finished_ViaScoreSave sets the save and its score first; drawing and the Describe
 * methods read those two fields unchecked, so they may run only after it has accepted a save.
 * Feedback is looked up through Master_Score_ from the ids stored in the save, both for the three
 * holders and for the events.
 */
#include "play/score/master_score_finished.h"

#include "analytics/master_mixpanel.h"
#include "engine/text.h"
#include "frame/clock/master_timer.h"
#include "play/score/feedback_category.h"
#include "play/score/master_score.h"
#include "play/score/specific_score_feedback.h"
#include "records/info_score_feedback.h"
#include "records/info_score_save.h"
#include "stores/database_ab_setup.h"
#include "stores/database_score.h"
#include "stores/database_template.h"

namespace settee {

Master_Score_Finished::Master_Score_Finished(engine::World& world)
    : Result_Screen(world, "Canvas_Score_Finished", "Score-Finished") {}

void Master_Score_Finished::Try_Score_Finished_ViaScoreSave(const Shared<Info_Score_Save>& save, bool with_loading) {
    if (!save || !Master_Score_->Get_Is_Applicable_Score_ViaID(save->int_Score_ID)) {
        return;
    }
    // Both fields are set before the canvas opens, because what it draws and what the open event
    // describes come from them.
    Info_Score_Save_ = save;
    Info_Score_ = Database_Score_->Get_Info_ViaID(save->int_Score_ID);
    Open_Canvas(with_loading);

    const auto [first, last] = Get_Feedback_IDs(str_Feedback_Category_Difference);
    Master_Mixpanel_->Record_Event_Score_Finish_Open(Describe_Score(), Describe_Finish(), {first, last});
    Master_Mixpanel_->Timer_Start_Event_Score_Finish_Close();
}

void Master_Score_Finished::Try_Canvas_Click(std::string_view command) {
    if (command != "Close" || !Get_Takes_Commands()) {
        return;
    }
    Master_Mixpanel_->Record_Event_Score_Finish_Close(Describe_Score(), Describe_Finish());
    Master_Mixpanel_->Force_Record();
    Close_Canvas();
    // Info_Score_ is still read after Close_Canvas, so closing must leave it set.
    Try_Open_Dependencies(Master_Score::Get_Info_Activity_ViaScore(*Info_Score_));
}

void Master_Score_Finished::Update_Visual() {
    // A result from 0 to 100 spans the half circle, as 100 * 1.8 = 180. A result of 75 leaves a
    // mask of 180 - 135 = 45 degrees and turns the needle to 90 - 135 = -45.
    constexpr float degrees_per_point = 1.8f;
    const float result = Info_Score_Save_->flt_Result;
    _tmp_Date.Set_Text(Master_Timer_->Try_Convert_Format_To_MonthDay(Info_Score_Save_->str_Date_Completed));
    _tmp_Result.Set_Text(engine::Number(result));
    _mask_angle.Set(180 - degrees_per_point * result);
    _needle_angle.Set(90 - degrees_per_point * result);
    _has_needle.Set(Database_AB_Setup_->Is_On("AB_Score_Version"));

    Update_Visual_Feedback(str_Feedback_Category_Positive, _positive);
    Update_Visual_Feedback(str_Feedback_Category_Negative, _negative);
    Update_Visual_Feedback(str_Feedback_Category_Difference, _difference);
}

void Master_Score_Finished::Update_Visual_Feedback(std::string_view category, engine::Holder& holder) {
    // Without this, a second update would add the same feedback again below the first.
    holder.Clear();
    const auto* blueprint = Database_Template_->Get_Template("template_Score_Feedback");
    for (const auto& feedback : Master_Score_->Get_List_Score_Feedback_ViaCategory(*Info_Score_Save_, category)) {
        if (const auto item = holder.Instantiate<Specific_Score_Feedback>(blueprint)) {
            item->Enable_Initiate(feedback);
        }
    }
    // A category without an active item hides its whole holder; any_of is false for an empty one.
    holder.Set_Active(std::ranges::any_of(holder.Get_Items(), &Component::Is_Active));
}

std::pair<int, int> Master_Score_Finished::Get_Feedback_IDs(std::string_view category) const {
    const auto chosen = Master_Score_->Get_List_Score_Feedback_ViaCategory(*Info_Score_Save_, category);
    // A lone feedback is not reported twice: ids 4, 9, 12 give {4, 12}, but 4 alone gives {4, 0}.
    return {chosen.empty() ? 0 : chosen.front()->int_ID, chosen.size() < 2 ? 0 : chosen.back()->int_ID};
}

analytics::Score Master_Score_Finished::Describe_Score() const {
    return {Info_Score_->str_Mixpanel_Name, Master_Score_->Get_Score_Order_ViaScoreSave(Info_Score_Save_)};
}

analytics::Score_Finish Master_Score_Finished::Describe_Finish() const {
    const auto [positive_1, positive_2] = Get_Feedback_IDs(str_Feedback_Category_Positive);
    const auto [negative_1, negative_2] = Get_Feedback_IDs(str_Feedback_Category_Negative);
    // The difference ids are not part of this; the open event passes them separately.
    return {Get_Is_First_View(), Info_Score_Save_->flt_Result, positive_1, positive_2, negative_1, negative_2};
}

} // namespace settee
