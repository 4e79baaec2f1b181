/*
 * Reads the percents from the home screen's goal item, passes them to the meter, the header, the
 * tip and the analytics, and then opens the canvas. Continue closes it and chooses what follows.
 * The short finish flow matters at both ends: at opening it lets the meter move and show an
 * overflow, and at closing it leads to an earned achievement or the prompt.
 */
#include "progress/goal/master_goal_progress.h"

#include "analytics/master_mixpanel.h"
#include "engage/names/master_portfolio.h"
#include "engine/random.h"
#include "frame/flow/master_canvas_flow.h"
#include "frame/screens/master_canvas.h"
#include "frame/texts/master_loc.h"
#include "home/master_home_screen.h"
#include "progress/achievement/master_achievement_earned.h"
#include "progress/goal/goal_trigger.h"
#include "progress/goal/master_goal.h"
#include "progress/goal/specific_activity_goal.h"

namespace settee {
namespace {

constexpr std::string_view canvas = "Canvas_Goal_Progress";

struct Header {
    std::string_view title;
    std::string_view description;
};

// In the order of the bands.
constexpr auto headers = std::to_array<Header>({
    {"Goal-Progress_Title"_loc, "Goal-Progress_Description"_loc},
    {"Goal-Progress_Title_Half"_loc, "Goal-Progress_Description_Half"_loc},
    {"Goal-Progress_Title_Complete"_loc, "Goal-Progress_Description_Complete"_loc},
});

constexpr std::array tips{"Goal-Progress_Tip_Description_1"_loc, "Goal-Progress_Tip_Description_2"_loc,
                          "Goal-Progress_Tip_Description_3"_loc, "Goal-Progress_Tip_Description_4"_loc};

} // namespace

void Master_Goal_Progress::Open_Canvas(Shared<Info_Activity> activity) {
    const auto item = Master_Goal_->Get_Specific_Activity_Goal();
    if (!Is_Present(activity) || !item) {
        return;
    }
    Info_Activity_ = std::move(activity);
    // Comes after the checks above, so that an opening that is turned down leaves the progress
    // mark as it was.
    Master_Home_Screen_->Try_OfActivity_Reset_Progress_Made_Goal();

    const float current = item->Get_Goal_Points_Percent_Current();
    const float unlimited = item->Get_Points_Percent_Current_NoLimit();
    // Outside the short flow the meter starts where it ends, so the bar stands still and the look
    // does not change.
    const float previous = _short_flow.Is_On() ? item->Get_Goal_Points_Percent_Previous() : current;
    // Continue switches the meter off, so each opening has to switch it on again.
    _meter->Set_Active(true);
    // Taking 1 from the unlimited percent leaves the excess: 1.25 gives 0.25. Below the goal the
    // result is negative, as with 0.8, and the meter then leaves the second bar empty.
    _meter->Fill(previous, current, _short_flow.Is_On() ? unlimited - 1 : 0);
    _tmp_Points.Set_Text(item->Get_Points_Text());
    Update_Visual_Header(Get_Goal_Band(current));
    // A finish that has just reached the goal, say from 0.8 to 1, gets no tip either.
    const bool has_tip = previous < 1 && current < 1;
    Specific_Loc_Tip_Description_.Set_Active(has_tip);
    const int tip_number = has_tip ? Show_Another_Tip() : 0;
    ScrollRect_Holder_.Scroll_To_Top();

    Master_Mixpanel_->Record_Event_Goal_Progress_Open(As_Trigger(*Info_Activity_),
                                                      {.Trigger_Is_Repeat = item->Get_Is_Latest_Goal_Repeat(),
                                                       .Complete_Percent_Current = current,
                                                       .Tip_Number_Visible = tip_number,
                                                       .Complete_Percent_NoLimit = unlimited});
    Master_Mixpanel_->Force_Record();
    Master_Mixpanel_->Timer_Start_Event_Goal_Progress_Continue();
    Master_Canvas_->Reset_Blocker();
    Master_Canvas_->Canvas_Open_ViaName(canvas);
}

void Master_Goal_Progress::Update_Visual_Header(Goal_Band band) {
    // The band's own value is the row, from 0 for Under_Half to 2 for Finished. A band added
    // without a row would make at() throw.
    const Header& header = headers.at(static_cast<std::size_t>(band));
    const std::string first = Master_Portfolio_->Get_Portfolio_1();
    const std::string second = Master_Portfolio_->Get_Portfolio_2();
    _tmp_Title.Set_Text(Master_Loc_->Format(header.title, {first, second}));
    _tmp_Description.Set_Text(Master_Loc_->Format(header.description, {first, second}));
}

// Draws among the tips that differ from the last one shown, so that none comes twice in a row.
// With four different tips at least three remain, and the draw has something to choose from.
int Master_Goal_Progress::Show_Another_Tip() {
    std::vector<std::string_view> others;
    std::ranges::remove_copy(tips, std::back_inserter(others), _str_Tip_Description_Loc_Active);
    // The view refers to the constant text of the tip and not to the vector, so it can be kept
    // after the vector is gone.
    _str_Tip_Description_Loc_Active =
        others[static_cast<std::size_t>(Get_Random().Below(static_cast<int>(others.size())))];
    Specific_Loc_Tip_Description_.Enable_Initiate(_str_Tip_Description_Loc_Active);
    return static_cast<int>(std::ranges::find(tips, _str_Tip_Description_Loc_Active) - tips.begin());
}

void Master_Goal_Progress::Try_Canvas_Click(std::string_view command) {
    if (command == "Continue" && Info_Activity_ && !Master_Canvas_->Get_Is_Blocked()) {
        Continue();
    }
}

void Master_Goal_Progress::Continue() {
    Master_Mixpanel_->Record_Event_Goal_Progress_Continue(As_Trigger(*Info_Activity_));
    Master_Canvas_->Reset_Blocker();
    Master_Canvas_->Canvas_Close_ViaName(canvas);
    _meter->Set_Active(false);
    // Outside the short flow the canvas flow decides what comes next. Within it an achievement
    // that is waiting goes before the prompt, and only one of the two is opened from here.
    if (!_short_flow.Is_On()) {
        Master_Canvas_Flow_->Try_Flow_Weekly_Goal_Progress_Close("Goal_Progress");
    } else if (Master_Achievement_Earned_->Get_Needed_Open_Canvas()) {
        Master_Achievement_Earned_->Open_Canvas(Info_Activity_);
    } else {
        _short_flow.Try_Open_Prompt(Info_Activity_);
    }
}

} // namespace settee
