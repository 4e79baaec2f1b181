// Anything a couple can open from the home screen: a pack, a quiz, an exercise, a question of the day
// or the weekly goal. Cards, questions and goals point back at its id.
#pragma once

#include "records/record.h"

namespace settee {

// The table ties no flag to the text or list it goes with: bln_Intro_Is_HIW_On can be false while
// its bullet points are filled, so a reader of the list has to look at the flag as well. Types,
// refresh rate and game rule are held as plain strings, and a misspelt one still compiles. The
// string lists go through FIELD, not LIST, because their elements are not records. If such a list
// is replaced through Change_Events::Set, its event is raised even when the new contents are
// equal.
#define FIELDS_OF_Info_Activity(FIELD, LIST)                                                                           \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(std::string, str_Mixpanel_Name)                                                                              \
    FIELD(std::string, str_Name_Loc)                                                                                   \
    FIELD(bool, bln_Is_Enabled)                                                                                        \
    FIELD(int, int_Display_Priority)                                                                                   \
    FIELD(std::string, str_Type_Activity)                                                                              \
    FIELD(std::string, str_Type_Contains)                                                                              \
    FIELD(std::string, str_RefreshRate_Name)                                                                           \
    FIELD(std::string, str_Intro_Description_Loc)                                                                      \
    FIELD(bool, bln_Intro_Has_Timer_Icon)                                                                              \
    FIELD(std::string, str_Intro_Timer_Loc)                                                                            \
    FIELD(bool, bln_Intro_Is_WhatYouNeed_On)                                                                           \
    FIELD(std::vector<std::string>, lststr_Intro_WYN_BulletPoint_Description_Loc)                                      \
    FIELD(bool, bln_Intro_Is_HIW_On)                                                                                   \
    FIELD(std::vector<std::string>, lststr_Intro_HIW_BulletPoint_Description_Loc)                                      \
    FIELD(bool, bln_Intro_Has_Tailing_Description)                                                                     \
    FIELD(std::string, str_Intro_Tailing_Description_Loc)                                                              \
    FIELD(std::string, str_Mixpanel_Type_Name)                                                                         \
    FIELD(std::string, str_Type_Name_Loc)                                                                              \
    FIELD(std::string, str_GameRule_Name)                                                                              \
    FIELD(bool, bln_Use_Dark_Mode)                                                                                     \
    FIELD(std::string, str_Color_Hex_Play_Background)                                                                  \
    FIELD(std::string, str_Background_Sprite_Name)                                                                     \
    FIELD(std::string, str_Illustration_Sprite_Name)                                                                   \
    FIELD(bool, bln_Is_Part_Section_Weekly)                                                                            \
    FIELD(bool, bln_Label_Has_New)                                                                                     \
    FIELD(std::vector<std::string>, lststr_GoalofApp_Applicable)

// Passed about as a Shared, so holders see the same object and a change made through one shows in
// all. A goal's row in the progress summary keeps such a pointer, which holds the activity alive
// until the tap that needs it, even if the goal item has been replaced by then. That tap sends
// str_Mixpanel_Name with its event, and the pointer itself goes on to the goal's explanation.
struct Info_Activity {
    SETTEE_RECORD(Info_Activity)
};

} // namespace settee
