/*
 * Damages the profile file in various ways and checks what the next start makes of it. An
 * unreadable text is moved to a numbered file, and the copy beside the profile takes its place; a
 * new user is made only if the copy fails as well. When the file cannot be read or moved at all,
 * the start throws, so that nothing gets overwritten.
 */
#include "profile_fixture.h"

namespace {

using namespace settee;

struct Recovery : Profile_Fixture {
    // A couple who chose French and has started the app since.
    Recovery() {
        Start().Set_Language("French");
        // The copy the tests fall back on has to hold "French" too, so the app starts once more
        // after the change.
        Start();
    }

    // The phone's live file map and not a snapshot: changes made here are what the next start
    // reads.
    std::map<std::string, std::string, std::less<>>& disk = phone.files.contents;
};

TEST_F(Recovery, EveryDamagedProfileIsKeptAndTheCopyTakesOver) {
    // A file cut short, an empty one, valid JSON without a list, a list without the user's record,
    // a field of the wrong type, and nesting deep enough to exhaust the stack of a parser that
    // recurses without a limit.
    const std::vector<std::string> damaged{disk[file].substr(0, 200),
                                           "",
                                           "null",
                                           R"({"databaseInfoProfile":[{"int_ID":2}]})",
                                           R"({"databaseInfoProfile":[{"int_ID":1,"lstinfo_Score_Save":"lost"}]})",
                                           std::string(100'000, '[')};
    for (const std::string& text : damaged) {
        disk[file] = text;
        EXPECT_EQ(Start().Get_Language(), "French");
        EXPECT_EQ(On_Disk().str_Language_Pref, "French");
    }
    // Checked after all the starts, so it also shows that no later damaged file replaced an
    // earlier one.
    for (std::size_t index = 0; index < damaged.size(); ++index) {
        EXPECT_EQ(disk["File_Profile.txt.damaged-" + std::to_string(index + 1)], damaged[index]);
    }
}

TEST_F(Recovery, AStrayByteOrALoneSurrogateCostsACharacterAndNotTheProfile) {
    const std::string kept = disk[file];
    const std::string language = R"("str_Language_Pref":"French")";
    ASSERT_NE(kept.find(language), std::string::npos);
    // A Latin-1 "ë" written by another program, a bit flipped on the disk, an escape of half a pair.
    for (const std::string stray : {"Fr\xEBnch", "Fr\xE5nch", "Fr\\ud83dnch"}) {
        std::string damaged = kept;
        damaged.replace(damaged.find(language), language.size(), R"("str_Language_Pref":")" + stray + R"(")");
        // The copy gets the same damage, so the profile cannot be rescued from there and has to be
        // read as it is.
        disk[file] = disk["File_Profile.txt.copy"] = damaged;
        Database_Profile& profile = Start();
        // Only the bad byte or escape turns into U+FFFD; the "n" after it is kept.
        EXPECT_EQ(profile.Get_Language(), "Fr\uFFFDnch") << stray;
        profile.Try_Save_File();
        EXPECT_EQ(On_Disk().str_Language_Pref, "Fr\uFFFDnch") << stray;
    }
    EXPECT_FALSE(disk.contains("File_Profile.txt.damaged-1"));
    EXPECT_FALSE(disk.contains("File_Profile.txt.copy.damaged-1"));
}

TEST_F(Recovery, ARunThatEndedJustAfterMovingTheProfileAsideLosesNothing) {
    // The state between two steps of a recovery: the profile has been moved away and the copy is
    // not yet in its place.
    disk.erase(file);
    EXPECT_EQ(Start().Get_Language(), "French");
}

TEST_F(Recovery, ANewUserIsMadeOnlyWhenTheCopyIsDamagedToo) {
    disk[file] = "{one";
    disk["File_Profile.txt.copy"] = "{other";
    EXPECT_EQ(Start().Get_Language(), "");
    EXPECT_EQ(disk["File_Profile.txt.damaged-1"], "{one");
    EXPECT_EQ(disk["File_Profile.txt.copy.damaged-1"], "{other");
}

TEST_F(Recovery, AProfileThatCannotBeReadStopsTheStartAndIsNotReplaced) {
    const auto before = disk;
    phone.files.reads_fail = true;
    EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<std::runtime_error>(
                                      testing::AllOf(testing::HasSubstr(file), testing::HasSubstr("Input/output"))));
    // The world is still there after the failed start. Neither an explicit save nor the end of the
    // world may write, since the profile in memory was never loaded.
    phone.Get<Database_Profile>().Try_Save_File();
    phone.New_World();
    EXPECT_EQ(disk, before);
}

TEST_F(Recovery, ADamagedProfileThatCannotBeMovedStopsTheStart) {
    disk[file] = "{one";
    // Moving a file counts as a write, so the damaged text cannot be set aside. Going on would
    // mean writing over the only example of it.
    phone.files.writes_fail = true;
    EXPECT_THROW(Start(), std::runtime_error);
}

} // namespace
