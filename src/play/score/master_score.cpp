/*
 * Picks the check-in on offer and answers questions about its history. Most of it rests on
 * Get_Info_Score_Applicable, which searches the store anew at each call; the id found there
 * selects the saves in the profile. Try_Score_Play then chooses between resuming and introducing.
 * Start replaces the default thresholds with those of the store before it enables the graph.
 */
#include "play/score/master_score.h"

#include "frame/clock/master_timer.h"
#include "play/score/master_score_introduction.h"
#include "play/score/master_score_play.h"
#include "records/info_activity.h"
#include "stores/database_score.h"
#include "stores/database_score_card.h"
#include "stores/database_threshold.h"
#include "stores/profile/database_profile.h"

namespace settee {

// The graph receives a function instead of an id, so the check-in on offer is looked up when the
// graph asks, not when this object is built.
Master_Score::Master_Score(engine::World& world)
    : Component(world), Specific_Graph_UI_(this, "graph", [this] { return Get_Score_ID_Applicable(); }) {}

void Master_Score::Start() {
    const auto adjust = [this](std::string_view name, float& value) {
        // The default from the header, such as 70 for the positive minimum, goes into the lookup
        // and is overwritten by what comes back.
        value = Database_Threshold_->Get_Value(name, value);
    };
    adjust("Threshold_Score_Feedback_Positive_Min", flt_Threshold_Score_Feedback_Positive_Min);
    adjust("Threshold_Score_Feedback_Negative_Max", flt_Threshold_Score_Feedback_Negative_Max);
    adjust("Threshold_Score_Feedback_Difference_Min", flt_Threshold_Score_Feedback_Difference_Min);
    adjust("Threshold_Score_Feedback_Count", flt_Threshold_Score_Feedback_Count);
    Specific_Graph_UI_->Enable_Initiate();
}

void Master_Score::Try_Score_Play() {
    const auto score = Get_Info_Score_Applicable();
    // With no check-in on offer the score is null. The test then stops before reading its id, and
    // the null goes on to the introduction.
    if (score && Get_Has_Score_Save_Unfinished_Applicable_ViaScoreID(score->int_ID)) {
        Master_Score_Play_->Try_Score_Play_ViaInfoScore(score);
    } else {
        Master_Score_Introduction_->Try_Score_Introduction_ViaScore(score);
    }
}

void Master_Score::Update_Overview_Graph() {
    Specific_Graph_UI_->Try_Generate_Overview();
}

Shared<Info_Score> Master_Score::Get_Info_Score_Applicable() const {
    for (const auto& score : Database_Score_->Get_List_Info()) {
        if (Get_Is_Applicable_Score_ViaID(score->int_ID)) {
            return score;
        }
    }
    return nullptr;
}

int Master_Score::Get_Score_ID_Applicable() const {
    const auto score = Get_Info_Score_Applicable();
    // Id 0 stands for no check-in, so callers can pass the result on without a null test.
    return score ? score->int_ID : 0;
}

bool Master_Score::Get_Is_Applicable_Score_ViaID(int score_id) const {
    // Both parts are needed: a usable check-in whose cards are all disabled would have nothing to
    // ask.
    return Is_Usable(Database_Score_->Get_Info_ViaID(score_id)) &&
           !Database_Score_Card_->Get_List_Info_IsEnabled_ViaScoreID(score_id).empty();
}

bool Master_Score::Get_Has_Score_Save_Unfinished_Applicable_ViaScoreID(int score_id) const {
    const auto unfinished = Database_Profile_->Get_List_Score_Save_Unfinished_ViaScoreID(score_id);
    // Only the last unfinished save counts. If it has no answers yet, an earlier one that has some
    // does not make this true.
    return !unfinished.empty() && !unfinished.back()->lstinfo_Score_Card_Save.empty();
}

bool Master_Score::Get_Has_Previously_Seen_Score() const {
    return !Get_List_Score_Save_Applicable().empty();
}

List<Info_Score_Save> Master_Score::Get_List_Score_Save_Applicable() const {
    return Database_Profile_->Get_List_Score_Save_ViaScoreID(Get_Score_ID_Applicable());
}

int Master_Score::Get_Score_Order_ViaScoreID(int score_id) const {
    // After 3 finished check-ins this gives 3, which is the order of the one to be taken next.
    return static_cast<int>(Database_Profile_->Get_List_Score_Save_ViaScoreID(score_id).size());
}

int Master_Score::Get_Score_Order_ViaScoreSave(const Shared<Info_Score_Save>& save) const {
    const auto history = Database_Profile_->Get_List_Score_Save_ViaScoreID(save ? save->int_Score_ID : 0);
    const auto found = std::ranges::find(history, save);
    // The position in the history is the order: the third save is at position 2 and has two before
    // it. A null save or one that is not in the history gives 0, the same as the very first.
    return found == history.end() ? 0 : static_cast<int>(found - history.begin());
}

float Master_Score::Get_Duration_From_Previous_Finish() const {
    const auto history = Get_List_Score_Save_Applicable();
    // The 0 for an empty history looks like a check-in finished just now;
    // Get_Has_Previously_Seen_Score tells the two apart.
    if (history.empty()) {
        return 0;
    }
    return Master_Timer::Get_Duration_Between_FromDate_ToDate(history.back()->str_Date_Completed,
                                                              Master_Timer_->Get_Now_withTime(true));
}

Shared<Info_Activity> Master_Score::Get_Info_Activity_ViaScore(const Info_Score& score) {
    // A new record at each call, holding the check-in's own id. The type "Score" marks that the id
    // belongs to a check-in.
    return Make<Info_Activity>(
        {.int_ID = score.int_ID, .str_Mixpanel_Name = score.str_Mixpanel_Name, .str_Type_Activity = "Score"});
}

} // namespace settee
