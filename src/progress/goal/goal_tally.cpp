/*
 * Treats the three id lists in the goal activity's save as the period's counters. A finish is one
 * id in one list, and the points, the repeats and the analytics record are worked out from the
 * lists at each call, so a change to a list shows in the next answer.
 */
#include "progress/goal/goal_tally.h"

#include "engine/text.h"
#include "records/info_activity_save.h"
#include "records/info_goal.h"

#include <set>

namespace settee::goal_tally {
namespace {

// A set drops duplicates and so ends up smaller than the list when an id occurs twice: 4, 7, 4
// gives 2 against 3. An empty list has no repeat.
bool Get_Has_Repeat_Value_InListInt(const std::vector<int>& ids) {
    return std::set(ids.begin(), ids.end()).size() < ids.size();
}

} // namespace

// The result points into the save, so it must not outlive it. Packs, quizzes and exercises share
// one list.
std::vector<int>* Get_List(Info_Activity_Save& save, std::string_view activity_type) {
    const std::string type = engine::Lower(engine::Trim(activity_type));
    if (type == "pack" || type == "quiz" || type == "exercise") {
        return &save.lstint_Goal_Completed_Activity_ID;
    }
    if (type == "daily") {
        return &save.lstint_Goal_Completed_Daily_ID;
    }
    return type == "score" ? &save.lstint_Goal_Completed_Score_ID : nullptr;
}

// Repeats earn points as well, because sizes are counted: with worths of 2, 1 and 3, two packs and
// one daily make 5.
float Get_Points(const Info_Activity_Save& save, const Info_Goal& goal) {
    return goal.flt_Points_Worth_Activity * static_cast<float>(save.lstint_Goal_Completed_Activity_ID.size()) +
           goal.flt_Points_Worth_Daily * static_cast<float>(save.lstint_Goal_Completed_Daily_ID.size()) +
           goal.flt_Points_Worth_Score * static_cast<float>(save.lstint_Goal_Completed_Score_ID.size());
}

// Leaves lstint_Completed_Applicable_ID alone, because Get_Order counts its entries.
void Clear(Info_Activity_Save& save) {
    save.lstint_Goal_Completed_Activity_ID.clear();
    save.lstint_Goal_Completed_Daily_ID.clear();
    save.lstint_Goal_Completed_Score_ID.clear();
    save.bln_Goal_Mixpanel_Recorded = false;
}

int Get_Order(const Info_Activity_Save& save) {
    return static_cast<int>(save.lstint_Completed_Applicable_ID.size()) + 1;
}

analytics::Goal_Completion Get_Completion(const Info_Activity_Save& save, float days_to_complete) {
    const auto& packs = save.lstint_Goal_Completed_Activity_ID;
    const auto& dailies = save.lstint_Goal_Completed_Daily_ID;
    const auto& scores = save.lstint_Goal_Completed_Score_ID;
    analytics::Goal_Completion completion{.Days_To_Complete = days_to_complete,
                                          .Pack_Counter = static_cast<int>(packs.size()),
                                          .Pack_Completed_ID_List = packs,
                                          .Has_Repeat_Pack = Get_Has_Repeat_Value_InListInt(packs),
                                          .Daily_Counter = static_cast<int>(dailies.size()),
                                          .Daily_Completed_ID_List = dailies,
                                          .Has_Repeat_Daily = Get_Has_Repeat_Value_InListInt(dailies),
                                          .Score_Counter = static_cast<int>(scores.size()),
                                          .Score_Completed_ID_List = scores,
                                          .Has_Repeat_Score = Get_Has_Repeat_Value_InListInt(scores)};
    // Repeats are looked for within each list, so an id that stands once among the packs and once
    // among the dailies is none.
    completion.Has_Repeat = completion.Has_Repeat_Pack || completion.Has_Repeat_Daily || completion.Has_Repeat_Score;
    return completion;
}

} // namespace settee::goal_tally
