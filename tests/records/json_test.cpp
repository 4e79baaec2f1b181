#include "records/json.h"

#include "records/info_loc.h"
#include "records/info_profile.h"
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

std::optional<List<Info_Profile>> Read_Profile(const std::string& fields) {
    return From_Json<Info_Profile>(R"({"databaseInfoProfile":[{)" + fields + "}]}");
}

template <class Record> Record Written_And_Read(const Record& record) {
    return *From_Json<Record>(To_Json<Record>({Make(record)})).value().at(0);
}

TEST(Record_Json, A_Profile_Is_Written_Back_Byte_For_Byte) {
    const auto profiles = From_Json<Info_Profile>(full_profile).value();

    EXPECT_EQ(
        profiles.at(0)->lstinfo_Quiz_Save.at(0)->lstinfo_Quiz_Card_Save.at(0)->info_Category_Result->flt_Value_Out,
        0.5);
    EXPECT_EQ(To_Json(profiles), full_profile);
}

TEST(Record_Json, Unknown_Keys_Are_Skipped_And_Missing_Or_Null_Values_Keep_Their_Defaults) {
    const auto profiles = Read_Profile(R"(
        "bln_Is_FB_Int":true, "gone":{"int_ID":9,"more":[[{"int_ID":9}],"x"]}, "int_ID":1.0, "gone_too":[1],
        "str_App_Version":null, "info_RateUs_Later":null, "lstinfo_Quiz_Save":null, "flt_Logged_Date_Counter":5,
        "lstinfo_Date_Logged":[null,{"lststr_Value":["a",null,"b"],"gone":[]},{"gone":1},{}], "last":false)");
    const Info_Profile& profile = *profiles.value().at(0);

    EXPECT_EQ(profile.int_ID, 1);
    EXPECT_TRUE(profile.bln_Is_FB_Int);
    EXPECT_EQ(profile.flt_Logged_Date_Counter, 5);
    EXPECT_EQ(profile.str_App_Version, "");
    ASSERT_TRUE(profile.info_RateUs_Later);
    ASSERT_EQ(profile.lstinfo_Date_Logged.size(), 3);
    EXPECT_THAT(profile.lstinfo_Date_Logged[0]->lststr_Value, ElementsAre("a", "b"));
}

TEST(Record_Json, A_Root_Without_Records_Is_An_Empty_List) {
    const std::string deep = R"({"other":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string_view text : std::initializer_list<std::string_view>{
             "{}", "null", "\uFEFF{}", R"({"databaseInfoLoc":null})", R"({"databaseInfoCard":[{"int_ID":1}]})", deep}) {
        EXPECT_THAT(From_Json<Info_Loc>(text), testing::Optional(testing::IsEmpty())) << text.substr(0, 40);
    }
    EXPECT_EQ(To_Json<Info_Loc>({nullptr}), R"({"databaseInfoLoc":[]})");
}

TEST(Record_Json, What_Does_Not_Fit_The_Records_Is_Refused_Rather_Than_Dropped) {
    for (const std::string_view text :
         {"", "[]", "5", "\"x\"", "{} {}", R"({"databaseInfoProfile":{}})", R"({"databaseInfoProfile":[5]})"}) {
        EXPECT_FALSE(From_Json<Info_Profile>(text)) << text;
    }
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
    std::mt19937 random(1);
    for (std::size_t index = 0; index < full_profile.size(); ++index) {
        List<Info_Profile> list;
        ASSERT_TRUE(Read_Json(full_profile.substr(0, index), List_Ref(list))) << index;
        ASSERT_TRUE(list.empty());

        constexpr std::string_view damage = "{}[]\",:\\0e-\xFF";
        std::string damaged(full_profile);
        damaged[index] = damage[random() % damage.size()];
        if (const auto read = From_Json<Info_Profile>(damaged)) {
            ASSERT_TRUE(From_Json<Info_Profile>(To_Json(*read))) << damaged;
        }
    }
}

TEST(Record_Json, Numbers_Out_Of_Range_Are_Limited) {
    const auto list = From_Json<Info_Threshold>(R"({"databaseInfoThreshold":[
        {"int_ID":99999999999999999999999,"flt_Value":1e300},{"int_ID":-1e30,"flt_Value":-1e39},
        {"int_ID":7.9,"flt_Value":1e-99999999999}]})")
                          .value();

    const auto values = [&](std::size_t index) { return std::pair(list.at(index)->int_ID, list.at(index)->flt_Value); };
    EXPECT_EQ(values(0), std::pair(Ints::max(), Floats::max()));
    EXPECT_EQ(values(1), std::pair(Ints::min(), Floats::lowest()));
    EXPECT_EQ(values(2), std::pair(7, 0.0f));
}

TEST(Record_Json, Every_Float_Reads_Back_As_Itself) {
    std::mt19937 random(1);
    std::vector values{0.1f, 604800.0f, Floats::max(), Floats::min(), Floats::denorm_min()};
    while (values.size() < 5000) {
        if (const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(random())); std::isfinite(value)) {
            values.push_back(value);
        }
    }
    EXPECT_EQ(Written_And_Read(Info_Activity_Save{.lstflt_Completed_Duration = values}).lstflt_Completed_Duration,
              values);
}

TEST(Record_Json, Whatever_Is_In_Memory_Makes_A_File_That_Can_Be_Read) {
    const std::string awkward = std::string("\"Zoë\" \\ \n\t\x1F 💞 ") + '\0';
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
    EXPECT_EQ(read.str_Language_Pref, "a\uFFFDb\uFFFD\uFFFD\uFFFDc\uFFFD\uFFFD");
    EXPECT_EQ(read.flt_Logged_Date_Counter, 0);
    EXPECT_EQ(read.flt_Logged_Session_Counter, Floats::max());
    ASSERT_TRUE(read.info_RateUs_Later);
    EXPECT_EQ(read.info_RateUs_Later->int_ID, 0);
}

} // namespace
