// The rule that decides whether a section may be shown now: criteria (C), blockers (B) and frequency
// limits (F). A bound of 0 or less is no bound.
#pragma once

#include "records/record.h"

namespace settee {

// The bounds are floats, yet whole numbers can be written without a point: the reader tries an int
// field first, finds none, and then fills the float. By the rule above, a Min of 3 with a Max of 0
// means from 3 on, and a Min of 0 with a Max of 7 means up to 7. A Max of 0 can therefore not
// stand for "never". A Min of 10 with a Max of 5 is read without complaint, though no number meets
// both.
#define FIELDS_OF_Info_Section_View(FIELD, LIST)                                                                       \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(int, int_Section_ID)                                                                                         \
    FIELD(bool, bln_Is_Enabled)                                                                                        \
    FIELD(bool, bln_C_Is_Days_Logged)                                                                                  \
    FIELD(float, flt_C_Days_Logged_Min)                                                                                \
    FIELD(float, flt_C_Days_Logged_Max)                                                                                \
    FIELD(bool, bln_C_Is_Sessions_Logged)                                                                              \
    FIELD(float, flt_C_Sessions_Logged_Min)                                                                            \
    FIELD(float, flt_C_Sessions_Logged_Max)                                                                            \
    FIELD(bool, bln_C_Is_Days_Calendar)                                                                                \
    FIELD(float, flt_C_Days_Calendar_Min)                                                                              \
    FIELD(float, flt_C_Days_Calendar_Max)                                                                              \
    FIELD(bool, bln_C_Is_Score)                                                                                        \
    FIELD(bool, bln_C_Score_Is_Available)                                                                              \
    FIELD(bool, bln_C_Is_RateUs)                                                                                       \
    FIELD(bool, bln_C_RateUs_Occured)                                                                                  \
    FIELD(bool, bln_C_Is_GoalOfApp)                                                                                    \
    FIELD(bool, bln_C_Is_GoalOfApp_Filled)                                                                             \
    FIELD(bool, bln_C_Is_LivingTogether)                                                                               \
    FIELD(bool, bln_C_Is_LivingTogether_Filled)                                                                        \
    FIELD(bool, bln_C_Is_Features)                                                                                     \
    FIELD(bool, bln_C_Is_Features_Filled)                                                                              \
    FIELD(bool, bln_C_Is_RelationshipStatus)                                                                           \
    FIELD(bool, bln_C_Is_RelationshipStatus_Filled)                                                                    \
    FIELD(bool, bln_C_Is_RelationshipDuration)                                                                         \
    FIELD(bool, bln_C_Is_RelationshipDuration_Filled)                                                                  \
    FIELD(bool, bln_C_Is_ParentStatus)                                                                                 \
    FIELD(bool, bln_C_Is_ParentStatus_Filled)                                                                          \
    FIELD(bool, bln_C_Is_Interaction)                                                                                  \
    FIELD(float, flt_C_Interaction_Max)                                                                                \
    FIELD(std::vector<std::string>, lststr_B_Section_Mixpanel_Name)                                                    \
    FIELD(bool, bln_F_Has_Generate_Max)                                                                                \
    FIELD(float, flt_F_Generate_Max)                                                                                   \
    FIELD(bool, bln_F_Has_CD)                                                                                          \
    FIELD(float, flt_F_CD_Days_Logged_Min)                                                                             \
    FIELD(float, flt_F_CD_Sessions_Min)                                                                                \
    FIELD(float, flt_F_CD_Days_Calendar_Min)

// Flags and the values beside them are read independently. A Min is stored even when its
// bln_C_Is_Days_Logged is false, and giving bln_C_Is_ParentStatus does not touch
// bln_C_Is_ParentStatus_Filled, which keeps its default when its key is missing. Keys must match
// letter for letter, with the single r in bln_C_RateUs_Occured; otherwise the value is skipped in
// silence and the rule works with the default.
struct Info_Section_View {
    // The blockers are names and not IDs, so lststr_B_Section_Mixpanel_Name takes an array of
    // strings, and a number in it ends the parse. Nothing in this record counts: the running
    // numbers are kept in Info_Section_View_Save under the ID of a view rule. An int_ID passed on
    // to a different rule would thus meet the counters of the old one.
    SETTEE_RECORD(Info_Section_View)
};

} // namespace settee
