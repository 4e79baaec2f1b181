// The sixteen tests of a view rule, as data: Master_SectionView evaluates them and the developer
// panel lists them.
#pragma once

#include "records/info_section_view.h"

#include <array>
#include <span>
#include <string_view>

namespace settee {

// What a test measures. MoreInfo_Filled serves six tests, told apart by their question; the other
// values serve one test each.
enum class Section_View_Value {
    Days_Logged,
    Sessions,
    Days_Calendar,
    RateUs,
    Score_Available,
    MoreInfo_Filled,
    Interaction,
    Generate,
    CoolDown_Days_Logged,
    CoolDown_Sessions,
    CoolDown_Days_Calendar,
};

// A test whose switch is off passes. It has either a required yes or no, or bounds, of which 0 or less is none.
struct Section_View_Test {
    // Names the test itself, apart from the value it reads.
    std::string_view name;
    Section_View_Value value;
    // This and the pointers below name a field of Info_Section_View and hold no value of a rule.
    // One constant table therefore serves every rule, and a changed rule needs no new table.
    bool Info_Section_View::*is_on;
    bool Info_Section_View::*required = nullptr;
    // Null means that the test has no such bound, as for Interaction and Generate_Max. Check the
    // pointer before applying it to a rule, since reading through a null member pointer is
    // undefined.
    float Info_Section_View::*at_least = nullptr;
    float Info_Section_View::*below = nullptr;
    // A cool-down, which also passes until the first showing.
    float Info_Section_View::*above = nullptr;
    // Filled in by Answer alone. The view owns no text, so it must point to something that
    // outlives the table, such as the literals below.
    std::string_view question = {};
};

namespace section_view {

using Rule = Info_Section_View;
using enum Section_View_Value;

// Leaves required and above null. The maximum goes into below, so by that field's meaning a range
// of 3 to 7 takes in 3 but not 7.
constexpr Section_View_Test Range(std::string_view name, Section_View_Value value, bool Rule::*is_on,
                                  float Rule::*at_least, float Rule::*below) {
    // Designated initializers must follow the order in which the struct declares its fields, so
    // moving a field there breaks these helpers.
    return {.name = name, .value = value, .is_on = is_on, .at_least = at_least, .below = below};
}
constexpr Section_View_Test Answer(std::string_view name, std::string_view question, bool Rule::*is_on,
                                   bool Rule::*filled) {
    return {.name = name, .value = MoreInfo_Filled, .is_on = is_on, .required = filled, .question = question};
}
// All cool-downs share the switch bln_F_Has_CD, so turning it on brings in all three. A bound of 0
// leaves one of them out.
constexpr Section_View_Test Cool_Down(std::string_view name, Section_View_Value value, float Rule::*above) {
    return {.name = name, .value = value, .is_on = &Rule::bln_F_Has_CD, .above = above};
}

// The array takes its length from the entries, so a new test needs no count changed. The two
// entries without a helper are filled by position: their fourth value is required, so a field put
// before it would shift them.
inline constexpr std::array criteria{
    Range("Days_Logged", Days_Logged, &Rule::bln_C_Is_Days_Logged, &Rule::flt_C_Days_Logged_Min,
          &Rule::flt_C_Days_Logged_Max),
    Range("Sessions", Sessions, &Rule::bln_C_Is_Sessions_Logged, &Rule::flt_C_Sessions_Logged_Min,
          &Rule::flt_C_Sessions_Logged_Max),
    Range("Days_Calendar", Days_Calendar, &Rule::bln_C_Is_Days_Calendar, &Rule::flt_C_Days_Calendar_Min,
          &Rule::flt_C_Days_Calendar_Max),
    Section_View_Test{"Score_Available", Score_Available, &Rule::bln_C_Is_Score, &Rule::bln_C_Score_Is_Available},
    Section_View_Test{"RateUs", RateUs, &Rule::bln_C_Is_RateUs, &Rule::bln_C_RateUs_Occured},
    Answer("MoreInfo_GoalOfApp", "GoalofApp", &Rule::bln_C_Is_GoalOfApp, &Rule::bln_C_Is_GoalOfApp_Filled),
    Answer("MoreInfo_Features", "Features", &Rule::bln_C_Is_Features, &Rule::bln_C_Is_Features_Filled),
    Answer("MoreInfo_LivingTogether", "Living-Together", &Rule::bln_C_Is_LivingTogether,
           &Rule::bln_C_Is_LivingTogether_Filled),
    Answer("MoreInfo_RelationshipStatus", "Relationship-Status", &Rule::bln_C_Is_RelationshipStatus,
           &Rule::bln_C_Is_RelationshipStatus_Filled),
    Answer("MoreInfo_RelationshipDuration", "Relationship-Duration", &Rule::bln_C_Is_RelationshipDuration,
           &Rule::bln_C_Is_RelationshipDuration_Filled),
    Answer("MoreInfo_ParentStatus", "Parent-Status", &Rule::bln_C_Is_ParentStatus, &Rule::bln_C_Is_ParentStatus_Filled),
    Range("Interaction", Interaction, &Rule::bln_C_Is_Interaction, nullptr, &Rule::flt_C_Interaction_Max),
};

// Kept apart from the criteria because a section asks for the two groups separately, criteria
// first.
inline constexpr std::array frequency{
    Range("Generate_Max", Generate, &Rule::bln_F_Has_Generate_Max, nullptr, &Rule::flt_F_Generate_Max),
    Cool_Down("CoolDown_Days_Logged", CoolDown_Days_Logged, &Rule::flt_F_CD_Days_Logged_Min),
    Cool_Down("CoolDown_Sessions", CoolDown_Sessions, &Rule::flt_F_CD_Sessions_Min),
    Cool_Down("CoolDown_Days_Calendar", CoolDown_Days_Calendar, &Rule::flt_F_CD_Days_Calendar_Min),
};

} // namespace section_view
} // namespace settee
