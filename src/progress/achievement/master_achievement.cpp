/*
 * Joins the couple's saved progress with the achievement definitions, passes triggers on and
 * answers questions about tiers, progress and texts. Enable_Initiate adds the missing saves and
 * then makes an item for each save; triggers reach just these items, so it has to run first. The
 * questions about tiers start from a save, and Bind finds its definition by id each time. Tier
 * amounts are read through Get_Requirement_Amount, so percentages, met counts and texts go by the
 * same figures.
 */
#include "progress/achievement/master_achievement.h"

#include "engine/random.h"
#include "frame/texts/master_loc.h"
#include "platform/platform.h"
#include "progress/achievement/specific_achievement.h"
#include "progress/achievement/triggers.h"
#include "progress/amount_text.h"
#include "stores/database_template.h"
#include "stores/profile/database_profile.h"

#include <array>

namespace settee {

// A trigger that counts seconds, the unit that they are shown in, and its name as a reader hears it.
struct Time_Unit {
    std::string_view trigger;
    float seconds;
    Counted_Keys heard;
};

namespace {

constexpr std::array time_units{
    Time_Unit{trigger::Daily_Pack_Score_Duration,
              seconds_per_hour,
              {"Achievement-Detail_Value_Hour"_loc, "Achievement-Detail_Value_Hours"_loc,
               "Achievement-Detail_Value_Hours_Part"_loc}},
    Time_Unit{trigger::Pack_Duration_Finish,
              seconds_per_minute,
              {"Achievement-Detail_Value_Minute"_loc, "Achievement-Detail_Value_Minutes"_loc,
               "Achievement-Detail_Value_Minutes_Part"_loc}},
};

// Seconds in the unit they are shown in, rounded up to a tenth; any other amount, and none, as it is.
float In_Unit(const Time_Unit* unit, float amount) {
    // 5000 seconds in hours are 1.39 and become 1.4.
    return unit && amount != 0 ? Round_Up_To_Tenths(amount, unit->seconds) : amount;
}

} // namespace

void Master_Achievement::Enable_Initiate() {
    Try_Clear_Achievement_Made_Progress();
    const auto definitions = Database_Achievement_->Get_List_Info_IsEnabled();
    // Must be set before Try_Add_Missing_Saves, whose lookup sees an empty list while this is
    // false. Every definition would then seem to lack a save and get another one.
    _has_definitions = !definitions.empty();

    const Save_Batch batch(*Database_Profile_);
    // Comes before the items are made, so that an achievement added to the content gets its item
    // in the same run.
    Try_Add_Missing_Saves(definitions);
    Transform_Achievement_Holder_.Clear();
    const auto* blueprint = Database_Template_->Get_Template("template_Achievement");
    for (const Save& save : Get_List_Info_Achievement_Save_Active()) {
        if (const auto item = Transform_Achievement_Holder_.Instantiate<Specific_Achievement>(blueprint)) {
            item->Enable_Initiate(save);
        }
    }
}

void Master_Achievement::Try_Add_Missing_Saves(const List<Info_Achievement>& definitions) {
    for (const auto& definition : definitions) {
        // The list is searched anew for each definition, so running this again adds nothing, and
        // two definitions with one id share a save.
        if (!Get_Info_Achievement_Save_ViaID(definition->int_ID)) {
            Database_Profile_->Get_List_Info_Achievement_Save().push_back(
                Make<Info_Achievement_Save>({.int_ID = definition->int_ID}));
            Database_Profile_->Try_Save_File();
        }
    }
}

void Master_Achievement::Try_Trigger_Achievement_WithAmount(std::string_view name, float amount) {
    const Save_Batch batch(*Database_Profile_);
    for (const auto& item : Transform_Achievement_Holder_.Get_Items<Specific_Achievement>()) {
        item->Try_Trigger(name, amount);
    }
}

void Master_Achievement::Try_Raise_Achievement_To(std::string_view name, float value) {
    // Turns a total into a step: with 4 reached, a value of 7 triggers 3 more, while 4 or less
    // triggers nothing. Reporting the same total twice therefore does not count it twice.
    if (const float current = Get_Amount_Current_ViaTrigger(name); value > current) {
        Try_Trigger_Achievement_WithAmount(name, value - current);
    }
}

void Master_Achievement::Try_Trigger_Achievement_ViaSectionName(std::string_view section_name) {
    for (const auto& section : trigger::sections) {
        // The exercises trigger is left out here even when its section name matches. The loop does
        // not stop at a match, so other entries of the same name fire too.
        if (engine::Same_Name(section.name, section_name) &&
            section.trigger != trigger::Pack_Section_Exercises_Finish) {
            Try_Trigger_Achievement(section.trigger);
        }
    }
}

float Master_Achievement::Get_Amount_Current_ViaTrigger(std::string_view name) const {
    for (const auto& item : Transform_Achievement_Holder_.Get_Items<Specific_Achievement>()) {
        // An empty name matches no item and gives 0. If several items share a trigger, the first
        // one answers.
        if (!name.empty() && item->Get_Is_Trigger(name)) {
            return item->Get_Amount_Current();
        }
    }
    return 0;
}

void Master_Achievement::Try_Add_Achievement_Made_Progress(const Save& save) {
    auto& moved = _lst_Info_Achievement_Save_Made_Progress;
    if (!Is_Present(save) || std::ranges::count(moved, save) > 0) {
        return;
    }
    const float percent = Get_Current_Percent(save);
    // Keeps the list in falling order of progress. A save at 0.5 goes behind one at 0.9 but in
    // front of another at 0.5, so the newest of equals comes first.
    moved.insert(std::ranges::find_if(moved, [&](const Save& other) { return Get_Current_Percent(other) <= percent; }),
                 save);
}

List<Info_Achievement_Save> Master_Achievement::Get_List_Info_Achievement_Save_Active() const {
    // Returned by value, so a new save has to be pushed to the profile's own list, as
    // Try_Add_Missing_Saves does.
    return _has_definitions ? Database_Profile_->Get_List_Info_Achievement_Save() : List<Info_Achievement_Save>();
}

Master_Achievement::Save Master_Achievement::Get_Info_Achievement_Save_ViaID(int id) const {
    const auto saves = Get_List_Info_Achievement_Save_Active();
    const auto found = std::ranges::find(saves, id, &Info_Achievement_Save::int_ID);
    return found == saves.end() ? nullptr : *found;
}

int Master_Achievement::Get_Achievement_Earned_Count() const {
    return static_cast<int>(std::ranges::count_if(Get_List_Info_Achievement_Save_Active(), [](const Save& save) {
        // Counts achievements, not tiers: one with three tiers reached still adds 1.
        return Is_Present(save) && save->int_Requirement_Completed > 0;
    }));
}

Achievement_Binding Master_Achievement::Bind(const Save& save) const {
    return Achievement_Binding::Of(save, *Database_Achievement_);
}

float Master_Achievement::Get_Requirement_Amount(const Save& save, int tier) const {
    const auto achievement = Bind(save);
    // Also keeps the clamp below valid, as its upper bound would be -1 without tiers.
    if (achievement.Get_Tier_Count() == 0) {
        return 0;
    }
    // Of three tiers, a tier of 3 gives the amount of the last one, and -1 that of the first.
    const auto index = static_cast<std::size_t>(std::clamp(tier, 0, achievement.Get_Tier_Count() - 1));
    return Try_Convert_Requirement_Amount(save, achievement.info->lstflt_Requirement_Amount[index]);
}

float Master_Achievement::Get_Requirement_Amount_Next(const Save& save) const {
    // The completed count doubles as the index of the next tier: after two completed tiers, index
    // 2 is the third. Once all are completed, the clamp keeps this at the last tier.
    return save ? Get_Requirement_Amount(save, save->int_Requirement_Completed) : 0;
}

float Master_Achievement::Get_Requirement_Amount_Latest_Complete(const Save& save) const {
    const int reached = save ? save->int_Requirement_Completed : 0;
    return reached > 0 ? Get_Requirement_Amount(save, reached - 1) : 0;
}

int Master_Achievement::Get_Requirement_Met_Count(const Save& save) const {
    int met = 0;
    // Checks all tiers, so their order does not matter: a value of 60 against 10, 50 and 100 gives
    // 2. A missing save has no tiers, so the loop never reads it.
    for (int tier = Bind(save).Get_Tier_Count(); tier-- > 0;) {
        met += Get_Requirement_Amount(save, tier) <= save->flt_Value_Current ? 1 : 0;
    }
    return met;
}

float Master_Achievement::Get_Current_Percent(const Save& save) const {
    if (!Is_Present(save)) {
        return 0;
    }
    // Progress that waits for acceptance counts as a full tier, whatever the current value.
    if (save->bln_Needs_Acceptance) {
        return 1;
    }
    const float next = Get_Requirement_Amount_Next(save);
    // A fraction, not a number out of a hundred: 15 towards 60 is 0.25. An amount of zero or less
    // gives 0 instead of a division.
    return next > 0 ? save->flt_Value_Current / next : 0;
}

float Master_Achievement::Try_Convert_Requirement_Amount(const Save& save, float threshold) const {
    const auto achievement = Bind(save);
    if (threshold >= 0 || achievement.Get_Tier_Count() == 0) {
        return threshold;
    }
    // A negative amount in the definition is replaced by the activity count for the trigger: -1
    // becomes 24 when that count is 24. Without a count the negative amount stays, and
    // Get_Current_Percent answers 0 for it.
    return _counts.Get_Activity_Count(achievement.info->str_Trigger).value_or(threshold);
}

const Time_Unit* Master_Achievement::Get_Time_Unit(const Save& save) const {
    const auto definition = Bind(save).info;
    if (!definition) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(
        time_units, [&](const Time_Unit& unit) { return engine::Same_Name(definition->str_Trigger, unit.trigger); });
    // Points into the constant table, so it stays valid. Null means that the amounts are shown as
    // they are.
    return found == time_units.end() ? nullptr : &*found;
}

std::string Master_Achievement::Try_Convert_Amount_To_String(const Save& save, float amount) const {
    const auto& device = Get_Platform().device;
    const Time_Unit* unit = Get_Time_Unit(save);
    // Zero takes the plain form even for a timed trigger.
    return unit && amount != 0 ? Tenths_Text(In_Unit(unit, amount), device) : Amount_Text(amount, device);
}

std::string Master_Achievement::Get_Progress_Text(const Save& save) const {
    return Master_Loc_->Format("Achievement-Detail_Value"_loc,
                               {Try_Convert_Amount_To_String(save, Get_Progress_Value(save)),
                                Try_Convert_Amount_To_String(save, Get_Requirement_Amount_Next(save))});
}

std::string Master_Achievement::Get_Progress_Heard(const Save& save) const {
    const Time_Unit* unit = Get_Time_Unit(save);
    if (!unit) {
        return Get_Progress_Text(save);
    }
    const auto& device = Get_Platform().device;
    const float value = In_Unit(unit, Get_Progress_Value(save));
    const float next = In_Unit(unit, Get_Requirement_Amount_Next(save));
    // The wording follows the amount to be reached, not the progress: 1 of 3 hours takes the form
    // for 3.
    return Master_Loc_->Format(Counted_Key(unit->heard, next), {Amount_Text(value, device), Amount_Text(next, device)});
}

float Master_Achievement::Get_Progress_Value(const Save& save) const {
    // Stops at the last tier: 130 with a last tier of 100 shows as 100. The save must not be null.
    return std::min(Get_Requirement_Amount(save, Bind(save).Get_Tier_Count() - 1), save->flt_Value_Current);
}

Master_Achievement::Save Master_Achievement::Dev_Get_Random_Info_Achievement_Save() const {
    const auto saves = Get_List_Info_Achievement_Save_Active();
    return saves.empty() ? nullptr
                         : saves[static_cast<std::size_t>(Get_Random().Below(static_cast<int>(saves.size())))];
}

} // namespace settee
