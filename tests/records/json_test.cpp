/*
 * Pins down the JSON form of the saved and shipped records in both directions. Complete sample
 * files must come back byte for byte, and further tests settle what the reader skips, replaces
 * with defaults, limits or refuses. From_Json gives an empty optional for a refused text and an
 * empty list for a valid text without records, and the tests keep these two outcomes apart. The
 * last tests start from values in memory and require that whatever To_Json writes can be read
 * again.
 */
#include "records/json.h"

#include "records/info_ab.h"
#include "records/info_ab_setup.h"
#include "records/info_achievement.h"
#include "records/info_activity.h"
#include "records/info_browse.h"
#include "records/info_card.h"
#include "records/info_daily.h"
#include "records/info_deviceexception.h"
#include "records/info_gamerule.h"
#include "records/info_gamesprite.h"
#include "records/info_goal.h"
#include "records/info_label.h"
#include "records/info_language.h"
#include "records/info_loc.h"
#include "records/info_moreinfo.h"
#include "records/info_moreinfo_options.h"
#include "records/info_notification.h"
#include "records/info_profile.h"
#include "records/info_progression_p_sort.h"
#include "records/info_quiz_card.h"
#include "records/info_quiz_feedback.h"
#include "records/info_refresh_calendar.h"
#include "records/info_refresh_rate.h"
#include "records/info_remote_value.h"
#include "records/info_score.h"
#include "records/info_score_card.h"
#include "records/info_score_feedback.h"
#include "records/info_section.h"
#include "records/info_section_p_sort.h"
#include "records/info_section_view.h"
#include "records/info_stat.h"
#include "records/info_threshold.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <random>

namespace {

using namespace settee;
using testing::ElementsAre;
using Floats = std::numeric_limits<float>;
using Ints = std::numeric_limits<int>;

// A profile with one of every saved state. Couples have files of this form: no key may change.
constexpr std::string_view full_profile =
    R"({"databaseInfoProfile":[{"int_ID":1,"str_App_Version":"a","bln_Has_Passed_Welcome":true,)"
    R"("str_Language_Pref":"a","str_Date_Installed":"a","str_Last_Known_Date_Logged":"a",)"
    R"("lstinfo_Date_Logged":[{"lststr_Value":["a","b"]}],"flt_Logged_Date_Counter":0.5,)"
    R"("flt_Logged_Session_Counter":0.5,"lstinfo_InfoPortfolio":[{"int_ID":1,"str_Name":"a"}],)"
    R"("lstinfo_MoreInfo_Save":[{"str_Question_Name":"a","int_ID":1,"lststr_Option_Name":["a","b"],)"
    R"("str_Option_Name":"a"}],"lstinfo_Section_Save":[{"int_SectionID":1,"int_Refresh_Counter":1,)"
    R"("str_First_Known_Date_Start":"a","lstint_Last_Known_ActivityID":[1,2]}],)"
    R"("lstinfo_Section_Refresh_Rate_Save":[{"int_ID":1,"str_Last_Known_Date_Start":"a",)"
    R"("flt_Last_Known_Duration":0.5}],"lstinfo_Activity_Save":[{"int_ActivityID":1,)"
    R"("str_Last_Known_Date_Start":"a","int_Last_Known_Applicable_ID":1,"int_Last_Known_Index":1,)"
    R"("bln_Has_Introduction":true,"bln_Has_Played":true,"lstint_Completed_Applicable_ID":[1,2],)"
    R"("lstflt_Completed_Duration":[0.25,3],"lstint_Goal_Completed_Activity_ID":[1,2],)"
    R"("lstint_Goal_Completed_Daily_ID":[1,2],"lstint_Goal_Completed_Score_ID":[1,2],)"
    R"("bln_Goal_Mixpanel_Recorded":true}],"lstinfo_Activity_Feedback_Save":[{"int_ActivityID":1,"int_DailyID":1,)"
    R"("flt_Numeric_Sentiment":0.5}],"lstinfo_Activity_Refresh_Rate_Save":[{"int_ID":1,)"
    R"("str_Last_Known_Date_Start":"a","flt_Last_Known_Duration":0.5}],"bln_Has_Passed_Goal_Requirement":true,)"
    R"("lstinfo_AB_Participant":[{"int_ID":1,"str_AB_Name":"a","str_Group_Name":"a",)"
    R"("str_RemoteConfiguration_Last_Update_Version":"a"}],"bln_AB_Excluded":true,)"
    R"("str_RemoteConfiguration_Last_Update_Version":"a","bln_Has_RateUs_Occured":true,)"
    R"("info_RateUs_Later":{"int_ID":1,"str_Last_Known_Date_Start":"a","flt_Last_Known_Duration":0.5},)"
    R"("bln_Has_Passed_Notifications_Prompt":true,"bln_Has_Requested_Notifications_Permission":true,)"
    R"("lstinfo_AB_Explore_Section_Sort":[{"int_ID":1,"bln_Is_Enabled":true,"int_Priority":1,)"
    R"("lstinfo_MoreInfo_Save":[{"str_Question_Name":"a","int_ID":1,"lststr_Option_Name":["a","b"],)"
    R"("str_Option_Name":"a"}],"lstint_Welcome_Section_ActivityID":[1,2],)"
    R"("lstinfo_Display_Priority_Overwrite":[{"str_Value_In":"a","int_Value_Out":1}]}],)"
    R"("lstinfo_Notification_Permission":[{"int_ID":1,"bln_Is_Permitted":true,"bln_Has_Preference_Day":true,)"
    R"("int_Index_Preference_Day":1,"bln_Has_Preference_Hour":true,"int_Index_Preference_Hour":1}],)"
    R"("lstinfo_Quiz_Save":[{"int_Activity_ID_Quiz":1,"int_Portfolio_ID":1,"str_Date_Completed":"a",)"
    R"("int_Quiz_Feedback_ID":1,"lstinfo_Quiz_Card_Save":[{"int_Quiz_Card_ID":1,)"
    R"("info_Category_Result":{"str_Value_In":"a","flt_Value_Out":0.5}}]}],"lstinfo_Score_Save":[{"int_Score_ID":1,)"
    R"("str_Version":"a","str_Date_Completed":"a","flt_Completed_Duration":0.5,"flt_Result":0.5,)"
    R"("lstint_Score_Feedback_ID":[1,2],"lstinfo_Score_Card_Save":[{"int_Score_Card_ID":1,"flt_Result":0.5,)"
    R"("flt_Difference":0.5,"lstflt_Player_Result":[0.25,3]}]}],"lstinfo_Score_Save_Unfinished":[{"int_Score_ID":1,)"
    R"("str_Version":"a","str_Date_Completed":"a","flt_Completed_Duration":0.5,"flt_Result":0.5,)"
    R"("lstint_Score_Feedback_ID":[1,2],"lstinfo_Score_Card_Save":[{"int_Score_Card_ID":1,"flt_Result":0.5,)"
    R"("flt_Difference":0.5,"lstflt_Player_Result":[0.25,3]}]}],"lstinfo_Achievement_Save":[{"int_ID":1,)"
    R"("flt_Value_Current":0.5,"flt_Value_Previous":0.5,"int_Requirement_Completed":1,)"
    R"("bln_Needs_Acceptance":true}],"lstinfo_Section_View_Save":[{"int_Section_View_ID":1,)"
    R"("str_Last_Known_Date_View":"a","flt_Generate_Counter":0.5,"flt_Interaction_Counter":0.5,)"
    R"("flt_CD_Start_Day":0.5,"flt_CD_Start_Session":0.5}],"bln_Is_FB_Int":true}]})";

// Pastes the fields unchecked into a file with a single profile, so a test can pass broken JSON as
// well as valid fields. The result is empty when the reader refuses the text.
std::optional<List<Info_Profile>> Read_Profile(const std::string& fields) {
    return From_Json<Info_Profile>(R"({"databaseInfoProfile":[{)" + fields + "}]}");
}

// Takes one record through text and back. If the reader refuses what was written, value() throws
// and the test fails there. The result is a copy, because the list that holds the record is a
// temporary.
template <class Record> Record Written_And_Read(const Record& record) {
    return *From_Json<Record>(To_Json<Record>({Make(record)})).value().at(0);
}

// Comparing the text covers more than the values: key names, their order and the form of numbers
// count too. A float of 3, for example, must be written as 3 and not as 3.0.
TEST(Record_Json, A_Profile_Is_Written_Back_Byte_For_Byte) {
    const auto profiles = From_Json<Info_Profile>(full_profile).value();

    // Follows one value down through nested lists and a nested object, to show that it reached its
    // typed field and not only the output text.
    EXPECT_EQ(
        profiles.at(0)->lstinfo_Quiz_Save.at(0)->lstinfo_Quiz_Card_Save.at(0)->info_Category_Result->flt_Value_Out,
        0.5);
    EXPECT_EQ(To_Json(profiles), full_profile);
}

// A file of each other kind, every field set: saved copies and remote values have this form, so no key may be
// renamed, dropped, added or moved.
template <class Record> std::string Written_Back(std::string_view text) {
    // A refused text becomes an empty list here, which is written without records. It then differs
    // from the sample, so the comparison fails and shows both texts instead of ending in an
    // exception.
    return To_Json(From_Json<Record>(text).value_or(List<Record>{}));
}

TEST(Record_Json, Every_Kind_Of_File_Is_Written_Back_Byte_For_Byte) {
    // Each instantiation of Written_Back has the same signature, so plain function pointers let
    // records of different types share one table. The samples use values other than the defaults,
    // such as 1, 0.5, true and "a", because a field that was lost on reading would otherwise go
    // unnoticed. Lists of plain values hold two elements, so their order is checked as well.
    const std::vector<std::pair<std::string (*)(std::string_view), std::string_view>> files{
        {Written_Back<Info_AB>,
         R"({"databaseInfoAB":[{"int_ID":1,"str_Name":"a","bln_Is_Enabled":true,"str_Date_Enroll_Start":"a",)"
         R"("str_Date_Enroll_End":"a","lstinfo_AB_Groups":[{"str_Name":"a","flt_Weight":0.5}]}]})"},
        {Written_Back<Info_AB_Setup>,
         R"({"databaseInfoAB_Setup":[{"int_ID":1,"str_Name":"a","bln_Is_Enabled":true,"bln_Value":true,)"
         R"("flt_Value":0.5}]})"},
        {Written_Back<Info_Achievement>,
         R"({"databaseInfoAchievement":[{"int_ID":1,"str_Mixpanel_Name":"a","bln_Is_Enabled":true,)"
         R"("int_Display_Priority":1,"lstflt_Requirement_Amount":[0.25,3],"str_Trigger":"a","str_Title_Loc":"a",)"
         R"("str_Description_Detail_Loc":"a","str_Description_Earned_Loc":"a","str_Color_Hex_Play_Background":"a",)"
         R"("str_Illustration_Sprite_Name":"a"}]})"},
        {Written_Back<Info_Activity>,
         R"({"databaseInfoActivity":[{"int_ID":1,"str_Mixpanel_Name":"a","str_Name_Loc":"a","bln_Is_Enabled":true,)"
         R"("int_Display_Priority":1,"str_Type_Activity":"a","str_Type_Contains":"a","str_RefreshRate_Name":"a",)"
         R"("str_Intro_Description_Loc":"a","bln_Intro_Has_Timer_Icon":true,"str_Intro_Timer_Loc":"a",)"
         R"("bln_Intro_Is_WhatYouNeed_On":true,"lststr_Intro_WYN_BulletPoint_Description_Loc":["a","b"],)"
         R"("bln_Intro_Is_HIW_On":true,"lststr_Intro_HIW_BulletPoint_Description_Loc":["a","b"],)"
         R"("bln_Intro_Has_Tailing_Description":true,"str_Intro_Tailing_Description_Loc":"a",)"
         R"("str_Mixpanel_Type_Name":"a","str_Type_Name_Loc":"a","str_GameRule_Name":"a","bln_Use_Dark_Mode":true,)"
         R"("str_Color_Hex_Play_Background":"a","str_Background_Sprite_Name":"a","str_Illustration_Sprite_Name":"a",)"
         R"("bln_Is_Part_Section_Weekly":true,"bln_Label_Has_New":true,"lststr_GoalofApp_Applicable":["a","b"]}]})"},
        {Written_Back<Info_Browse>,
         R"({"databaseInfoBrowse":[{"int_ID":1,"int_Group_ID":1,"str_Mixpanel_Name":"a","bln_Is_Enabled":true,)"
         R"("str_Activity_Mixpanel_Type_Name":"a","int_Display_Priority":1,"str_Color_Hex_Background":"a",)"
         R"("str_Title_Loc":"a","str_Illustration_Sprite_Name":"a"}]})"},
        {Written_Back<Info_Card>,
         R"({"databaseInfoCard":[{"int_ID":1,"int_Activity_ID":1,"str_Mixpanel_Q_ID":"a","bln_Is_Enabled":true,)"
         R"("int_Display_Priority":1,"str_Type_Turn":"a","str_Card_Type":"a","str_Main_Description_Loc":"a",)"
         R"("lststr_S_Options_Text_Loc":["a","b"]}]})"},
        {Written_Back<Info_Daily>,
         R"({"databaseInfoDaily":[{"int_ID":1,"lstint_Activity_ID":[1,2],"str_Mixpanel_Q_ID":"a",)"
         R"("bln_Is_Enabled":true,"str_Type":"a","str_Type_Loc":"a","int_Display_Priority":1,)"
         R"("str_Main_Description_Loc":"a"}]})"},
        {Written_Back<Info_DeviceException>, R"({"databaseInfoDeviceException":[{"int_ID":1,"str_DeviceID":"a"}]})"},
        {Written_Back<Info_GameRule>,
         R"({"databaseInfoGameRule":[{"int_ID":1,"str_Name":"a","bln_Is_Enabled":true,"bln_Use_Countdown":true,)"
         R"("bln_Is_HowToPlay_On":true,"lststr_HTP_BulletPoint_Description_Loc":["a","b"]}]})"},
        {Written_Back<Info_GameSprite>,
         R"({"databaseInfoGameSprite":[{"int_ID":1,"str_Name":"a","str_Folder":"a","str_FileName":"a"}]})"},
        {Written_Back<Info_Goal>,
         R"({"databaseInfoGoal":[{"int_ID":1,"int_Activity_ID":1,"str_Mixpanel_Name":"a","bln_Is_Enabled":true,)"
         R"("flt_Points_To_Complete":0.5,"flt_Points_Worth_Score":0.5,"flt_Points_Worth_Activity":0.5,)"
         R"("flt_Points_Worth_Daily":0.5}]})"},
        {Written_Back<Info_Label>,
         R"({"databaseInfoLabel":[{"int_ID":1,"str_Name":"a","bln_Is_Enabled":true,"bln_Has_Border_Space_Left":true,)"
         R"("bln_Has_Spacing":true,"bln_Has_Border_Space_Right":true,"bln_Has_Description":true,)"
         R"("str_Description_Loc":"a","bln_Description_DarkMode":true,"bln_Description_Use_Specific_Color":true,)"
         R"("str_Description_Color_Hex":"a","bln_Has_Icon":true,"str_Icon_Sprite_Name":"a","bln_Icon_DarkMode":true,)"
         R"("bln_Icon_Use_Specific_Color":true,"str_Icon_Color_Hex":"a","bln_Has_Background":true,)"
         R"("bln_Background_DarkMode":true,"bln_Background_Use_Specific_Color":true,"str_Background_Color_Hex":"a"}]})"},
        {Written_Back<Info_Language>,
         R"({"databaseInfoLanguage":[{"int_ID":1,"bln_Is_Enabled":true,"str_Name_English":"a",)"
         R"("str_Name_Native":"a"}]})"},
        {Written_Back<Info_Loc>, R"({"databaseInfoLoc":[{"int_ID":1,"str_Key":"a","str_Description":"a"}]})"},
        {Written_Back<Info_MoreInfo>,
         R"({"databaseInfoMoreInfo":[{"int_ID":1,"bln_Is_Enabled":true,"int_Page":1,"int_Display_Priority":1,)"
         R"("str_Type":"a","bln_Is_List_MultiChoice_Allowed":true,"int_List_Options_Max":1,"str_Question_Name":"a",)"
         R"("str_Description_Loc":"a","str_Description_Secondary_Loc":"a","str_Toast_Save_Loc":"a"}]})"},
        {Written_Back<Info_MoreInfo_Options>,
         R"({"databaseInfoMoreInfo_Options":[{"int_ID":1,"bln_Is_Enabled":true,"str_Question_Name":"a",)"
         R"("int_Display_Priority":1,"str_Option_Name":"a","str_Description_Loc":"a"}]})"},
        {Written_Back<Info_Notification>,
         R"({"databaseInfoNotification":[{"int_ID":1,"bln_Is_Enabled":true,"str_Mixpanel_Name":"a",)"
         R"("str_Title_Loc":"a","str_Subtext_Loc":"a","bln_Is_Permitted_Default":true,"bln_Is_Visible":true,)"
         R"("str_Settings_Header_Loc":"a","str_Settings_Description_Loc":"a","bln_Has_Preference_Day":true,)"
         R"("int_Index_Preference_Day_Default":1,"bln_Has_Preference_Hour":true,)"
         R"("int_Index_Preference_Hour_Default":1}]})"},
        {Written_Back<Info_Progression_P_Sort>,
         R"({"databaseInfoProgression_P_Sort":[{"int_ID":1,"str_Name":"a","bln_Is_Enabled":true,"int_Priority":1}]})"},
        {Written_Back<Info_Quiz_Card>,
         R"({"databaseInfoQuiz_Card":[{"int_ID":1,"int_Activity_ID_Quiz":1,"bln_Is_Enabled":true,)"
         R"("int_Display_Priority":1,"int_G_Steps_Counter":1,"int_G_Steps_Default":1,"str_Category":"a",)"
         R"("str_Main_Description_Loc":"a","lstinfo_G_Description":[{"int_Step_Index":1,"str_Type":"a",)"
         R"("str_Value":"a"}]}]})"},
        {Written_Back<Info_Quiz_Feedback>,
         R"({"databaseInfoQuiz_Feedback":[{"int_ID":1,"int_Activity_ID_Quiz":1,"str_Mixpanel_Category":"a",)"
         R"("bln_Is_Enabled":true,"str_Category":"a","str_Header_Loc":"a","str_Description_Loc":"a"}]})"},
        {Written_Back<Info_Refresh_Calendar>,
         R"({"databaseInfoRefresh_Calendar":[{"int_ID":1,"bln_Is_Enabled":true,"str_Type":"a","lstint_Section_ID":[1,)"
         R"(2],"lstint_Activity_ID":[1,2],"int_Daily_ID":1,"str_Date_Start":"a","str_Date_End":"a"}]})"},
        {Written_Back<Info_Refresh_Rate>,
         R"({"databaseInfoRefresh_Rate":[{"int_ID":1,"str_Name":"a","bln_Is_Enabled":true,"str_Date_Start":"a",)"
         R"("str_Date_End":"a","flt_Duration":0.5}]})"},
        {Written_Back<Info_Remote_Value>, R"({"databaseInfoRemote_Value":[{"lststr_Value":["a","b"]}]})"},
        {Written_Back<Info_Score>,
         R"({"databaseInfoScore":[{"int_ID":1,"str_Mixpanel_Name":"a","bln_Is_Enabled":true,"str_Version":"a",)"
         R"("int_Display_Priority":1,"int_Responders_Count":1,"int_G_Steps_Counter":1,"int_G_Steps_Default":1,)"
         R"("bln_G_Has_Skip":true,"int_G_Skip_Step":1,"str_Name_Loc":"a","str_Intro_Header_Loc_0":"a",)"
         R"("str_Intro_Description_Loc_0":"a","str_Illustration_Sprite_Name_0":"a","str_Intro_Header_Loc_1":"a",)"
         R"("str_Intro_Description_Loc_1":"a","str_Illustration_Sprite_Name_1":"a"}]})"},
        {Written_Back<Info_Score_Card>,
         R"({"databaseInfoScore_Card":[{"int_ID":1,"str_Mixpanel_Category":"a","int_Score_ID":1,)"
         R"("bln_Is_Enabled":true,"int_Display_Priority":1,"str_Main_Description_Loc":"a",)"
         R"("lstinfo_G_Description":[{"int_Step_Index":1,"str_Type":"a","str_Value":"a"}]}]})"},
        {Written_Back<Info_Score_Feedback>,
         R"({"databaseInfoScore_Feedback":[{"int_ID":1,"str_Mixpanel_Category":"a","bln_Is_Enabled":true,)"
         R"("int_Score_Card_ID":1,"str_Category":"a","str_Title_Loc":"a","str_Description_Loc":"a"}]})"},
        {Written_Back<Info_Section>,
         R"({"databaseInfoSection":[{"int_ID":1,"str_Mixpanel_Name":"a","str_Name_Loc":"a","bln_Is_Enabled":true,)"
         R"("str_Name_Canvas":"a","int_Display_Priority":1,"str_Type_Section":"a","str_Sprite_Name":"a",)"
         R"("str_Type_Contains":"a","lstint_Specific_ActivityID":[1,2],"int_Dependency_Section_Finished_ID":1,)"
         R"("str_RefreshRate_Name":"a","bln_RefreshRate_Has_Label":true,"bln_Is_TimeLimited":true,)"
         R"("bln_TimeLimited_Has_Label":true,"str_TimeLimited_Type":"a","str_TimeLimited_Date_Start":"a",)"
         R"("str_TimeLimited_Date_End":"a","flt_TimeLimited_Duration":0.5}]})"},
        {Written_Back<Info_Section_P_Sort>,
         R"({"databaseInfoSection_P_Sort":[{"int_ID":1,"bln_Is_Enabled":true,"int_Priority":1,)"
         R"("lstinfo_MoreInfo_Save":[{"str_Question_Name":"a","int_ID":1,"lststr_Option_Name":["a","b"],)"
         R"("str_Option_Name":"a"}],"lstint_Welcome_Section_ActivityID":[1,2],)"
         R"("lstinfo_Display_Priority_Overwrite":[{"str_Value_In":"a","int_Value_Out":1}]}]})"},
        {Written_Back<Info_Section_View>,
         R"({"databaseInfoSection_View":[{"int_ID":1,"int_Section_ID":1,"bln_Is_Enabled":true,)"
         R"("bln_C_Is_Days_Logged":true,"flt_C_Days_Logged_Min":0.5,"flt_C_Days_Logged_Max":0.5,)"
         R"("bln_C_Is_Sessions_Logged":true,"flt_C_Sessions_Logged_Min":0.5,"flt_C_Sessions_Logged_Max":0.5,)"
         R"("bln_C_Is_Days_Calendar":true,"flt_C_Days_Calendar_Min":0.5,"flt_C_Days_Calendar_Max":0.5,)"
         R"("bln_C_Is_Score":true,"bln_C_Score_Is_Available":true,"bln_C_Is_RateUs":true,"bln_C_RateUs_Occured":true,)"
         R"("bln_C_Is_GoalOfApp":true,"bln_C_Is_GoalOfApp_Filled":true,"bln_C_Is_LivingTogether":true,)"
         R"("bln_C_Is_LivingTogether_Filled":true,"bln_C_Is_Features":true,"bln_C_Is_Features_Filled":true,)"
         R"("bln_C_Is_RelationshipStatus":true,"bln_C_Is_RelationshipStatus_Filled":true,)"
         R"("bln_C_Is_RelationshipDuration":true,"bln_C_Is_RelationshipDuration_Filled":true,)"
         R"("bln_C_Is_ParentStatus":true,"bln_C_Is_ParentStatus_Filled":true,"bln_C_Is_Interaction":true,)"
         R"("flt_C_Interaction_Max":0.5,"lststr_B_Section_Mixpanel_Name":["a","b"],"bln_F_Has_Generate_Max":true,)"
         R"("flt_F_Generate_Max":0.5,"bln_F_Has_CD":true,"flt_F_CD_Days_Logged_Min":0.5,"flt_F_CD_Sessions_Min":0.5,)"
         R"("flt_F_CD_Days_Calendar_Min":0.5}]})"},
        {Written_Back<Info_Stat>,
         R"({"databaseInfoStat":[{"int_ID":1,"str_Mixpanel_Name":"a","bln_Is_Enabled":true,"int_Display_Priority":1,)"
         R"("str_Measurement":"a","str_Description_Loc":"a"}]})"},
        {Written_Back<Info_Threshold>,
         R"({"databaseInfoThreshold":[{"int_ID":1,"str_Name":"a","bln_Is_Enabled":true,"flt_Value":0.5}]})"},
    };
    for (const auto& [written_back, text] : files) {
        EXPECT_EQ(written_back(text), text);
    }
}

TEST(Record_Json, Unknown_Keys_Are_Skipped_And_Missing_Or_Null_Values_Keep_Their_Defaults) {
    // The keys stand in another order than the writer uses, which must not matter. The object
    // under the unknown key has its own int_ID and nested arrays; the reader has to skip all of it
    // and return to the profile's level, or the fields after it would be lost. The number 1.0 is
    // accepted for an int, and 5 for a float.
    const auto profiles = Read_Profile(R"(
        "bln_Is_FB_Int":true, "gone":{"int_ID":9,"more":[[{"int_ID":9}],"x"]}, "int_ID":1.0, "gone_too":[1],
        "str_App_Version":null, "info_RateUs_Later":null, "lstinfo_Quiz_Save":null, "flt_Logged_Date_Counter":5,
        "lstinfo_Date_Logged":[null,{"lststr_Value":["a",null,"b"],"gone":[]},{"gone":1},{}], "last":false)");
    const Info_Profile& profile = *profiles.value().at(0);

    EXPECT_EQ(profile.int_ID, 1);
    EXPECT_TRUE(profile.bln_Is_FB_Int);
    EXPECT_EQ(profile.flt_Logged_Date_Counter, 5);
    EXPECT_EQ(profile.str_App_Version, "");
    // A null in the file does not become a null pointer: the object the profile was created with
    // stays in place.
    ASSERT_TRUE(profile.info_RateUs_Later);
    // Four elements go in and three come out. The null is left out, while the empty object and the
    // one with only an unknown key each become a record with default values. The string list
    // treats its null the same way and keeps "a" and "b".
    ASSERT_EQ(profile.lstinfo_Date_Logged.size(), 3);
    EXPECT_THAT(profile.lstinfo_Date_Logged[0]->lststr_Value, ElementsAre("a", "b"));
}

TEST(Record_Json, A_Root_Without_Records_Is_An_Empty_List) {
    // Nests 100,000 arrays under a key the reader does not know. Valid JSON must be skipped at
    // such a depth too, so skipping cannot use a stack frame for each level. The string needs a
    // name of its own because the loop below only holds a view of it.
    const std::string deep = R"({"other":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // A null root, a null list, a leading byte order mark and a file of another kind all count as
    // valid texts without records of this type.
    for (const std::string_view text : std::initializer_list<std::string_view>{
             "{}", "null", "\uFEFF{}", R"({"databaseInfoLoc":null})", R"({"databaseInfoCard":[{"int_ID":1}]})", deep}) {
        // testing::Optional fails on an empty optional, so a refusal cannot pass for an empty
        // list. The text is cut to 40 characters to keep the deep case out of the failure message.
        EXPECT_THAT(From_Json<Info_Loc>(text), testing::Optional(testing::IsEmpty())) << text.substr(0, 40);
    }
    // A null pointer in the list is left out on writing; it does not appear as a JSON null.
    EXPECT_EQ(To_Json<Info_Loc>({nullptr}), R"({"databaseInfoLoc":[]})");
}

TEST(Record_Json, What_Does_Not_Fit_The_Records_Is_Refused_Rather_Than_Dropped) {
    // A root that is neither an object nor null is refused, and so are an empty text and a second
    // root after the first. The records must form an array, and its elements must be objects.
    for (const std::string_view text :
         {"", "[]", "5", "\"x\"", "{} {}", R"({"databaseInfoProfile":{}})", R"({"databaseInfoProfile":[5]})"}) {
        EXPECT_FALSE(From_Json<Info_Profile>(text)) << text;
    }
    // One field of the wrong type makes the reader refuse the whole file. Nothing is converted:
    // "1" and true are not ints, and 1 is not a bool. The bytes \xC3( are invalid UTF-8, since
    // \xC3 must be followed by a continuation byte. The last case nests arrays where date records
    // are expected, so it has to be refused without exhausting the stack. The list holds
    // std::string and not views, because that last text is put together on the spot.
    for (const std::string& fields : std::initializer_list<std::string>{
             R"("int_ID":"1")", R"("int_ID":[1])", R"("int_ID":{})", R"("int_ID":true)", R"("int_ID":NaN)",
             R"("bln_AB_Excluded":1)", R"("str_App_Version":1)", "\"str_App_Version\":\"\xC3(\"",
             R"("info_RateUs_Later":[{}])", R"("lstinfo_Date_Logged":{})", R"("lstinfo_Date_Logged":["a"])",
             R"("lstinfo_Date_Logged":[{"lststr_Value":"a"}])", R"("lstinfo_Date_Logged":[{"lststr_Value":[1]}])",
             R"("lstinfo_Date_Logged":)" + std::string(100'000, '[') + std::string(100'000, ']')}) {
        EXPECT_FALSE(Read_Profile(fields)) << fields.substr(0, 60);
    }
}

TEST(Record_Json, A_Cut_File_Is_Refused_And_A_Damaged_One_Is_Refused_Or_Readable_Again) {
    // A fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (std::size_t index = 0; index < full_profile.size(); ++index) {
        List<Info_Profile> list;
        // Tries each proper prefix, from the empty text to the one that lacks only the final
        // brace. The view ends in the middle of a longer literal, so the bytes behind it are more
        // JSON and not a terminating zero; a reader that ran past the end would find a complete
        // file and report no problem.
        ASSERT_TRUE(Read_Json(full_profile.substr(0, index), List_Ref(list)).problem) << index;
        // Read_Json fills a list passed in by the caller, so a failed read must not leave a partly
        // read profile behind in it.
        ASSERT_TRUE(list.empty());

        // Characters that carry meaning in JSON, plus \xFF, which never occurs in valid UTF-8. The
        // double backslash stands for a single one followed by the digit 0, so the literal
        // contains no zero byte that would cut the view short.
        constexpr std::string_view damage = "{}[]\",:\\0e-\xFF";
        // A new copy for each position keeps the damage to one byte at a time.
        std::string damaged(full_profile);
        damaged[index] = damage[random() % damage.size()];
        // Some damage leaves valid JSON, for example a digit changed to 0 or a letter replaced
        // within a string. The values may then differ from the sample, so the only demand is that
        // what was read can be written and read once more.
        if (const auto read = From_Json<Info_Profile>(damaged)) {
            ASSERT_TRUE(From_Json<Info_Profile>(To_Json(*read))) << damaged;
        }
    }
}

TEST(Record_Json, Numbers_Out_Of_Range_Are_Limited) {
    // Values beyond a type's range stop at its nearest limit and do not wrap, turn into infinity
    // or cause a refusal. The value 1e300 would fit a double but not a float, and -1e39 lies just
    // beyond the largest float of about 3.4e38. Fractions are cut, so 7.9 becomes 7, and an
    // exponent too small for any float gives 0.
    const auto list = From_Json<Info_Threshold>(R"({"databaseInfoThreshold":[
        {"int_ID":99999999999999999999999,"flt_Value":1e300},{"int_ID":-1e30,"flt_Value":-1e39},
        {"int_ID":7.9,"flt_Value":1e-99999999999}]})")
                          .value();

    const auto values = [&](std::size_t index) { return std::pair(list.at(index)->int_ID, list.at(index)->flt_Value); };
    EXPECT_EQ(values(0), std::pair(Ints::max(), Floats::max()));
    // The bound here is lowest(), because min() of a float is its smallest positive normal value
    // and not its most negative one.
    EXPECT_EQ(values(1), std::pair(Ints::min(), Floats::lowest()));
    EXPECT_EQ(values(2), std::pair(7, 0.0f));
}

TEST(Record_Json, Every_Float_Reads_Back_As_Itself) {
    std::mt19937 random(1);
    // Hard cases come first: 0.1 has no exact binary form, and the others include the largest
    // float, the smallest normal one and the smallest one above zero.
    std::vector values{0.1f, 604800.0f, Floats::max(), Floats::min(), Floats::denorm_min()};
    while (values.size() < 5000) {
        // Random bits cover the whole range of exponents and both signs evenly, unlike random
        // numbers from an interval. The cast is needed because the generator may return a type
        // wider than 32 bits, while std::bit_cast accepts only equal sizes. Infinities and NaN are
        // left out: JSON has no number for them, and NaN would not even equal itself.
        if (const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(random())); std::isfinite(value)) {
            values.push_back(value);
        }
    }
    // The floats travel as one list and are compared exactly, without a tolerance, so the writer
    // has to put out enough digits to identify each one.
    EXPECT_EQ(Written_And_Read(Info_Activity_Save{.lstflt_Completed_Duration = values}).lstflt_Completed_Duration,
              values);
}

TEST(Record_Json, Whatever_Is_In_Memory_Makes_A_File_That_Can_Be_Read) {
    // Holds a quote, a backslash, control characters, and characters of two and four bytes. The
    // zero byte is appended separately, since building a string from a literal stops at the first
    // zero.
    const std::string awkward = std::string("\"Zoë\" \\ \n\t\x1F 💞 ") + '\0';
    // The language literal is split because a hex escape takes in each hex digit that follows:
    // without the breaks, the letters b and c would become part of the escapes before them.
    const Info_Profile read = Written_And_Read(Info_Profile{
        .str_App_Version = awkward,
        .str_Language_Pref = "a\xFF"
                             "b\xED\xB0\x80"
                             "c\xE2\x82",
        .flt_Logged_Date_Counter = Floats::quiet_NaN(),
        .flt_Logged_Session_Counter = Floats::infinity(),
        .info_RateUs_Later = nullptr,
    });

    EXPECT_EQ(read.str_App_Version, awkward);
    // Each byte that is not part of valid UTF-8 is replaced on its own. That gives one mark for
    // \xFF, three for the encoded surrogate \xED\xB0\x80 and two for the cut sequence \xE2\x82,
    // while the letters between them survive.
    EXPECT_EQ(read.str_Language_Pref, "a\uFFFDb\uFFFD\uFFFD\uFFFDc\uFFFD\uFFFD");
    // NaN has no nearest number and becomes 0, whereas infinity becomes the largest float.
    EXPECT_EQ(read.flt_Logged_Date_Counter, 0);
    EXPECT_EQ(read.flt_Logged_Session_Counter, Floats::max());
    // A null pointer in memory comes back as an object with default values, so a profile that was
    // read has this object even if the one written did not.
    ASSERT_TRUE(read.info_RateUs_Later);
    EXPECT_EQ(read.info_RateUs_Later->int_ID, 0);
}

TEST(Record_Json, An_Escaped_Lone_Surrogate_Reads_As_One_Replacement_Character) {
    // The parser checks the bytes of a file but lets this escape through; a pair stays one character.
    const auto read = Read_Profile(R"("int_ID":1,"str_Language_Pref":"\udc00 \ud83d\udc9e \ud55c")");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->at(0)->str_Language_Pref, "\uFFFD 💞 한");
}

} // namespace
