/*
 * Builds up to three blocks of rows from the goal, achievement and streak masters, and opens the
 * canvas only if some block got a row. The holders themselves are the state: Get_Counts reads
 * their row counts for the decision to open and for the events sent on opening and closing.
 * Update_Visual therefore has to run before the counts are taken. Rows are rebuilt from nothing
 * each time, also when the language changes while the canvas is open.
 */
#include "progress/summary/master_progress_summary.h"

#include "analytics/master_mixpanel.h"
#include "frame/flow/master_canvas_flow.h"
#include "frame/screens/master_canvas.h"
#include "frame/texts/master_loc.h"
#include "progress/achievement/master_achievement.h"
#include "progress/goal/master_goal.h"
#include "progress/goal/specific_activity_goal.h"
#include "progress/streak/master_streak.h"
#include "progress/summary/specific_progress_visual.h"
#include "records/info_activity.h"
#include "records/info_lststr.h"
#include "stores/database_template.h"
#include "stores/database_threshold.h"

namespace settee {
namespace {

// Opening, closing and both open checks go by this one name, so they always speak of the same
// canvas.
constexpr std::string_view canvas = "Canvas_Progress_Summary";

} // namespace

void Master_Progress_Summary::Start() {
    _int_Progress_Summary_Show_Top =
        Database_Threshold_->Get_Count("Threshold_Progress_Summary_Top", _int_Progress_Summary_Show_Top);
    // A closed canvas can ignore the change, because Open_Canvas rebuilds the rows and the header
    // before it shows them.
    Listen(Master_Loc_->On_Language_Changed(), [this] {
        if (Master_Canvas_->Get_Is_Canvas_Open_ViaName(canvas)) {
            Update_Visual();
        }
    });
}

void Master_Progress_Summary::Open_Canvas(const Shared<Info_Activity>& activity) {
    // A call while the canvas is open changes nothing, so rows on display are not replaced under
    // the user. The activity only has to be present; the rows come from the masters, not from it.
    if (Master_Canvas_->Get_Is_Canvas_Open_ViaName(canvas) || !Is_Present(activity)) {
        return;
    }
    // Rows come first, as the counts below are row counts and would otherwise describe the
    // previous showing.
    Update_Visual();
    ScrollRect_Holder_.Scroll_To_Top();
    const auto counts = Get_Counts();
    if (counts.Progress_Summary_WeeklyGoal_Active || counts.Progress_Summary_Achievement_Active ||
        counts.Progress_Summary_Streak_Active) {
        Master_Mixpanel_->Record_Event_Progress_Summary_Open(counts);
        Master_Mixpanel_->Timer_Start_Event_Progress_Summary_Close();
        Master_Canvas_->Canvas_Open_ViaName(canvas);
    }
}

// The subject's type picks the overload of Enable_Initiate, so a new kind of row needs an overload
// there and no change here. If no row comes back from Instantiate, the subject is passed over.
void Master_Progress_Summary::Generate_Row(engine::Holder& block, const auto& subject) {
    const auto* blueprint = Database_Template_->Get_Template("template_Progress_Visual");
    if (const auto row = block.Instantiate<Specific_Progress_Visual>(blueprint)) {
        row->Enable_Initiate(subject);
    }
}

void Master_Progress_Summary::Update_Visual() {
    Transform_WeeklyGoal_Holder_.Clear();
    if (const auto goal = Master_Goal_->Get_Specific_Activity_Goal()) {
        Generate_Row(Transform_WeeklyGoal_Holder_, *goal);
    }

    Transform_Achievement_Holder_.Clear();
    for (const auto& save : Master_Achievement_->Get_List_Info_Achievement_Save_Made_Progress()) {
        // The limit keeps the first saves in the order of the list. With a limit of 3 and five
        // saves, the last two are walked over without effect.
        if (Transform_Achievement_Holder_.Get_Count() < _int_Progress_Summary_Show_Top) {
            Generate_Row(Transform_Achievement_Holder_, save);
        }
    }

    Transform_Streak_Holder_.Clear();
    // Newly gained days decide whether the row appears, but the header and the row show the whole
    // current run. For a run of 14 days the key is the one for whole weeks and {0} becomes 14. The
    // header is left as it was when no row is made, since the block is then empty.
    if (const auto& gained = Master_Streak_->Get_Info_LstStr_Made_Progress(); gained && !gained->lststr_Value.empty()) {
        const auto run = Master_Streak_->Get_Current_Run();
        _tmp_Streak_Header.Set_Text(Master_Loc_->Format(streak::Headline_Key(run), {std::to_string(run.size())}));
        Generate_Row(Transform_Streak_Holder_, run);
    }
}

void Master_Progress_Summary::Try_Canvas_Click(std::string_view command) {
    if (command == "Close" && !Master_Canvas_->Get_Is_Blocked()) {
        // The event takes its counts while the rows still stand, then the canvas closes, and only
        // then does the flow move on.
        Master_Mixpanel_->Record_Event_Progress_Summary_Close(Get_Counts());
        Master_Canvas_->Canvas_Close_ViaName(canvas);
        Master_Canvas_Flow_->Try_Flow_Progress_Summary_Close("Progress_Summary");
    }
}

// These are counts of rows, not of days or points: a goal or a streak gives at most 1, however
// long the run, and achievements stop at the limit.
analytics::Progress_Summary Master_Progress_Summary::Get_Counts() const {
    const int goals = Transform_WeeklyGoal_Holder_.Get_Count();
    const int achievements = Transform_Achievement_Holder_.Get_Count();
    const int streaks = Transform_Streak_Holder_.Get_Count();
    return {.Progress_Summary_WeeklyGoal_Active = goals > 0,
            .Progress_Summary_WeeklyGoal_Count = goals,
            .Progress_Summary_Achievement_Active = achievements > 0,
            .Progress_Summary_Achievement_Count = achievements,
            .Progress_Summary_Streak_Active = streaks > 0,
            .Progress_Summary_Streak_Count = streaks};
}

} // namespace settee
