#include "analytics/user_properties.h"

#include "analytics/fields.h"
#include "analytics/property_keys.h"

#include <span>

namespace settee::analytics {
namespace {

constexpr std::string_view section = "U_Section_";
constexpr std::string_view saw_ever = "U_Section_Saw_Ever_";
constexpr std::string_view saw_session = "U_Section_Saw_Session_";

std::string Key(std::string_view prefix, std::string_view name, std::string_view suffix = {}) {
    return std::string(prefix).append(name).append(suffix);
}

} // namespace

template <class T> void User_Properties::Set(std::string_view key, T value) {
    const Field field(key, value);
    Get_Client().Register(key, field.value);
    Get_Client().Set_User_Property(key, field.value);
}

template void User_Properties::Set(std::string_view, std::string_view);
template void User_Properties::Set(std::string_view, int);
template void User_Properties::Set(std::string_view, float);
template void User_Properties::Set(std::string_view, bool);

void User_Properties::Set_User_Pack_Introduction_Count_viaType(float count, std::string_view type) {
    Set(Key("U_Pack-Introduction_", type, "_uCount"), count);
}

void User_Properties::Set_User_Pack_Play_Count_viaType(float count, std::string_view type) {
    Set(Key("U_Pack-Play_", type, "_uCount"), count);
}

void User_Properties::Set_User_Pack_Finish_Count_viaType(float count, std::string_view type) {
    Set(Key("U_Pack-Finish_", type, "_uCount"), count);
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

void User_Properties::Try_Migration_From_24() {
    for (const auto key : keys::retired_after_24) {
        Get_Client().Unregister(key);
    }
    Set_User_Rating_Score(0);
}

void User_Properties::Dev_Force_Reset_User() {
    const auto unregister = [this](std::string_view prefix, std::span<const std::string_view> names) {
        for (const auto name : names) {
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
        Get_Client().Register(Key(saw_session, name), false);
    }
}

} // namespace settee::analytics
