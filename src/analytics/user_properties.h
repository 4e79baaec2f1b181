// What describes the couple rather than one event. Each is set twice: as a super property, which
// the client attaches to every later event, and on the user's profile at the service.
#pragma once

#include "analytics/gateway.h"

#include <map>
#include <string>
#include <vector>

namespace settee::analytics {

class User_Properties : protected virtual Gateway {
public:
    void Set_User_Days_Logged_Count(float count) { Set("U_Days_Logged_uCount", count); }
    void Set_User_Sessions_Logged_Count(float count) { Set("U_Sessions_Logged_uCount", count); }
    void Set_User_Pack_Introduction_Count(float count) { Set("U_Pack-Introduction_uCount", count); }
    void Set_User_Pack_Play_Count(float count) { Set("U_Pack-Play_uCount", count); }
    void Set_User_Pack_Finish_Count(float count) { Set("U_Pack-Finish_uCount", count); }
    void Set_User_Daily_Cycle_Count(float count) { Set("U_Daily-Cycle_uCount", count); }
    void Set_User_Daily_Finish_Count(float count) { Set("U_Daily-Finish_uCount", count); }
    void Set_User_Daily_Rated_Count(float count) { Set("U_Daily-Rated_uCount", count); }
    void Set_User_Weekly_Cycle_Count(float count) { Set("U_Weekly-Cycle_uCount", count); }
    void Set_User_Goal_Cycle_Count(float count) { Set("U_Goal-Cycle_uCount", count); }
    void Set_User_Goal_Finish_Count(float count) { Set("U_Goal-Finish_uCount", count); }
    void Set_User_Score_Finish_Count(float count) { Set("U_Score-Finish_uCount", count); }
    void Set_User_Streak_Current(float days) { Set("U_Streak_Current_uCount", days); }
    void Set_User_Streak_Longest(float days) { Set("U_Streak_Longest_uCount", days); }
    void Set_User_Streak_Sets(float count) { Set("U_Streak_Sets_uCount", count); }
    void Set_User_Achievement_Earned(float tiers) { Set("U_Achievement_Earned_Count", tiers); }
    void Set_User_Achievement_Earned_Unique(float count) { Set("U_Achievement_Earned_uCount", count); }
    void Set_User_Rating_Score(float score) { Set("U_Rating_Score", score); }
    void Set_User_Language(std::string_view language) { Set("U_Language", language); }
    void Set_User_Version_Current(std::string_view version) { Set("U_Version_Current", version); }
    void Set_User_Version_Download(std::string_view version) { Set("U_Version_Download", version); }
    void Set_User_Section_Check_In(std::string_view answer) { Set("U_Section_CheckIn_Latest", answer); }
    void Set_User_AB_Excluded(bool excluded) { Set("U_AB_Excluded", excluded); }
    void Set_User_MoreInfo_Did_Name_Change(bool changed) { Set("U_MI_Did_Name_Change", changed); }
    void Set_User_Notifications_Permitted_Count(int count) { Set("U_Notifications_Permitted_uCount", count); }

    void Set_User_AB(std::string_view test_name, std::string_view group_name) { Set(test_name, group_name); }

    // The caller gives the whole key, "U_MI_" included.
    void Set_User_MoreInfo(std::string_view key, std::string_view value) { Set(key, value); }
    void Set_User_MoreInfo(std::string_view key, float value) { Set(key, value); }
    void Set_User_MoreInfo(std::string_view key, bool value) { Set(key, value); }
    // Without this one, a literal text would be sent as `true`.
    void Set_User_MoreInfo(std::string_view key, const char* value) { Set(key, std::string_view(value)); }

    // These build their key from the activity type or the section's name.
    void Set_User_Pack_Introduction_Count_viaType(float count, std::string_view type);
    void Set_User_Pack_Play_Count_viaType(float count, std::string_view type);
    void Set_User_Pack_Finish_Count_viaType(float count, std::string_view type);
    void Set_User_Section_Generated(std::string_view name, bool shown);
    void Set_User_Section_Sort(std::string_view name, int priority);
    void Set_User_Section_Saw_Ever(std::string_view seen_name, bool seen);
    void Set_User_Section_Saw_Session(std::string_view seen_name, bool seen);

    // What a profile holds of the properties that are set only when their value changes.
    struct Kept_Properties {
        std::string language;
        std::string version;
        bool is_ab_excluded = false;
        // Each test's name with the group's.
        std::vector<std::pair<std::string, std::string>> ab_groups;
        struct Pack_Counts {
            float introductions = 0;
            float plays = 0;
            float finishes = 0;
        };
        Pack_Counts all_packs;
        // By activity type.
        std::map<std::string, Pack_Counts, std::less<>> packs;
    };
    // When the client lost the super properties of earlier runs, registers these again as the
    // profile holds them, and answers how many. The user's profile at the service kept them, so
    // nothing is set there.
    int Try_Register_Kept(const Kept_Properties& kept);

    // Sets every counter to 0.
    void Set_User_As_New_User();
    void Try_Migration_From_24();
    // Unregisters a fixed list of keys. The new profile that follows overwrites the other counters.
    void Dev_Force_Reset_User();

protected:
    void Try_Section_Saw_Session_Reset();

private:
    // Defined for text, int, float and bool.
    template <class T> void Set(std::string_view key, T value);
    template <class T> void Register(std::string_view key, T value);
};

} // namespace settee::analytics
