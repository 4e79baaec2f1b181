// The names by which play reports progress to the achievements. They are compared trimmed and lower-cased.
#pragma once

#include <array>
#include <string_view>

namespace settee::trigger {

inline constexpr std::string_view Streak_Longest = "Streak_Longest";
inline constexpr std::string_view Daily_Finish = "Daily_Finish";
inline constexpr std::string_view Goal_Finish = "Goal_Finish";
inline constexpr std::string_view Score_Finish = "Score_Finish";
inline constexpr std::string_view Pack_Finish = "Pack_Finish";
inline constexpr std::string_view Pack_Type_Game_Finish = "Pack_Type_Game_Finish";
inline constexpr std::string_view Pack_Type_Quiz_Finish = "Pack_Type_Quiz_Finish";
inline constexpr std::string_view Pack_Type_Exercise_Finish = "Pack_Type_Exercise_Finish";
inline constexpr std::string_view Pack_Name_DailyGratitude_Finish = "Pack_Name_DailyGratitude_Finish";
// These two count seconds: of the longest single play, and of all play together.
inline constexpr std::string_view Pack_Duration_Finish = "Pack_Duration_Finish";
inline constexpr std::string_view Daily_Pack_Score_Duration = "Daily_Pack_Score_Duration";
// Play fires neither of these two.
inline constexpr std::string_view Pack_Section_Exercises_Finish = "Pack_Section_Exercises_Finish";
inline constexpr std::string_view Pack_Section_PhysicalEmotionalIntimacy_Finish =
    "Pack_Section_PhysicalEmotionalIntimacy_Finish";

// A trigger that counts the activities of one section or of one analytics type.
struct Group {
    std::string_view trigger;
    std::string_view name;
};

inline constexpr auto sections = std::to_array<Group>({
    {"Pack_Section_PhysicalIntimacy_Finish", "Physical Intimacy"},
    {"Pack_Section_HealthyRelationship_Finish", "Healthy Relationship"},
    {"Pack_Section_Communication_Finish", "Communication"},
    {"Pack_Section_Conflict_Finish", "Conflict"},
    {"Pack_Section_EmotionalIntimacy_Finish", "Emotional Intimacy"},
    {"Pack_Section_GrowingTogether_Finish", "Growing Together"},
    {"Pack_Section_HomeLife_Finish", "Home Life"},
    {"Pack_Section_Finances_Finish", "Finances"},
    {"Pack_Section_FriendsandFamily_Finish", "Friends and Family"},
    {Pack_Section_Exercises_Finish, "Exercises"},
});

inline constexpr auto types = std::to_array<Group>({
    {Pack_Type_Game_Finish, "Game"},
    {Pack_Type_Quiz_Finish, "Quiz"},
    {Pack_Type_Exercise_Finish, "Exercise"},
});

} // namespace settee::trigger
