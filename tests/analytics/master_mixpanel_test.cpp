/*
 * Drives the analytics facade against a fake phone and checks what arrives at the fake client:
 * events, user properties, super properties, token and flushes. The fixture starts a run in its
 * constructor, and a test can call Start_Run again to imitate a restart of the app. The phone and
 * its client outlive such a restart, while the components are built anew. Time moves through the
 * fake clock, so the expected durations are exact.
 */
#include "analytics/master_mixpanel.h"

#include "app/scenes.h"
#include "remote/master_production_build_settings.h"
#include "stores/database_deviceexception.h"
#include "support/fake_phone.h"

namespace {

using namespace settee;
using namespace std::string_literals;
using platform::Analytics_Properties;
using platform::Analytics_Value;
using testing::ElementsAre;

class Master_Mixpanel_Test : public testing::Test {
protected:
    Master_Mixpanel_Test() { Start_Run(); }

    // Builds a new world on the same phone. What the client has stored, such as its super
    // properties, carries over to the next run.
    void Start_Run() {
        app::Add_Persistent_Components(phone.New_World());
        Settings().Enable_Initiate();
        Facade().Enable_Initiate();
    }

    // Looked up on every call, because a reference kept across Start_Run would still belong to the
    // earlier world.
    [[nodiscard]] Master_Mixpanel& Facade() const { return phone.Get<Master_Mixpanel>(); }
    [[nodiscard]] Master_Production_Build_Settings& Settings() const {
        return phone.Get<Master_Production_Build_Settings>();
    }

    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : client.events) {
            names.push_back(event.name);
        }
        return names;
    }

    // The latest event's properties, without the super properties.
    [[nodiscard]] Analytics_Properties Latest() const {
        // Needs at least one recorded event, since back() on an empty list is undefined. The
        // filter goes by key alone, so an event property that shares its name with a super
        // property is dropped here too.
        auto own = client.events.back().properties;
        std::erase_if(own, [this](const auto& entry) { return client.super_properties.contains(entry.first); });
        return own;
    }

    void Pass(int seconds) { phone.clock.Advance(std::chrono::seconds(seconds)); }

    fake::Phone phone;
    // Must be declared after phone, as members are initialised in the order of declaration.
    fake::Analytics& client = phone.analytics;
};

TEST_F(Master_Mixpanel_Test, Each_Run_Identifies_The_Device_And_Resets_The_Listed_Seen_Sections) {
    EXPECT_TRUE(Facade().Get_Is_Initialized());
    EXPECT_EQ(client.user_id, phone.device.id);
    EXPECT_EQ(client.super_properties.size(), 44);
    EXPECT_TRUE(client.user_properties.empty());

    Facade().Set_User_Section_Saw_Session("ThisWeek-Exericse - ThisWeek", true);
    Facade().Set_User_Section_Saw_Session("Unlisted", true);
    // The second run puts the listed section back to false, while the unlisted one keeps the true
    // that the client stored.
    Start_Run();
    EXPECT_EQ(client.super_properties.at("U_Section_Saw_Session_ThisWeek-Exericse - ThisWeek"), Analytics_Value(false));
    EXPECT_EQ(client.super_properties.at("U_Section_Saw_Session_Unlisted"), Analytics_Value(true));
}

TEST_F(Master_Mixpanel_Test, A_Developer_Device_Moves_To_The_Developer_Project_For_The_Rest_Of_The_Run) {
    // Overrides the device list with one entry, asks the facade to check it and answers the token
    // then in use.
    const auto token_after_listing = [this](const std::string& device) {
        EXPECT_TRUE(phone.Get<Database_DeviceException>().Try_File_Override_Json(
            R"({"databaseInfoDeviceException":[{"int_ID":1,"str_DeviceID":")" + device + R"("}]})"));
        Facade().Try_Set_User_Exception();
        return client.token;
    };
    EXPECT_EQ(token_after_listing("another"), "production");
    EXPECT_EQ(token_after_listing(phone.device.id), "development");
    // This device is no longer listed, yet the token stays: within a run the move goes one way.
    // Only the restart below brings back "production".
    EXPECT_EQ(token_after_listing("another"), "development");
    Start_Run();
    EXPECT_EQ(client.token, "production");

    // The remote setting is a second way in, and it takes effect during the start, without a call
    // to Try_Set_User_Exception.
    phone.settings.Override(R"({"developer_devices":[")" + phone.device.id + R"("]})");
    Start_Run();
    EXPECT_EQ(client.token, "development");
}

// The timer is started and an event refused while the switch is off. The later duration of 3
// seconds shows that the switch does not hold back timers and that a refused event does not use
// one up.
TEST_F(Master_Mixpanel_Test, The_Switch_Stops_Events_And_Nothing_Else) {
    Settings().Set_Is_Mixpanel_Allowed(false);
    Facade().Timer_Start_Event_Language_Close();
    Facade().Record_Event_Language_Close();
    Facade().Record_Event_Streak_Open("Home");
    Facade().Set_User_Language("Polish");
    Facade().Force_Record();
    EXPECT_TRUE(client.events.empty());
    EXPECT_EQ(client.user_properties.at("U_Language"), Analytics_Value("Polish"s));
    EXPECT_EQ(client.flushes, 1);

    Pass(3);
    Settings().Set_Is_Mixpanel_Allowed(true);
    Facade().Record_Event_Language_Close();
    EXPECT_EQ(Latest(), (Analytics_Properties{{"$duration", 3.0f}}));
}

// The duration of 2 seconds runs from the start of the run to the first accepted request. The
// refused one neither stops that timer nor uses up the single recording, whereas "Home" comes
// after "Welcome" and is dropped.
TEST_F(Master_Mixpanel_Test, The_Load_Is_Recorded_Once_And_A_Refused_Request_Does_Not_Count) {
    Settings().Set_Is_Mixpanel_Allowed(false);
    Facade().Record_Event_Application_Load("Refused");
    Settings().Set_Is_Mixpanel_Allowed(true);
    Pass(2);
    Facade().Record_Event_Application_Load("Welcome");
    Facade().Record_Event_Application_Load("Home");
    EXPECT_THAT(Names(), ElementsAre("Application_Load"));
    EXPECT_EQ(Latest(), (Analytics_Properties{{"Screen", "Welcome"s}, {"$duration", 2.0f}}));
}

TEST_F(Master_Mixpanel_Test, The_Fifth_Failed_Panel_Opening_Is_The_Last_Recorded) {
    Settings().Set_Is_Mixpanel_Allowed(false);
    Facade().Record_Event_Dev_Open(false);
    Settings().Set_Is_Mixpanel_Allowed(true);
    // The refused failure above does not count, and a success does not reset the count. The first
    // five entries give five Dev_Open events, four of them failures. The sixth entry is the fifth
    // failure: it records AntiMonkey, then its own Dev_Open, and the last two entries record
    // nothing.
    for (const bool opened : {false, false, true, false, false, false, true, false}) {
        Facade().Record_Event_Dev_Open(opened);
    }
    EXPECT_THAT(Names(),
                ElementsAre("Dev_Open", "Dev_Open", "Dev_Open", "Dev_Open", "Dev_Open", "AntiMonkey", "Dev_Open"));
    EXPECT_EQ(Latest(), (Analytics_Properties{{"Opened_Successfully", false}}));
    EXPECT_TRUE(Settings().Get_Is_AntiMonkey_Blocked());
}

// Both timers start together, but the reset covers the Pack_Play group alone: the close event
// loses its duration and the rating event still reports 60 seconds.
TEST_F(Master_Mixpanel_Test, A_Reset_Clears_Its_Own_Group_Of_Timers) {
    Facade().Timer_Start_Event_Pack_Play_Close();
    Facade().Timer_Start_Event_Pack_Finish_Rating_Open();
    Pass(60);
    Facade().Timer_Reset_Event_Pack_Play_All();
    Facade().Record_Event_Pack_Play_Close({}, {});
    EXPECT_FALSE(Latest().contains("$duration"));
    Facade().Record_Event_Pack_Finish_Rating_Open({}, 0);
    EXPECT_EQ(Latest().at("$duration"), Analytics_Value(60.0f));
}

TEST_F(Master_Mixpanel_Test, Events_Are_Sent_With_The_Keys_And_Kinds_That_Reports_Rely_On) {
    // Counters go out as int: 7.5 is cut to 7, and 1e20, which no int can hold, becomes the
    // greatest int. The duration stays a float.
    Facade().Record_Event_Application_Launch(
        {.Day_Counter = 1e20f, .Session_Counter = 7.5f, .Duration_Since_Last_Launch = 9, .Is_New_Day = true});
    EXPECT_EQ(Latest(), (Analytics_Properties{{"Day_Counter", std::numeric_limits<int>::max()},
                                              {"Session_Counter", 7},
                                              {"Duration_Since_Last_Launch", 9.0f},
                                              {"Is_New_Day", true}}));

    Facade().Record_Event_Pack_Introduction_Open({"name", "type", "section", "origin", "screen"}, false);
    EXPECT_EQ(Latest(), (Analytics_Properties{{"Pack_Name", "name"s},
                                              {"Pack_Type", "type"s},
                                              {"Pack_Section_Name", "section"s},
                                              {"Pack_Origin_Section_Name", "origin"s},
                                              {"Pack_Screen_Name", "screen"s},
                                              {"Pack_Is_Label_New_Active", false},
                                              {"Is_Button_Start_Available", true}}));

    // The same key has a different kind in each of these two events, a number in the refresh and a
    // text in the opening, and both must stay that way.
    Facade().Record_Event_Daily_Refresh({.Question_ID = 12});
    EXPECT_EQ(Latest().at("Question_ID"), Analytics_Value(12));
    Facade().Record_Event_Daily_Play_Open({.Question_ID = "12"});
    EXPECT_EQ(Latest().at("Question_ID"), Analytics_Value("12"s));
    Facade().Record_Event_Section_Refresh("Weekly Picks", {4, 2});
    EXPECT_EQ(Latest().at("List_Activity_ID"), Analytics_Value(std::vector{4, 2}));
    // With empty arguments the difference key is left out altogether, not sent as zero.
    Facade().Record_Event_Score_Finish_Close({}, {});
    EXPECT_FALSE(Latest().contains("Score_Feedback_ID_Difference_1"));
}

TEST_F(Master_Mixpanel_Test, A_User_Property_Is_Set_Twice_With_Its_Own_Kind) {
    // Start_Run has already registered super properties. Clearing them lets the last line compare
    // the two maps whole.
    client.super_properties.clear();
    // The kind belongs to the property, not to the value passed: a 2 is stored as a float for the
    // pack count and as an int for the notification count.
    Facade().Set_User_Pack_Play_Count_viaType(2, "Game");
    Facade().Set_User_Notifications_Permitted_Count(2);
    Facade().Set_User_Section_Sort("Home Life", 3);
    Facade().Set_User_MoreInfo("U_MI_Features", "NA");
    Facade().Set_User_AB("AB_Tabs", "Short");
    EXPECT_EQ(client.user_properties, (Analytics_Properties{{"U_Pack-Play_Game_uCount", 2.0f},
                                                            {"U_Notifications_Permitted_uCount", 2},
                                                            {"U_Section_Sort_Home Life", 3},
                                                            {"U_MI_Features", "NA"s},
                                                            {"AB_Tabs", "Short"s}}));
    EXPECT_EQ(client.super_properties, client.user_properties);
}

// A fresh start leaves the user properties empty, so the 30 entries all come from this one call,
// and each must be a float zero.
TEST_F(Master_Mixpanel_Test, A_New_User_Starts_With_Thirty_Counters_At_Zero) {
    Facade().Set_User_As_New_User();
    EXPECT_EQ(client.user_properties.size(), 30);
    EXPECT_THAT(client.user_properties, testing::Each(testing::Pair(testing::_, Analytics_Value(0.0f))));
}

TEST_F(Master_Mixpanel_Test, The_Migration_And_The_Developer_Reset_Remove_Only_Their_Listed_Keys) {
    // Registered directly on the client, to stand for a key left behind by an older version.
    client.Register("ab_test", true);
    Facade().Set_User_Rating_Score(4);
    Facade().Try_Migration_From_24();
    EXPECT_FALSE(client.super_properties.contains("ab_test"));
    EXPECT_EQ(client.user_properties.at("U_Rating_Score"), Analytics_Value(0.0f));

    Facade().Set_User_Section_Check_In("Positive");
    // Three keys with the same beginning show that the reset goes by exact names: "Score-Header"
    // and "Weekly Goal" disappear, "Score-Button" remains.
    Facade().Set_User_Section_Saw_Ever("Score-Header", true);
    Facade().Set_User_Section_Saw_Ever("Score-Button", true);
    Facade().Set_User_Section_Saw_Ever("Weekly Goal", true);
    Facade().Set_User_MoreInfo("U_MI_Relationship-Duration_Is_10+ years", true);
    Facade().Set_User_AB("AB_Finish_Flow", "Short");
    Facade().Set_User_Streak_Current(5);
    Facade().Dev_Force_Reset_User();
    // The whole map is compared, so the super properties registered at the start of the run must
    // be gone as well.
    EXPECT_EQ(client.super_properties,
              (Analytics_Properties{{"U_Section_Saw_Ever_Score-Button", true}, {"U_Streak_Current_uCount", 5.0f}}));
}

} // namespace
