/*
 * Chooses the template for each type of activity, fills a holder with the matching items, and
 * answers questions about dailies and finished runs from the saves. Generate_Items goes from
 * record to type, template and item, and then hands the item its activity and section. The pick of
 * a daily filters the enabled ones against what the saves of both daily activities already name.
 */
#include "home/activity/master_activity.h"

#include "engine/random.h"
#include "engine/text.h"
#include "home/activity/specific_activity.h"
#include "home/id_list.h"
#include "stores/database_ab_setup.h"
#include "stores/database_daily.h"
#include "stores/database_template.h"
#include "stores/profile/database_profile.h"

namespace settee {

std::string Master_Activity::Get_Template_Type_ViaTypeActivity(std::string_view type) const {
    // This test must stay ahead of the loop, which also matches "Goal" and would return the plain
    // template.
    if (engine::Same_Name(type, "Goal") && Get_Is_Applicable_AB_Weekly_Goal_Size()) {
        return "template_Activity_Goal_AB_Weekly_Goal_Size";
    }
    // The result uses the spelling in this list and not the one in the record: a match on "Quiz"
    // gives "template_Activity_Quiz".
    for (const char* kind : {"Pack", "Exercise", "Daily", "Quiz", "Goal"}) {
        if (engine::Same_Name(type, kind)) {
            return std::string("template_Activity_") + kind;
        }
    }
    return {};
}

bool Master_Activity::Get_Is_Applicable_AB_Weekly_Goal_Size() const {
    return Database_AB_Setup_->Is_On("AB_Weekly_Goal_Size");
}

void Master_Activity::Generate_Items(engine::Holder& holder, const List<Info_Activity>& activities,
                                     const std::shared_ptr<Specific_Section>& section) {
    // Lives until the method returns, so it spans the saves that the items may add while they are
    // initiated.
    const Save_Batch batch(*Database_Profile_);
    holder.Clear();
    for (const auto& activity : activities) {
        const auto* blueprint =
            Database_Template_->Get_Template(Get_Template_Type_ViaTypeActivity(activity->str_Type_Activity));
        // An activity for which no item comes back is skipped, and the rest are still built in
        // list order.
        if (const auto item = holder.Instantiate<Specific_Activity>(blueprint)) {
            item->Enable_Initiate(activity, section);
        }
    }
}

int Master_Activity::Get_DailyID_ViaActivity(const Shared<Info_Activity>& activity) const {
    if (!activity) {
        return 0;
    }
    List<Info_Daily> dailies = Database_Daily_->Get_List_Info_IsEnabled_ViaActivityID(activity->int_ID);
    // This kind takes the first enabled daily even if it has been used before.
    if (engine::Same_Name(activity->str_Type_Contains, "Specific")) {
        return dailies.empty() ? 0 : dailies.front()->int_ID;
    }
    // The daily question also needs a save for the activity, so it yields 0 until one has been
    // added.
    if (!engine::Same_Name(activity->str_Type_Contains, "Logic_Activity_DailyQuestion") ||
        !Database_Profile_->Get_Exists_Activity_Save_ViaID(activity->int_ID)) {
        return 0;
    }
    // The used ids are gathered once, in the capture, and not again for each daily. With dailies
    // 1, 2 and 3 and used ids 1 and 3, only 2 is left to draw.
    std::erase_if(dailies, [used = Get_List_DailyID_Used()](const auto& daily) { return Has_ID(used, daily->int_ID); });
    return dailies.empty()
               ? 0
               : dailies[static_cast<std::size_t>(Get_Random().Below(static_cast<int>(dailies.size())))]->int_ID;
}

// What either daily activity shows now or has shown before.
std::vector<int> Master_Activity::Get_List_DailyID_Used() const {
    // Ids may appear twice here, which does no harm because the list is only searched. Reading
    // both activities keeps one from picking a question that the other has shown.
    std::vector<int> used;
    for (const int id : Get_List_Activity_ID_Daily()) {
        if (const auto save = Database_Profile_->Get_Activity_Save_ViaID(id)) {
            used.push_back(save->int_Last_Known_Applicable_ID);
            std::ranges::copy(save->lstint_Completed_Applicable_ID, std::back_inserter(used));
        }
    }
    return used;
}

float Master_Activity::Get_Longest_Duration_Of_Activity_Complete() const {
    float longest = 0;
    for (const auto& save : Database_Profile_->Get_List_Info_Activity_Save()) {
        // Goal and daily saves are passed over. If no other save holds a duration, the result
        // stays 0.
        if (save->int_ActivityID != int_ActivityID_Goal && !Get_Is_Activity_Daily(save->int_ActivityID)) {
            for (const float duration : save->lstflt_Completed_Duration) {
                longest = std::max(longest, duration);
            }
        }
    }
    return longest;
}

} // namespace settee
