// Everything the app keeps about its user. The profile store owns it and hands its lists out live.
#pragma once

#include "records/info_ab_participant.h"
#include "records/info_achievement_save.h"
#include "records/info_activity_feedback_save.h"
#include "records/info_activity_save.h"
#include "records/info_lststr.h"
#include "records/info_moreinfo_save.h"
#include "records/info_notification_permission.h"
#include "records/info_portfolio.h"
#include "records/info_quiz_save.h"
#include "records/info_refresh_rate_save.h"
#include "records/info_score_save.h"
#include "records/info_section_p_sort.h"
#include "records/info_section_save.h"
#include "records/info_section_view_save.h"
#include "records/record.h"

namespace settee {

// LIST takes the type of one element and FIELD the whole type, so a list of records is written as
// LIST(Info_Portfolio, ...) without std::vector. A single nested record goes through FIELD, as
// Shared<Info_Refresh_Rate_Save> does. A new element type also needs its header among the includes
// above.
#define FIELDS_OF_Info_Profile(FIELD, LIST)                                                                            \
    FIELD(int, int_ID)                                                                                                 \
    FIELD(std::string, str_App_Version)                                                                                \
    FIELD(bool, bln_Has_Passed_Welcome)                                                                                \
    FIELD(std::string, str_Language_Pref)                                                                              \
    FIELD(std::string, str_Date_Installed)                                                                             \
    FIELD(std::string, str_Last_Known_Date_Logged)                                                                     \
    LIST(Info_LstStr, lstinfo_Date_Logged)                                                                             \
    FIELD(float, flt_Logged_Date_Counter)                                                                              \
    FIELD(float, flt_Logged_Session_Counter)                                                                           \
    LIST(Info_Portfolio, lstinfo_InfoPortfolio)                                                                        \
    LIST(Info_MoreInfo_Save, lstinfo_MoreInfo_Save)                                                                    \
    LIST(Info_Section_Save, lstinfo_Section_Save)                                                                      \
    LIST(Info_Refresh_Rate_Save, lstinfo_Section_Refresh_Rate_Save)                                                    \
    LIST(Info_Activity_Save, lstinfo_Activity_Save)                                                                    \
    LIST(Info_Activity_Feedback_Save, lstinfo_Activity_Feedback_Save)                                                  \
    LIST(Info_Refresh_Rate_Save, lstinfo_Activity_Refresh_Rate_Save)                                                   \
    FIELD(bool, bln_Has_Passed_Goal_Requirement)                                                                       \
    LIST(Info_AB_Participant, lstinfo_AB_Participant)                                                                  \
    FIELD(bool, bln_AB_Excluded)                                                                                       \
    FIELD(std::string, str_RemoteConfiguration_Last_Update_Version)                                                    \
    FIELD(bool, bln_Has_RateUs_Occured)                                                                                \
    FIELD(Shared<Info_Refresh_Rate_Save>, info_RateUs_Later)                                                           \
    FIELD(bool, bln_Has_Passed_Notifications_Prompt)                                                                   \
    FIELD(bool, bln_Has_Requested_Notifications_Permission)                                                            \
    LIST(Info_Section_P_Sort, lstinfo_AB_Explore_Section_Sort)                                                         \
    LIST(Info_Notification_Permission, lstinfo_Notification_Permission)                                                \
    LIST(Info_Quiz_Save, lstinfo_Quiz_Save)                                                                            \
    LIST(Info_Score_Save, lstinfo_Score_Save)                                                                          \
    LIST(Info_Score_Save, lstinfo_Score_Save_Unfinished)                                                               \
    LIST(Info_Achievement_Save, lstinfo_Achievement_Save)                                                              \
    LIST(Info_Section_View_Save, lstinfo_Section_View_Save)                                                            \
    FIELD(bool, bln_Is_FB_Int)

// Some lists share an element type and differ by name alone: the refresh rates of sections and of
// activities, and the finished and unfinished scores. Passing one for the other compiles, so check
// the name. Because the lists are handed out live, a change made through one is a change to the
// profile itself, with no copy to write back. lstinfo_Date_Logged is a list of lists, which is why
// Info_LstStr wraps its strings in a record: a run of three days followed by a run of one day is
// two entries, holding three dates and one.
struct Info_Profile {
    // The saved entries point to content by id or by name, not by pointer, so an entry can outlast
    // what it refers to and a lookup may find nothing. Fields can also outlast their use, since
    // older profiles still carry them: str_Option_Name in Info_MoreInfo_Save is such a case.
    SETTEE_RECORD(Info_Profile)
};

} // namespace settee
