/*
 * Puts profiles of older versions on the phone, starts the app and compares the saved result with
 * the migration steps that version calls for. The version text decides both which steps run and
 * how large a jump is reported. Whatever the steps, a migration also clears the AB exclusion,
 * marks remote content as outdated and stores the current version. All of it has to reach the disk
 * in a single write.
 */
#include "profile_fixture.h"
#include "stores/database_moreinfo.h"

namespace {

using namespace settee;
using testing::ElementsAre;

struct Migration : Profile_Fixture {
    // The two answers differ on purpose. The first has a known question id and its option in the
    // old single field; the second has id 0 and already uses the list.
    void Put_Old_Profile(const std::string& version) {
        Put_On_Disk({
            .int_ID = 1,
            .str_App_Version = version,
            .str_Date_Installed = "11.11.2023",
            .lstinfo_MoreInfo_Save = {Make<Info_MoreInfo_Save>({.int_ID = 1, .str_Option_Name = "Talk"}),
                                      Make<Info_MoreInfo_Save>({.int_ID = 0, .lststr_Option_Name = {"Kept"}})},
            .lstinfo_AB_Participant = {Make<Info_AB_Participant>(
                {.int_ID = 4, .str_RemoteConfiguration_Last_Update_Version = "3"})},
            .bln_AB_Excluded = true,
            .str_RemoteConfiguration_Last_Update_Version = "7",
        });
    }
};

TEST_F(Migration, EachOldVersionTakesItsOwnStepsAndAllLaterOnes) {
    struct Case {
        std::string version;
        int jump;
        // The last 0 to 5 of: analytics clean-up, names and date, 102.14 flag, option lists, 102.20 flag.
        int steps;
    };
    // The jump is 21 less the number after "102.", so "102.5.1" gives 16 and the newer "102.22.0"
    // gives -1. Versions without a usable number there, such as "24", "102." or one too large for
    // an int, count as 4 and give 17. The steps do not follow from the jump: "25" and "32" both
    // give 17, but only "25" has steps to run.
    const std::vector<Case> cases{{"24", 17, 5},       {"25", 17, 4},      {"31", 17, 4},
                                  {"102.5.1", 16, 4},  {"102.6.0", 15, 3}, {"102.14.3", 7, 3},
                                  {"102.15.0", 6, 2},  {"102.16.9", 5, 2}, {"102.17.0", 4, 1},
                                  {"102.20.5", 1, 1},  {"102.21.1", 0, 0}, {"102.22.0", -1, 0},
                                  {"102.4.0", 17, 0},  {"32", 17, 0},      {"", 17, 0},
                                  {"v102.9.x", 12, 3}, {"102.", 17, 0},    {"102.99999999999.0", 17, 0}};
    for (const auto& [version, jump, steps] : cases) {
        SCOPED_TRACE(version);
        Put_Old_Profile(version);
        // Set again in each round, since the clean-up in the first case removes it from the same
        // phone.
        phone.analytics.super_properties["ab_test"] = true;
        const int writes = Writes();
        const auto& profile = Start();
        const Info_Profile saved = On_Disk();
        const auto& answers = saved.lstinfo_MoreInfo_Save;
        const std::string& question = phone.Get<Database_MoreInfo>().Get_Info_ViaID(1)->str_Question_Name;

        EXPECT_EQ(phone.analytics.super_properties.contains("ab_test"), steps < 5);
        // Steps are counted from the end of the list, so 4 or more includes names and date.
        // Question id 1 gets its name from the questionnaire, while id 0 has no question and
        // becomes "NA".
        EXPECT_EQ(answers[0]->str_Question_Name, steps >= 4 ? question : "");
        EXPECT_EQ(answers[1]->str_Question_Name, steps >= 4 ? "NA" : "");
        EXPECT_EQ(saved.str_Date_Installed, steps >= 4 ? "2023-11-11 12:00:01 PM" : "11.11.2023");
        EXPECT_EQ(profile.Get_Migration_From_102_14_series(), steps >= 3);
        // The vector holds "Talk" once when the option step ran and is empty when it did not. The
        // answer that already had a list keeps it either way.
        EXPECT_EQ(answers[0]->lststr_Option_Name, std::vector<std::string>(steps >= 2 ? 1 : 0, "Talk"));
        EXPECT_THAT(answers[1]->lststr_Option_Name, ElementsAre("Kept"));
        EXPECT_EQ(profile.Get_Migration_From_102_20_series(), steps >= 1);

        EXPECT_TRUE(profile.Get_Migration_Occured());
        EXPECT_FALSE(saved.bln_AB_Excluded);
        EXPECT_EQ(saved.str_App_Version, "102.21.0");
        EXPECT_EQ(Latest<std::string>("Migration_Occured", "App-Version-From"), version);
        EXPECT_EQ(Latest<int>("Migration_Occured", "App-Version-Jump"), jump);
        EXPECT_EQ(Writes(), writes + 1) << "a half-migrated profile must never be on disk";
    }
}

TEST_F(Migration, AnUpdateDropsRemoteContentAndAsksForItAgainEvenAfterAnOfflineStart) {
    Put_Old_Profile("102.20.0");
    // Stands for downloaded content without any questions. If the update left it in place,
    // question 1 could not be found below.
    phone.files.contents["File_MoreInfo.txt"] = R"({"databaseInfoMoreInfo":[]})";
    Start();

    // Nothing was fetched between the two starts, so the "-1" checked below must survive in the
    // file until the content can be asked for again.
    EXPECT_FALSE(Start().Get_Migration_Occured());
    EXPECT_TRUE(phone.Get<Database_MoreInfo>().Get_Info_ViaID(1));
    EXPECT_TRUE(phone.files.Exists("File_AB.txt"));
    EXPECT_EQ(On_Disk().str_RemoteConfiguration_Last_Update_Version, "-1");
    EXPECT_EQ(On_Disk().lstinfo_AB_Participant[0]->str_RemoteConfiguration_Last_Update_Version, "-1");
}

TEST_F(Migration, AProfileThatNeverRanOnlyTakesTheVersion) {
    // The marker is recognised despite its spaces. The exclusion stays set and no store file is
    // written, unlike after a real migration.
    Put_Old_Profile(" NewBuild ");
    EXPECT_FALSE(Start().Get_Migration_Occured());
    EXPECT_EQ(On_Disk().str_App_Version, "102.21.0");
    EXPECT_TRUE(On_Disk().bln_AB_Excluded);
    EXPECT_FALSE(phone.files.Exists("File_AB.txt"));
}

} // namespace
