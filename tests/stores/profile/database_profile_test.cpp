/*
 * Checks when the profile store writes its file, what it sends to analytics and how its setters
 * treat repeated or blank input. Each Start is a fresh launch on the same phone, so files, clock
 * and analytics carry over from one launch to the next. A new user's first start writes once,
 * which is the base for the write counts in these tests. Checks through On_Disk read the saved
 * text back, while checks through the store see what is in memory.
 */
#include "profile_fixture.h"
#include "records/info_ab.h"

namespace {

using namespace settee;

using Profile = Profile_Fixture;

TEST_F(Profile, ANewUserIsWrittenOnceAndTheNextStartLeavesTheFileAlone) {
    EXPECT_FALSE(Start().Get_Migration_Occured());
    EXPECT_EQ(On_Disk().str_Date_Installed, "2025-03-05 10:00:00");
    EXPECT_EQ(On_Disk().str_App_Version, "102.21.0");
    EXPECT_EQ(User_Property<std::string>("U_Version_Download"), "102.21.0");
    EXPECT_EQ(User_Property<std::string>("U_Version_Current"), "102.21.0");

    phone.Set_Clock("2025-04-01 10:00:00");
    // The clock has moved on, so a date taken afresh at this start would show up as April.
    EXPECT_EQ(Start().Get_Date_Installed(), "2025-03-05 10:00:00");
    EXPECT_EQ(Writes(), 1);
}

TEST_F(Profile, NothingIsWrittenBeforeTheLoad) {
    // The components are added but nothing is loaded. The setter and the end of this world are
    // both occasions to save, and a write at either would replace a user's file with a profile
    // that was never read.
    app::Add_Persistent_Components(phone.New_World());
    phone.Get<Database_Profile>().Set_Has_Passed_Welcome(true);
    phone.New_World();
    EXPECT_EQ(Writes(), 0);
}

TEST_F(Profile, UsesTheFirstUserRecordAndWritesAllRecordsBack) {
    // The record in use is the first with id 1, which is not the first in the file. It carries the
    // current version so that no migration interferes. The other two must come back unchanged and
    // in place.
    phone.files.contents[file] =
        R"({"databaseInfoProfile":[{"int_ID":2},{"int_ID":1,"str_App_Version":"102.21.0"},{"int_ID":1}]})";
    Start().Set_Has_Passed_Welcome(true);

    std::vector<bool> passed;
    // The parsed records get a name in the loop header because they must outlive the loop that
    // walks through them.
    for (const auto records = From_Json<Info_Profile>(phone.files.contents[file]);
         const auto& record : records.value()) {
        passed.push_back(record->bln_Has_Passed_Welcome);
    }
    EXPECT_THAT(passed, testing::ElementsAre(false, true, false));
}

TEST_F(Profile, CountsEveryLaunchAndEveryNewDay) {
    struct Launch {
        std::string time;
        int days;
        bool is_new_day;
        float seconds_away;
    };
    int launches = 0;
    // Days are counted by calendar date and not by 24 hours. From 23:00 to 23:59 is 3540 seconds
    // on the same day; from 23:59 to 00:01 is only 120 seconds but makes day 2.
    for (const Launch& launch :
         {Launch{"2025-03-05 23:00:00", 1, true, 0}, Launch{"2025-03-05 23:59:00", 1, false, 3540},
          Launch{"2025-03-06 00:01:00", 2, true, 120}}) {
        SCOPED_TRACE(launch.time);
        // The clock is set before the start, so the launch is measured at the new time.
        phone.Set_Clock(launch.time);
        Start().Try_Set_Last_Known_Date_Logged(launch.time);
        EXPECT_EQ(Latest<int>("Application_Launch", "Session_Counter"), ++launches);
        EXPECT_EQ(Latest<int>("Application_Launch", "Day_Counter"), launch.days);
        EXPECT_EQ(Latest<bool>("Application_Launch", "Is_New_Day"), launch.is_new_day);
        EXPECT_EQ(Latest<float>("Application_Launch", "Duration_Since_Last_Launch"), launch.seconds_away);
    }
}

TEST_F(Profile, ALanguageIsAnnouncedOnlyWhenItChangesButAlwaysSaved) {
    auto& profile = Start();
    std::vector<std::string> heard;
    // The listener reads the store and not its argument, so hearing "French" also shows that the
    // new value is in place before it is announced.
    const auto subscription = profile.Get_Info()->On_str_Language_Pref_ValueChange().Subscribe(
        [&](const std::string&) { heard.push_back(profile.Get_Language()); });
    profile.Set_Language("French");
    profile.Set_Language("French");
    EXPECT_THAT(heard, testing::ElementsAre("French"));
    EXPECT_EQ(User_Property<std::string>("U_Language"), "French");
    // One write for the new user and one for each call, the repeated one included.
    EXPECT_EQ(Writes(), 3);
}

TEST_F(Profile, WhatChangesNothingWritesNothing) {
    auto& profile = Start();
    profile.Set_RemoteConfiguration_Last_Update_Version("v7");
    profile.Set_Is_AB_Excluded(true);
    EXPECT_TRUE(User_Property<bool>("U_AB_Excluded"));
    // Taken after the first two setters, which do change something, so that only the calls below
    // are measured.
    const int writes = Writes();

    // The version is compared without spaces and case, so " V7 " equals the stored "v7".
    profile.Set_RemoteConfiguration_Last_Update_Version(" V7 ");
    profile.Set_Is_AB_Excluded(true);
    profile.Dev_Adjust_Date_Logged(0);
    profile.Dev_AB_RemoteConfiguration_Reset();
    // Records without any field filled in are refused, as is the null activity below. The
    // participant with id 4 is valid but never joined, so there is nothing to remove.
    profile.Add_AB_Participant(Make<Info_AB_Participant>());
    profile.Remove_AB_Participant(Make<Info_AB_Participant>({.int_ID = 4}));
    profile.Add_Notification_Permission(Make<Info_Notification_Permission>());
    profile.Save_MoreInfo_Save(Make<Info_MoreInfo_Save>());
    profile.Try_Add_Activity_Save(nullptr);
    profile.Try_Save_Quiz(Make<Info_Quiz_Save>());
    profile.Try_Save_Score(Make<Info_Score_Save>());
    EXPECT_EQ(Writes(), writes);
}

TEST_F(Profile, JoinsAnABTestOnce) {
    auto& profile = Start();
    profile.Add_AB_Participant(Make<Info_AB_Participant>({.int_ID = 4, .str_AB_Name = "Flow", .str_Group_Name = "B"}));
    // Group A comes too late: the test with id 4 already has a participant, who stays in group B
    // and is not reported again.
    profile.Add_AB_Participant(Make<Info_AB_Participant>({.int_ID = 4, .str_AB_Name = "Flow", .str_Group_Name = "A"}));
    EXPECT_EQ(phone.analytics.Named("AB_Participant_Assigned").size(), 1U);

    const auto test = Make<Info_AB>({.int_ID = 4});
    EXPECT_TRUE(profile.Get_Exists_Info_AB_Participant_viaInfoGroupName(test, "B"));
    // Group names must match in case, while the test's name is found below as " flow".
    EXPECT_FALSE(profile.Get_Exists_Info_AB_Participant_viaInfoGroupName(test, "b"));

    profile.Remove_AB_Participant(profile.Get_Info_AB_Participant_viaName(" flow"));
    EXPECT_TRUE(On_Disk().lstinfo_AB_Participant.empty());
}

TEST_F(Profile, NestedBatchesWriteOnceAtTheEndAndOnlyWhenAsked) {
    auto& profile = Start();
    { const Save_Batch idle(profile); }
    {
        const Save_Batch outer(profile);
        {
            const Save_Batch inner(profile);
            profile.Set_Has_Passed_Welcome(true);
        }
        profile.Set_Has_RateUs_Occured(true);
        // The inner batch has ended with a save outstanding, but the outer one is still open, so
        // the count is that of the first start. Both flags go out together when the outer batch
        // closes.
        EXPECT_EQ(Writes(), 1);
    }
    EXPECT_EQ(Writes(), 2);
    EXPECT_TRUE(On_Disk().bln_Has_Passed_Welcome && On_Disk().bln_Has_RateUs_Occured);
}

TEST_F(Profile, AFailedSaveIsLoggedAndGoesOutWithTheNextOneOrAtTheEnd) {
    auto& profile = Start();
    phone.files.writes_fail = true;
    profile.Set_Has_Passed_Welcome(true);
    EXPECT_THAT(phone.log.lines, testing::Contains(testing::HasSubstr("No space left")));
    // A failed write does not undo the change in memory. The next save writes the whole profile,
    // so the first flag reaches the disk along with the second.
    EXPECT_TRUE(profile.Get_Has_Passed_Welcome());
    phone.files.writes_fail = false;
    profile.Set_Has_RateUs_Occured(true);
    EXPECT_TRUE(On_Disk().bln_Has_Passed_Welcome);

    phone.files.writes_fail = true;
    profile.Set_Language("Polish");
    phone.files.writes_fail = false;
    // No setter runs after the failed write. Start replaces the old world first, and its end is
    // the last chance to write "Polish" before the new world reads the file.
    EXPECT_EQ(Start().Get_Language(), "Polish");
}

TEST_F(Profile, AResetStartsOverWithoutMovingTheLiveLists) {
    auto& profile = Start();
    auto& names = profile.Get_List_Portfolio();
    names.push_back(Make<Info_Portfolio>({.int_ID = 1, .str_Name = "Ana"}));
    // The argument is the store's own list, so setting it must not clear the list before copying
    // from it.
    profile.Set_List_Portfolio(names);
    ASSERT_EQ(On_Disk().lstinfo_InfoPortfolio.size(), 1U);

    phone.Set_Clock("2025-06-01 08:00:00");
    profile.Dev_Profile_Reset();
    // Others may hold a reference to this list, so a reset has to empty it in place and not put
    // another in its stead.
    EXPECT_EQ(&names, &profile.Get_List_Portfolio());
    EXPECT_TRUE(On_Disk().lstinfo_InfoPortfolio.empty());
    EXPECT_EQ(On_Disk().str_Date_Installed, "2025-06-01 08:00:00");
}

} // namespace
