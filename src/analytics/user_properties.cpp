/*
 * Builds the keys of the user's properties and hands their values to the client. The setters go
 * through Set, which writes both the super property and the profile, while the restore after a
 * loss and the session reset write super properties only. The clean-ups walk the fixed key lists
 * and unregister each key. Setters and lists have to arrive at the same text, which is why the
 * section prefixes are shared constants.
 */
#include "analytics/user_properties.h"

#include "analytics/fields.h"
#include "analytics/property_keys.h"

#include <span>

namespace settee::analytics {
namespace {

constexpr std::string_view section = "U_Section_";
constexpr std::string_view saw_ever = "U_Section_Saw_Ever_";
constexpr std::string_view saw_session = "U_Section_Saw_Session_";

// Returns an owning string that callers pass straight on as a view. The temporary lasts until that
// call ends; a view of it kept in a variable would dangle.
std::string Key(std::string_view prefix, std::string_view name, std::string_view suffix = {}) {
    return std::string(prefix).append(name).append(suffix);
}

// The pack counters of one activity type, as "Introduction" or "Play" count them.
std::string Pack_Key(std::string_view counter, std::string_view type) {
    // Pack_Key("Play", "Quiz") first makes "U_Pack-Play_", then "U_Pack-Play_Quiz_uCount".
    return Key(Key("U_Pack-", counter, "_"), type, "_uCount");
}

} // namespace

template <class T> void User_Properties::Set(std::string_view key, T value) {
    const Field field(key, value);
    Get_Client().Register(key, field.value);
    Get_Client().Set_User_Property(key, field.value);
}

template <class T> void User_Properties::Register(std::string_view key, T value) {
    Get_Client().Register(key, Field(key, value).value);
}

// The setters in the header call Set from other source files, where its body is not visible, so
// each type they use needs a line here. A further type would compile there and then fail to link.
// Register is called only in this file and needs none.
template void User_Properties::Set(std::string_view, std::string_view);
template void User_Properties::Set(std::string_view, int);
template void User_Properties::Set(std::string_view, float);
template void User_Properties::Set(std::string_view, bool);

void User_Properties::Set_User_Pack_Introduction_Count_viaType(float count, std::string_view type) {
    Set(Pack_Key("Introduction", type), count);
}

void User_Properties::Set_User_Pack_Play_Count_viaType(float count, std::string_view type) {
    Set(Pack_Key("Play", type), count);
}

void User_Properties::Set_User_Pack_Finish_Count_viaType(float count, std::string_view type) {
    Set(Pack_Key("Finish", type), count);
}

void User_Properties::Set_User_Section_Generated(std::string_view name, bool shown) {
    Set(Key(section, name), shown);
}

void User_Properties::Set_User_Section_Sort(std::string_view name, int priority) {
    Set(Key("U_Section_Sort_", name), priority);
}

void User_Properties::Set_User_Section_Saw_Ever(std::string_view seen_name, bool seen) {
    Set(Key(saw_ever, seen_name), seen);
}

void User_Properties::Set_User_Section_Saw_Session(std::string_view seen_name, bool seen) {
    Set(Key(saw_session, seen_name), seen);
}

void User_Properties::Set_User_As_New_User() {
    Set_User_Days_Logged_Count(0);
    Set_User_Sessions_Logged_Count(0);
    Set_User_Pack_Introduction_Count(0);
    for (const auto type : keys::activity_types) {
        Set_User_Pack_Introduction_Count_viaType(0, type);
    }
    Set_User_Pack_Play_Count(0);
    for (const auto type : keys::activity_types) {
        Set_User_Pack_Play_Count_viaType(0, type);
    }
    Set_User_Pack_Finish_Count(0);
    for (const auto type : keys::activity_types) {
        Set_User_Pack_Finish_Count_viaType(0, type);
    }
    Set_User_Daily_Cycle_Count(0);
    Set_User_Daily_Finish_Count(0);
    Set_User_Daily_Rated_Count(0);
    Set_User_Weekly_Cycle_Count(0);
    Set_User_Goal_Cycle_Count(0);
    Set_User_Goal_Finish_Count(0);
    Set_User_Score_Finish_Count(0);
    Set_User_Streak_Current(0);
    Set_User_Streak_Longest(0);
    Set_User_Streak_Sets(0);
    Set_User_Achievement_Earned(0);
    Set_User_Achievement_Earned_Unique(0);
    Set_User_Rating_Score(0);
}

// With a language, the flag off, two tests and one activity type, the answer is 1 + 1 + 2 + 3 + 3
// = 10: language, version, groups, the overall counts and the counts of that type.
int User_Properties::Try_Register_Kept(const Kept_Properties& kept) {
    if (!Get_Client().Has_Lost_Super_Properties()) {
        return 0;
    }
    int count = 0;
    const auto again = [&](std::string_view key, auto value) {
        Register(key, value);
        ++count;
    };
    if (!kept.language.empty()) {
        again("U_Language", std::string_view(kept.language));
    }
    again("U_Version_Current", std::string_view(kept.version));
    // Only a change of the flag sets it, and it starts off, so only on can be known to have been set.
    if (kept.is_ab_excluded) {
        again("U_AB_Excluded", true);
    }
    for (const auto& [test, group] : kept.ab_groups) {
        again(test, std::string_view(group));
    }
    again("U_Pack-Introduction_uCount", kept.all_packs.introductions);
    again("U_Pack-Play_uCount", kept.all_packs.plays);
    again("U_Pack-Finish_uCount", kept.all_packs.finishes);
    for (const auto& [type, counts] : kept.packs) {
        again(Pack_Key("Introduction", type), counts.introductions);
        again(Pack_Key("Play", type), counts.plays);
        again(Pack_Key("Finish", type), counts.finishes);
    }
    return count;
}

void User_Properties::Try_Migration_From_24() {
    for (const auto key : keys::retired_after_24) {
        Get_Client().Unregister(key);
    }
    Set_User_Rating_Score(0);
}

void User_Properties::Dev_Force_Reset_User() {
    const auto unregister = [this](std::string_view prefix, std::span<const std::string_view> names) {
        for (const auto name : names) {
            // "Score-Button" keeps its "U_Section_Saw_Ever_" key through the reset, while its
            // "U_Section_Saw_Session_" key is removed like the others.
            if (prefix != saw_ever || name != "Score-Button") {
                Get_Client().Unregister(Key(prefix, name));
            }
        }
    };
    unregister("", keys::general);
    unregister(section, keys::sections);
    for (const auto prefix : {saw_ever, saw_session}) {
        unregister(prefix, keys::seen_names);
        unregister(prefix, keys::retired_seen_names);
    }
    unregister("U_MI_", keys::questionnaire);
    unregister("", keys::ab_tests);
}

void User_Properties::Try_Section_Saw_Session_Reset() {
    for (const auto name : keys::seen_names) {
        // Registers directly instead of using Set, so the profile keeps the earlier value until
        // Set_User_Section_Saw_Session writes it. Events sent after set-up carry false for an
        // unseen section, not a missing key.
        Get_Client().Register(Key(saw_session, name), false);
    }
}

} // namespace settee::analytics
