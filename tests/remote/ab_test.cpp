/*
 * Drives A/B enrolment from published JSON to stored participations. `Offer` writes the tests into
 * `main`, `ab` holds the variants under keys that begin with test and group name, and `Start`
 * publishes both and loads them in a new world. The main document is answered first; the variants
 * are fetched after it, when there is a participation to serve. Files and analytics belong to the
 * phone, so participations carry over from one `Start` to the next within a test.
 */
#include "remote/online_start.h"

#include "records/info_ab_participant.h"
#include "remote/master_ab.h"
#include "stores/database_ab.h"

namespace remote_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The defaults describe a test that is open at the fake phone's time, so a case names just the
// fields it is about. `groups` is the inside of a JSON array: objects parted by commas, without
// the brackets.
struct Trial {
    int id = 7;
    std::string name = "Flow";
    std::string groups = R"({"str_Name":"Short","flt_Weight":1})";
    std::string start = "2025-01-01";
    std::string end = "2026-01-01";
    bool enabled = true;
};

class ABTests : public Online_Start {
protected:
    ABTests() {
        main["live_Is_AB_Allowed"] = main["live_Is_Mixpanel_Allowed"] = "true";
        ab = {{"AA_global_Remote_Configuration_Version", Quoted("a1")},
              {"Flow_Short_json_Threshold", Marker_Override(1)}};
        Offer({{}});
    }

    // Publishes the tests under a new configuration version.
    void Offer(const std::vector<Trial>& trials) {
        std::vector<std::string> records;
        records.reserve(trials.size());
        for (const auto& trial : trials) {
            records.push_back(engine::Format(
                R"({{"int_ID":{0},"str_Name":"{1}","lstinfo_AB_Groups":[{2}],"str_Date_Enroll_Start":"{3}",)"
                R"("str_Date_Enroll_End":"{4}","bln_Is_Enabled":{5}}})",
                {std::to_string(trial.id), trial.name, trial.groups, trial.start, trial.end,
                 trial.enabled ? "true" : "false"}));
        }
        main["live_json_AB"] = R"({"databaseInfoAB":[)" + engine::Join(records, ",") + "]}";
        // Overrides are taken once per version, so the number must rise for a new offer to count.
        // The constructor's call makes it "1", the first call in a test "2".
        main["global_Remote_Configuration_Version"] = Quoted(std::to_string(++_version));
    }

    // Moves the variants' own version and leaves the main one alone, so a start sees new variants
    // under an unchanged configuration.
    void Change_Variant(int marker) {
        ab["AA_global_Remote_Configuration_Version"] = Quoted("a" + std::to_string(marker));
        ab["Flow_Short_json_Threshold"] = Marker_Override(marker);
    }

    // Each as "test/group@version".
    [[nodiscard]] std::vector<std::string> Joined() const {
        std::vector<std::string> joined;
        for (const auto& each : Profile().Get_List_Info_AB_Participant()) {
            joined.push_back(each->str_AB_Name + "/" + each->str_Group_Name + "@" +
                             each->str_RemoteConfiguration_Last_Update_Version);
        }
        return joined;
    }

private:
    int _version = 0;
};

TEST_F(ABTests, JoinsInOrderWithOneFetchAndTheLatestVariantWins) {
    Offer({{}, {.id = 3, .name = "Size"}});
    main["live_json_Threshold"] = Marker_Override(9);
    ab["Size_Short_json_Threshold"] = Marker_Override(2);
    ab["Size_Short_json_AB"] = R"({"databaseInfoAB":[{"int_ID":99}]})";
    ab["Size_Short_json_Card"] = Quoted("{cut");
    Start();

    EXPECT_TRUE(Loader().Get_Is_Finished_Loading());
    // Three overrides compete for the marker: 9 from the main document, 1 from Flow and 2 from
    // Size. Variants go on top of the main document in the order of joining, so Size has the last
    // word.
    EXPECT_EQ(Marker(), 2);
    EXPECT_THAT(phone.remote.fetched, SizeIs(2));
    // A variant cannot bring in tests of its own, so its "json_AB" is ignored; the damaged card
    // value does not stop the rest either.
    EXPECT_FALSE(phone.Get<Database_AB>().Get_Exists_Info_ViaID(99));
    EXPECT_EQ(phone.analytics.user_properties.at("Size"), platform::Analytics_Value("Short"));

    phone.remote.reachable = false;
    Start();
    EXPECT_THAT(Joined(), ElementsAre("Flow/Short@a1", "Size/Short@a1"));
    // The offline start reads the participations back from the files and does not report them as
    // assigned again.
    EXPECT_THAT(phone.analytics.Named("AB_Participant_Assigned"), SizeIs(2));
}

TEST_F(ABTests, JoinsOnlyOpenTestsWithAGroupToDraw) {
    phone.clock.frozen = true;
    const std::string now = fake::Format_Time(phone.clock.now);
    // The window includes both ends, which the frozen clock makes testable: start, end and now are
    // the same moment. The others fail on one point each: not begun, over, unreadable date,
    // disabled, no groups, no positive weight, a group without a name, and an ID of 0.
    Offer({{.id = 1, .name = "Instant", .start = now, .end = now},
           {.id = 2, .start = "2025-03-06"},
           {.id = 3, .end = "2025-03-05"},
           {.id = 4, .end = "soon"},
           {.id = 5, .enabled = false},
           {.id = 6, .groups = ""},
           {.id = 7, .groups = R"({"str_Name":"A"},{"str_Name":"B","flt_Weight":-1})"},
           {.id = 8, .groups = R"({"flt_Weight":1})"},
           {.id = 0}});
    Start();
    EXPECT_THAT(Joined(), ElementsAre("Instant/Short@a1"));
}

TEST_F(ABTests, GroupsAreDrawnInProportionToTheirWeights) {
    Offer({{.groups = R"({"str_Name":"A","flt_Weight":0.5},{"str_Name":"Never"},{"str_Name":"B","flt_Weight":1.5})"}});
    Start();
    auto& tests = phone.Get<Master_AB>();
    std::map<std::string, int> drawn;
    for (int round = 0; round < 1000; ++round) {
        // Emptied so that `at(0)` is this round's draw and not an earlier one.
        Profile().Get_List_Info_AB_Participant().clear();
        tests.Try_Set_New_Participation();
        ++drawn[Profile().Get_List_Info_AB_Participant().at(0)->str_Group_Name];
    }
    // The weights add up to 0.5 + 0 + 1.5 = 2, so A is due 0.5 / 2 of 1000 rounds, or 250. A
    // missing weight counts as 0, and the exact sum below shows that "Never" was not drawn.
    EXPECT_NEAR(drawn["A"], 250, 50);
    EXPECT_EQ(drawn["A"] + drawn["B"], 1000);

    const auto test = phone.Get<Database_AB>().Get_Info_ViaID(7);
    EXPECT_EQ(tests.Get_Weight_ViaGroupName(test, "B"), "1.5");
    EXPECT_EQ(tests.Get_Weight_ViaGroupName(test, "b"), "");
}

TEST_F(ABTests, AVariantIsAppliedOncePerVersionAndAgainAfterAnAppUpdate) {
    Start();
    main["live_json_Threshold"] = Marker_Override(9);
    Offer({{}});
    Start();
    // The new main version applies 9, while variant a1 was already applied and is not laid over it
    // again.
    EXPECT_EQ(Marker(), 9);

    Update_App();
    Start();
    // A newer app applies both anew in the usual order, 9 and then the variant's 1.
    EXPECT_EQ(Marker(), 1);

    Change_Variant(2);
    // Without a version the fetched variants are not taken up, so the participation stays at a1.
    ab.erase("AA_global_Remote_Configuration_Version");
    Start();
    EXPECT_TRUE(Loader().Get_Is_Finished_Loading());
    EXPECT_THAT(Joined(), ElementsAre("Flow/Short@a1"));
}

TEST_F(ABTests, AParticipationOutlivesItsWindowAndNameButRestsWhileTheTestIsDisabled) {
    Start();
    // The ID is still 7, so the participation holds, and its variant is still looked up under the
    // stored name "Flow".
    Offer({{.name = "Renamed", .end = "2025-02-01"}});
    Change_Variant(2);
    Start();
    EXPECT_EQ(Marker(), 2);

    Offer({{.enabled = false}});
    Change_Variant(3);
    Start();
    EXPECT_THAT(Joined(), ElementsAre("Flow/Short@a2"));
    // With its test disabled the participation is kept, but no variants are fetched for it.
    EXPECT_THAT(phone.remote.fetched, SizeIs(1));
}

TEST_F(ABTests, NothingIsJoinedWhileTheSwitchIsOff) {
    main.erase("live_Is_AB_Allowed");
    Start();
    EXPECT_THAT(Joined(), IsEmpty());
}

TEST_F(ABTests, ALateOrMissingVariantIsNotAppliedAndEndsEnrolmentButNotTheTestsJoined) {
    // The delay applies to each fetch: the main answer comes at 6 seconds and the variants at 12,
    // beyond the limit of about 10. Flow is joined, but its variant is not applied.
    phone.remote.delay = 6;
    Start(14);
    EXPECT_TRUE(Profile().Get_Is_AB_Excluded());
    EXPECT_EQ(Marker(), std::nullopt);

    phone.remote.delay = 11;
    Start(14);
    // Here the main answer itself is late, at 11 seconds, so the variants are not even requested.
    EXPECT_THAT(phone.remote.fetched, SizeIs(1));

    phone.remote.delay = 0;
    const Document variants = std::exchange(ab, {});
    Start(9);
    // An emptied `ab` makes its fetch fail, and the loader goes on waiting because Flow is still
    // joined.
    EXPECT_FALSE(Loader().Get_Is_Finished_Loading());

    ab = variants;
    Offer({{}, {.id = 3, .name = "Size"}});
    Start();
    // The exclusion outlasts the restarts: Size is not joined, while Flow still gets its variant.
    EXPECT_THAT(Joined(), ElementsAre("Flow/Short@a1"));
    EXPECT_EQ(Marker(), 1);
}

} // namespace
} // namespace remote_test
