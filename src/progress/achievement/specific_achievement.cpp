/*
 * Turns a fired trigger into progress on one save, and a rise in its count of tiers into an earned
 * achievement. Try_Trigger adds to the value and raises the count; the count's change event leads
 * to Try_Set_Earned, which marks the save, moves it to the front of the profile's list, saves,
 * reports and queues a card. The start-up migrations either go through that path or copy an older
 * save past it.
 */
#include "progress/achievement/specific_achievement.h"

#include "analytics/master_mixpanel.h"
#include "engine/text.h"
#include "progress/achievement/master_achievement.h"
#include "progress/achievement/master_achievement_earned.h"
#include "stores/profile/database_profile.h"

namespace settee {
namespace {

// The exercises' achievement has had another id since the 20 series.
constexpr int exercise_id_before = 20;
constexpr int exercise_id = 22;
constexpr std::string_view exercise_name = "Pack Type Exercise Finish";

} // namespace

void Specific_Achievement::Enable_Initiate(Shared<Info_Achievement_Save> save) {
    _achievement = Achievement_Binding::Of(std::move(save), *Database_Achievement_);
    Set_Active(_achievement.Get_Passed_Safety_Check());
    if (Is_Active()) {
        // Listening must start before the migrations, as the amount from history may reach tiers,
        // which are earned through this event.
        Listen(_achievement.save->On_int_Requirement_Completed_ValueChange(), [this] { Try_Set_Earned(); });
        Try_Migration_From_102_14_series();
        Try_Migration_From_102_20_series();
    }
}

bool Specific_Achievement::Get_Is_Trigger(std::string_view name) const {
    return _achievement.Get_Passed_Safety_Check() && engine::Same_Name(_achievement.info->str_Trigger, name);
}

float Specific_Achievement::Get_Amount_Current() const {
    return _achievement.Get_Passed_Safety_Check() ? _achievement.save->flt_Value_Current : 0;
}

void Specific_Achievement::Try_Trigger(std::string_view name, float amount) {
    if (!Get_Is_Trigger(name)) {
        return;
    }
    const auto& save = _achievement.save;
    // A value of 4 and an amount of 8 leave 4 as the previous value and 12 as the current one.
    // With tiers at 5 and 10 the count goes from 0 to 2 in one step, so there is one event and one
    // card.
    save->flt_Value_Previous = save->flt_Value_Current;
    save->flt_Value_Current_wEvent(save->flt_Value_Previous + amount);
    // New content can put a tier out of reach again, but what was earned stays earned.
    if (const int met = Master_Achievement_->Get_Requirement_Met_Count(save); met > save->int_Requirement_Completed) {
        save->int_Requirement_Completed_wEvent(met);
    }
    Database_Profile_->Try_Save_File();
    // Reaching the last tier sets the acceptance flag through the event above, so that step is
    // still listed; further progress on a completed and accepted save is not.
    if (save->bln_Needs_Acceptance || !_achievement.Get_Is_Complete()) {
        Master_Achievement_->Try_Add_Achievement_Made_Progress(save);
    }
}

void Specific_Achievement::Try_Set_Earned() {
    const auto& save = _achievement.save;
    // A change to 0 tiers is no earning.
    if (!_achievement.Get_Passed_Safety_Check() || save->int_Requirement_Completed == 0) {
        return;
    }
    save->bln_Needs_Acceptance = true;
    auto& saves = Database_Profile_->Get_List_Info_Achievement_Save();
    if (const auto place = std::ranges::find(saves, save); place != saves.end()) {
        // Moves the save to the front and keeps the others in order: A, B, C becomes C, A, B when
        // C is earned.
        std::rotate(saves.begin(), place, place + 1);
    }
    Database_Profile_->Try_Save_File();
    Record_Earned();
    // After a migration the earned screen collects all the pending saves by itself.
    if (!Database_Profile_->Get_Migration_From_102_14_series()) {
        Master_Achievement_Earned_->Try_Set_Achievement_Earned(save);
    }
}

void Specific_Achievement::Record_Earned() {
    Master_Mixpanel_->Record_Event_Achievement_Earned(
        {.Achievement_Name = _achievement.info->str_Mixpanel_Name,
         .Achievement_Amount_Current = _achievement.save->flt_Value_Current,
         .Achievement_Requirement_Completed_Count = _achievement.save->int_Requirement_Completed});
    // Sums tiers, not achievements: counts of 2, 0 and 3 give 5.
    float tiers = 0;
    for (const auto& save : Master_Achievement_->Get_List_Info_Achievement_Save_Active()) {
        tiers += Is_Present(save) ? static_cast<float>(save->int_Requirement_Completed) : 0;
    }
    Master_Mixpanel_->Set_User_Achievement_Earned(tiers);
    Master_Mixpanel_->Set_User_Achievement_Earned_Unique(
        static_cast<float>(Master_Achievement_->Get_Achievement_Earned_Count()));
}

void Specific_Achievement::Try_Migration_From_102_14_series() {
    if (!Database_Profile_->Get_Migration_From_102_14_series()) {
        return;
    }
    const std::string& name = _achievement.info->str_Trigger;
    if (const float amount = Master_Achievement_->Try_Migration_Amount(name); amount > 0) {
        Try_Trigger(name, amount);
    }
}

void Specific_Achievement::Try_Migration_From_102_20_series() {
    if (!Database_Profile_->Get_Migration_From_102_20_series() || _achievement.info->int_ID != exercise_id ||
        !engine::Same_Name(_achievement.info->str_Mixpanel_Name, exercise_name)) {
        return;
    }
    // Assigned directly: these tiers were celebrated when they were reached.
    if (const auto before = Master_Achievement_->Get_Info_Achievement_Save_ViaID(exercise_id_before)) {
        *_achievement.save = *before;
        // The copy brought the older id, 20, along.
        _achievement.save->int_ID = exercise_id;
    }
}

} // namespace settee
