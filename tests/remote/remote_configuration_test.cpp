/*
 * Tests how a start turns the main remote document into feature switches, record overrides, a
 * forced update and the choice of analytics project. The app's version is looked up in the version
 * lists to find a tier, and the tier's prefix selects the keys that count. Switches are read on
 * each connected start, whereas overrides are applied once per configuration version and app
 * version and then live on in the files. The remaining tests cover the loader's time limit, with
 * answers that fail, come late or belong to a world already replaced.
 */
#include "remote/online_start.h"

#include "stores/master_database_loader.h"

namespace remote_test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class RemoteConfiguration : public Online_Start {
protected:
    // Marker 1 is the baseline: a test that finds no marker knows that no override was applied.
    RemoteConfiguration() { main["live_json_Threshold"] = Marker_Override(1); }

    [[nodiscard]] std::vector<std::string> Switches_On() const {
        const auto& settings = phone.Get<Master_Production_Build_Settings>();
        // The order must match `features`, since some tests compare the two lists element by
        // element.
        const std::pair<std::string, bool> switches[] = {{"AB", settings.Get_Is_AB_Allowed()},
                                                         {"Misc", settings.Get_Is_Misc_Allowed()},
                                                         {"Mixpanel", settings.Get_Is_Mixpanel_Allowed()},
                                                         {"MoreInfo", settings.Get_Is_MoreInfo_Allowed()},
                                                         {"Notifications", settings.Get_Is_Notifications_Allowed()},
                                                         {"RateUs", settings.Get_Is_RateUs_Allowed()},
                                                         {"Survey", settings.Get_Is_Survey_Allowed()}};
        std::vector<std::string> names;
        for (const auto& [name, is_on] : switches) {
            if (is_on) {
                names.push_back(name);
            }
        }
        return names;
    }

    const std::vector<std::string> features = {"AB",     "Misc",  "Mixpanel", "MoreInfo", "Notifications",
                                               "RateUs", "Survey"};
};

TEST_F(RemoteConfiguration, OfflineNothingWaitsAndTheBuildValuesHold) {
    phone.remote.reachable = false;
    for (const auto& feature : features) {
        // The settings overrides add up over the loop, so each pass turns off one more switch.
        // After "Misc", the second, the list expected is the tail from "Mixpanel" to "Survey".
        phone.settings.Override(R"({"IsBuild_)" + feature + R"(_Allowed":false})");
        // Zero seconds: an offline loader has to be finished as soon as it is initiated.
        Start(0);
        EXPECT_TRUE(Loader().Get_Is_Finished_Loading());
        EXPECT_EQ(Switches_On(), std::vector(std::ranges::find(features, feature) + 1, features.end()));
    }
    // Waiting past the time limit shows that being offline, unlike a timeout, does not exclude the
    // player from tests.
    phone.Wait(11);
    EXPECT_THAT(phone.remote.fetched, IsEmpty());
    EXPECT_FALSE(Profile().Get_Is_AB_Excluded());
}

TEST_F(RemoteConfiguration, EachSwitchFollowsItsOwnKeyAndAMissingKeyIsOff) {
    for (const auto& feature : features) {
        const std::string key = "live_Is_" + feature + "_Allowed";
        main[key] = "true";
        Start();
        // The configuration version stays "1" through the whole loop, so switches are read anew on
        // each start. Once connected, a missing key means off, even where the build value is on.
        EXPECT_THAT(Switches_On(), ElementsAre(feature));
        main.erase(key);
    }
}

TEST_F(RemoteConfiguration, TheFirstListThatHoldsTheVersionIsItsTier) {
    // All three lists hold this version and high is taken, so the live and sec keys go unread: the
    // marker is 2, not 1, and Survey stays off.
    main.insert({{"HIGH_App_Versions_ANDROID", this_version},
                 {"SEC_App_Versions_ANDROID", this_version},
                 {"high_Is_Misc_Allowed", "true"},
                 {"high_json_Threshold", Marker_Override(2)},
                 {"sec_Is_Survey_Allowed", "true"}});
    Start();
    EXPECT_EQ(Remote().Dev_Get_App_Version_Environment(), "high");
    EXPECT_THAT(Remote().Dev_Get_App_Versions(), ElementsAre(ElementsAre("0.1"), testing::SizeIs(1)));
    EXPECT_THAT(Switches_On(), ElementsAre("Misc"));
    EXPECT_EQ(Marker(), 2);

    // Now the sec list alone holds this version, so the sec keys count.
    main["HIGH_App_Versions_ANDROID"] = main["LIVE_App_Versions_ANDROID"] = Versions("0.2");
    Start();
    EXPECT_THAT(Switches_On(), IsEmpty());
    // The sec tier reads its survey switch under this spelling; "sec_Is_Survey_Allowed", set since
    // the start of the test, has no effect.
    main["sec_Is_Surveym_Allowed"] = "true";
    Start();
    EXPECT_THAT(Switches_On(), ElementsAre("Survey"));
}

TEST_F(RemoteConfiguration, AnUnlistedVersionTakesNoOverridesAndOnlyItCanBeForcedToUpdate) {
    main["LIVE_App_Versions_ANDROID"] = Versions("0.2");
    for (const bool is_forced : {false, true}) {
        main["global_Is_Force_Update_Allowed"] = is_forced ? "true" : "false";
        Start();
        EXPECT_EQ(Remote().Get_Is_App_Update_Needed(), is_forced);
        // With no tier there are no keys to read, and the switches settle on this fixed pair,
        // neither the build values nor all off.
        EXPECT_THAT(Switches_On(), ElementsAre("Notifications", "RateUs"));
        EXPECT_EQ(Marker(), std::nullopt);
        // The version is not recorded as applied, so its overrides remain due once a list includes
        // this app.
        EXPECT_EQ(Profile().Get_RemoteConfiguration_Last_Update_Version(), "");
        EXPECT_TRUE(Loader().Get_Is_Finished_Loading());
    }
    // The force switch is still "true" from the last pass; being listed is enough to cancel the
    // update.
    main["LIVE_App_Versions_ANDROID"] = this_version;
    Start();
    EXPECT_FALSE(Remote().Get_Is_App_Update_Needed());
}

TEST_F(RemoteConfiguration, NoVersionOrADamagedVersionListIsNotConnectedAndChangesNothing) {
    main["global_Is_Force_Update_Allowed"] = "true";
    const Document sound = main;
    // One damaged list spoils the whole document: in the last case the live list is sound and
    // holds this version, yet the number in the sec list alone counts as not connected. The force
    // switch is on to show that it is ignored too.
    const std::pair<std::string, std::string> faults[] = {{"global_Remote_Configuration_Version", Quoted("")},
                                                          {"LIVE_App_Versions_ANDROID", Quoted("{cut")},
                                                          {"LIVE_App_Versions_ANDROID", R"(["102.21.0"])"},
                                                          {"SEC_App_Versions_ANDROID", "7"}};
    for (const auto& [key, value] : faults) {
        SCOPED_TRACE(value);
        main = sound;
        main[key] = value;
        Start();
        EXPECT_TRUE(Loader().Get_Is_Finished_Loading());
        EXPECT_FALSE(Remote().Get_Is_Remote_Configuration_Connected());
        EXPECT_FALSE(Remote().Get_Is_App_Update_Needed());
        EXPECT_EQ(Switches_On(), features);
        EXPECT_EQ(Marker(), std::nullopt);
    }
}

TEST_F(RemoteConfiguration, OverridesAreAppliedOncePerVersionAndAgainAfterAnAppUpdate) {
    Start();
    main["live_json_Threshold"] = Marker_Override(2);
    Start();
    // The text changed but the version did not, so the stored 1 stands.
    EXPECT_EQ(Marker(), 1);

    main["global_Remote_Configuration_Version"] = Quoted("2");
    Start();
    EXPECT_EQ(Marker(), 2);

    main["live_json_Threshold"] = Marker_Override(3);
    // The configuration version is still "2"; the newer app alone makes the overrides due again.
    Update_App();
    Start();
    EXPECT_EQ(Marker(), 3);

    phone.remote.reachable = false;
    Start();
    // Offline, the marker comes from the files that the earlier start wrote.
    EXPECT_EQ(Marker(), 3);
}

TEST_F(RemoteConfiguration, EveryKindButGoalsAndQuizzesCanBeOverridden) {
    // The stores can be listed only after a start, and that start uses up a version. Using "0"
    // here leaves "1" fresh for the overrides built below.
    main["global_Remote_Configuration_Version"] = Quoted("0");
    Start();
    for (Store* store : phone.Get<Master_Database_Loader>().Get_Stores()) {
        // Two names are involved: the key carries the store's kind, the JSON root the kind of its
        // records.
        const std::string root(store->Get_Records().Get_Kind().name);
        main["live_json_" + std::string(store->Get_Kind())] = R"({"databaseInfo)" + root + R"(":[{"int_ID":987654}]})";
    }
    main["global_Remote_Configuration_Version"] = Quoted("1");
    Start();

    std::vector<std::string> untouched;
    for (const Store* store : phone.Get<Master_Database_Loader>().Get_Stores()) {
        // Looks for the ID in the saved text, where a comma follows it because it is not the
        // record's last field.
        if (phone.files.contents[store->Get_FileName()].find(":987654,") == std::string::npos) {
            untouched.emplace_back(store->Get_Kind());
        }
    }
    EXPECT_THAT(untouched, UnorderedElementsAre("DeviceException", "Goal", "Quiz_Card", "Quiz_Feedback"));
}

TEST_F(RemoteConfiguration, AValueThatDoesNotParseIsPassedOver) {
    main["global_Device_Exception"] = Quoted("{cut");
    // The second ID is not a number, so the whole value is dropped, the good first record
    // included, and no card file is written. The threshold override in the same document still
    // applies.
    main["live_json_Card"] = R"({"databaseInfoCard":[{"int_ID":1},{"int_ID":"two"}]})";
    Start();
    EXPECT_TRUE(Loader().Get_Is_Finished_Loading());
    EXPECT_FALSE(phone.files.Exists("File_Card.txt"));
    EXPECT_EQ(Marker(), 1);
    EXPECT_THAT(phone.log.lines, Contains(HasSubstr("Card")));
}

TEST_F(RemoteConfiguration, AListedDeviceReportsToTheDevelopmentProject) {
    const auto token_when_listing = [&](const std::string& id) {
        main["global_Device_Exception"] = R"({"databaseInfoDeviceException":[{"str_DeviceID":)" + Quoted(id) + "}]}";
        Start();
        return phone.analytics.token;
    };
    // Upper case does not match, so the comparison is case-sensitive. Both starts use
    // configuration version "1", so the device list is not held to once per version as the
    // overrides are.
    EXPECT_EQ(token_when_listing(engine::Upper(phone.device.id)), phone.settings.Get_Text("token_production"));
    EXPECT_EQ(token_when_listing(phone.device.id), phone.settings.Get_Text("token_development"));
}

TEST_F(RemoteConfiguration, ADevelopmentBuildFetchesItsOwnEnvironment) {
    phone.settings.Override(R"({"IsBuild_Production_Build":false})");
    Start();
    // No document is published for this environment; the test needs just the request, which is
    // recorded even though it cannot be answered.
    EXPECT_THAT(phone.remote.fetched, ElementsAre(phone.settings.Get_Text("environment_development")));
}

TEST_F(RemoteConfiguration, AFailedFetchRunsIntoTheLimitAndExcludesFromTests) {
    main.clear();
    // A failed fetch does not end the wait early. The limit lies between 9.9 and 10.1 seconds, so
    // these two waits stand on either side of it.
    Start(9.9);
    EXPECT_FALSE(Loader().Get_Is_Finished_Loading() || Profile().Get_Is_AB_Excluded());
    phone.Wait(0.2);
    EXPECT_TRUE(Loader().Get_Is_Finished_Loading_DueToMaxTime());
    EXPECT_TRUE(Profile().Get_Is_AB_Excluded());
    EXPECT_EQ(Switches_On(), features);
}

TEST_F(RemoteConfiguration, ASlowAnswerStopsTheClockAndALateOneIsStillApplied) {
    phone.remote.delay = 9.8;
    Start(12);
    // The count stops when the answer arrives, though the test runs on to 12 seconds.
    EXPECT_NEAR(Loader().Dev_Get_Total_WaitTime(), 9.8, 0.1);
    EXPECT_FALSE(Profile().Get_Is_AB_Excluded());

    main["global_Remote_Configuration_Version"] = Quoted("2");
    main["live_json_Threshold"] = Marker_Override(2);
    phone.remote.delay = 11;
    Start(12);
    // At 11 seconds the player has already been excluded from tests, but the overrides of version
    // "2" are still applied.
    EXPECT_TRUE(Profile().Get_Is_AB_Excluded());
    EXPECT_EQ(Marker(), 2);
}

TEST_F(RemoteConfiguration, AForcedUpdateHoldsTheAppBackOnlyWhenItComesInTime) {
    main["LIVE_App_Versions_ANDROID"] = Versions("0.2");
    main["global_Is_Force_Update_Allowed"] = "true";
    // `Launch` runs the full app without going through `Start`, so the documents have to be
    // published by hand.
    Publish();
    // At 3 seconds the answer beats the limit and the app stays on the loading scene. At 11 the
    // app has already moved on to the main scene, and learning of the update there does not pull
    // it back.
    for (const auto& [delay, scene] : {std::pair(3, "Scene_Loading"), {11, "Scene_Main"}}) {
        phone.remote.delay = delay;
        phone.Launch();
        phone.Wait(14);
        EXPECT_TRUE(Remote().Get_Is_App_Update_Needed());
        EXPECT_EQ(phone.world->Get_Scene_Name(), scene);
    }
    EXPECT_THAT(phone.Screens(), testing::Not(Contains("Canvas_App_Update")));
    // One timeout over both launches: only the late answer ran into the limit.
    EXPECT_THAT(phone.analytics.Named("Loading_Timeout"), testing::SizeIs(1));
}

TEST_F(RemoteConfiguration, ServicesThatComeUpAfterTheLimitFetchNothing) {
    phone.remote.initializes = false;
    Start(11);
    phone.remote.initializes = true;
    // The services come up at 11 seconds, when the loader has given up, so the chance to fetch has
    // passed.
    phone.remote.Initialize();
    phone.Wait(1);
    EXPECT_THAT(phone.remote.fetched, IsEmpty());
}

TEST_F(RemoteConfiguration, AnAnswerToARunThatHasEndedIsDropped) {
    phone.remote.delay = 3;
    Start(1);
    phone.remote.reachable = false;
    // The first run's answer falls due 2 seconds into this one. Waiting 5 gives it time to arrive,
    // and the missing marker shows that it was not applied to the new world.
    Start(5);
    EXPECT_EQ(Marker(), std::nullopt);
}

TEST_F(RemoteConfiguration, ASecondLoaderDestroysItself) {
    Start();
    auto& second = phone.world->Add_Persistent<Master_Persistent_Scene_Loading>();
    second.Enable_Initiate();
    EXPECT_TRUE(second.Is_Destroyed());
    // Had the second loader set the switches back to their build values, all seven would be on.
    EXPECT_THAT(Switches_On(), IsEmpty());
}

} // namespace
} // namespace remote_test
