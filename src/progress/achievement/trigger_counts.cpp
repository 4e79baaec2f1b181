/*
 * Answers two questions about a trigger's name: how many active activities it covers, and what
 * amount the profile's history already holds for it. Both compare the name with the trigger tables
 * and constants, then read the activity and section databases, the profile or the streak. Nothing
 * is stored or changed here, so each answer reflects the data at the time of the call.
 */
#include "progress/achievement/trigger_counts.h"

#include "engine/text.h"
#include "progress/achievement/triggers.h"
#include "progress/streak/master_streak.h"
#include "stores/database_activity.h"
#include "stores/database_section.h"
#include "stores/profile/database_profile.h"

namespace settee {
namespace {

using engine::Same_Name;

constexpr int daily_gratitude_activity_id = 201;

// Returns null when no group has that trigger; otherwise a pointer into the caller's table, valid
// as long as the table is.
const trigger::Group* Find_Group(std::span<const trigger::Group> groups, std::string_view name) {
    const auto found =
        std::ranges::find_if(groups, [name](const auto& group) { return Same_Name(group.trigger, name); });
    return found == groups.end() ? nullptr : &*found;
}

} // namespace

Trigger_Counts::Trigger_Counts(const engine::Component* owner)
    : Database_Activity_(owner), Database_Profile_(owner), Database_Section_(owner), Master_Streak_(owner) {}

std::optional<float> Trigger_Counts::Get_Activity_Count(std::string_view name) const {
    if (const auto* section = Find_Group(trigger::sections, name)) {
        return static_cast<float>(Get_Section_Activities(section->name).size());
    }
    if (const auto* type = Find_Group(trigger::types, name)) {
        return static_cast<float>(Database_Activity_->Get_List_Info_Active_ViaTypeName(type->name).size());
    }
    // Spans two sections, so the sizes are added: 4 and 3 give 7.
    if (Same_Name(name, trigger::Pack_Section_PhysicalEmotionalIntimacy_Finish)) {
        return static_cast<float>(Get_Section_Activities("Physical Intimacy").size() +
                                  Get_Section_Activities("Emotional Intimacy").size());
    }
    // No count at all, unlike a known section without activities, which gives 0.
    return std::nullopt;
}

float Trigger_Counts::Get_Amount_From_History(std::string_view name) const {
    if (Same_Name(name, trigger::Streak_Longest)) {
        return Master_Streak_->Get_Streak_Longest();
    }
    if (Same_Name(name, trigger::Daily_Finish)) {
        return Database_Profile_->Get_Activity_Daily_Play_Count();
    }
    if (Same_Name(name, trigger::Goal_Finish)) {
        return Database_Profile_->Get_Activity_Goal_Finish_Count();
    }
    if (Same_Name(name, trigger::Score_Finish)) {
        return Database_Profile_->Get_Score_Finish_Count();
    }
    if (Same_Name(name, trigger::Pack_Finish)) {
        return Database_Profile_->Get_Activity_Pack_Finish_Count();
    }
    if (Same_Name(name, trigger::Pack_Name_DailyGratitude_Finish)) {
        // Takes the number of completed entries of a single activity, whereas the game and section
        // triggers count activities with at least one.
        return Get_Finishes(daily_gratitude_activity_id);
    }
    if (Same_Name(name, trigger::Pack_Type_Game_Finish)) {
        return Count_Finished(Database_Activity_->Get_List_Info_Active_ViaTypeName("Game"));
    }
    const auto* section = Find_Group(trigger::sections, name);
    return section ? Count_Finished(Get_Section_Activities(section->name)) : 0;
}

List<Info_Activity> Trigger_Counts::Get_Section_Activities(std::string_view section_name) const {
    const auto section = Database_Section_->Get_Info_ViaName(section_name);
    // An unknown section gives an empty list, so its counts come out as 0.
    return section ? Database_Activity_->Get_List_Info_Active_ViaListID(section->lstint_Specific_ActivityID)
                   : List<Info_Activity>();
}

float Trigger_Counts::Get_Finishes(int activity_id) const {
    const auto save = Database_Profile_->Get_Activity_Save_ViaID(activity_id);
    return save ? static_cast<float>(save->lstint_Completed_Applicable_ID.size()) : 0;
}

float Trigger_Counts::Count_Finished(const List<Info_Activity>& activities) const {
    // Activities with 3, 0 and 1 finishes give 2.
    return static_cast<float>(
        std::ranges::count_if(activities, [this](const auto& activity) { return Get_Finishes(activity->int_ID) > 0; }));
}

} // namespace settee
