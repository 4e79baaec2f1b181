/*
 * Builds the events of the weekly goal and of the explanation, progress and rating screens that
 * follow an activity. Two structs recur: Trigger, the activity that led to a screen, and Goal, the
 * goal itself. Their overloads of Of give a common set of fields, and the methods add what is
 * particular to one event with +. The keys of the joined parts do not overlap, and a new field
 * should keep it that way.
 */
#include "analytics/events/goal_events.h"

#include "analytics/fields.h"

namespace settee::analytics {
namespace {

// All these keys start with Trigger_, which keeps Trigger_Activity_ID distinct from the plain
// Activity_ID of a goal.
Fields Of(const Trigger& trigger) {
    return {
        {"Trigger_Activity_Type", trigger.Trigger_Activity_Type},
        {"Trigger_Activity_ID", trigger.Trigger_Activity_ID},
        {"Trigger_Activity_Name", trigger.Trigger_Activity_Name},
    };
}

// Trigger_Is_Repeat sits here although its key reads like part of Trigger. Moving it there would
// add it to all the events that carry a trigger, not just to Goal-Progress_Open.
Fields Of(const Goal_Progress& progress) {
    return {
        {"Trigger_Is_Repeat", progress.Trigger_Is_Repeat},
        {"Complete_Percent_Current", progress.Complete_Percent_Current},
        {"Tip_Number_Visible", progress.Tip_Number_Visible},
        {"Complete_Percent_NoLimit", progress.Complete_Percent_NoLimit},
    };
}

Fields Of(const Goal& goal) {
    return {
        {"Activity_ID", goal.Activity_ID},
        {"Goal_ID", goal.Goal_ID},
        {"Goal_Name", goal.Goal_Name},
        {"Goal_Order", goal.Goal_Order},
    };
}

// Has_Repeat is sent beside the three flags for pack, daily and score. It is not computed from
// them, and the counters are not computed from the ID lists.
Fields Of(const Goal_Completion& completion) {
    return {
        {"Days_To_Complete", completion.Days_To_Complete},
        {"Has_Repeat", completion.Has_Repeat},
        {"Pack_Counter", completion.Pack_Counter},
        {"Pack_Completed_ID_List", completion.Pack_Completed_ID_List},
        {"Has_Repeat_Pack", completion.Has_Repeat_Pack},
        {"Daily_Counter", completion.Daily_Counter},
        {"Daily_Completed_ID_List", completion.Daily_Completed_ID_List},
        {"Has_Repeat_Daily", completion.Has_Repeat_Daily},
        {"Score_Counter", completion.Score_Counter},
        {"Score_Completed_ID_List", completion.Score_Completed_ID_List},
        {"Has_Repeat_Score", completion.Has_Repeat_Score},
    };
}

} // namespace

void Goal_Events::Record_Event_Goal_Explanation_Open(const Trigger& trigger, std::string_view from_screen) {
    // Fields has to be spelled out, because a bare braced list can't be an operand of +. The
    // result has four fields: the three of the trigger, then the screen.
    Record("Goal-Explanation_Open", Of(trigger) + Fields{{"Trigger_From_Screen", from_screen}});
}

void Goal_Events::Record_Event_Goal_Explanation_Continue(const Trigger& trigger) {
    Record("Goal-Explanation_Continue", Of(trigger));
}

void Goal_Events::Record_Event_Goal_Progress_Open(const Trigger& trigger, const Goal_Progress& progress) {
    Record("Goal-Progress_Open", Of(trigger) + Of(progress));
}

void Goal_Events::Record_Event_Goal_Progress_Continue(const Trigger& trigger) {
    Record("Goal-Progress_Continue", Of(trigger));
}

void Goal_Events::Record_Event_Goal_Refresh(const Goal& goal, float days_left_to_complete) {
    // The days left are a parameter and not part of Goal, since Goal_Finished shares that struct
    // and reports Days_To_Complete instead.
    Record("Goal_Refresh", Of(goal) + Fields{{"Days_Left_To_Complete", days_left_to_complete}});
}

void Goal_Events::Record_Event_Goal_Finished(const Goal& goal, const Goal_Completion& completion) {
    // The widest event of this group: four fields of the goal and eleven of its completion.
    Record("Goal_Finished", Of(goal) + Of(completion));
}

void Goal_Events::Record_Event_RateUs_Prompt_Open(const Trigger& trigger, float activity_duration) {
    // The prompt's three events, Open, Rate and Later, carry the same four fields, so they can be
    // compared with each other. A field added to one belongs in the other two as well.
    Record("RateUs-Prompt_Open", Of(trigger) + Fields{{"Trigger_Activity_Duration", activity_duration}});
}

void Goal_Events::Record_Event_RateUs_Prompt_Rate(const Trigger& trigger, float activity_duration) {
    Record("RateUs-Prompt_Rate", Of(trigger) + Fields{{"Trigger_Activity_Duration", activity_duration}});
}

void Goal_Events::Record_Event_RateUs_Prompt_Later(const Trigger& trigger, float activity_duration) {
    Record("RateUs-Prompt_Later", Of(trigger) + Fields{{"Trigger_Activity_Duration", activity_duration}});
}

} // namespace settee::analytics
