/*
 * Exercises the records' `_wEvent` setters and the events behind them, with no store or world
 * involved. Each test subscribes to one event, drives setters or plain assignments, and compares
 * what the handlers collected with what should have been raised.
 */
#include "records/info_activity_save.h"
#include "records/info_profile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace settee;
using testing::ElementsAre;

TEST(Record, A_Setter_Stores_And_Then_Raises_Only_Its_Own_Event_And_Only_For_A_New_Value) {
    Info_Profile profile{.str_Language_Pref = "English"};
    std::vector<std::string> seen;
    // The handler pairs the value it is given with the field as it then stands, so "French/French"
    // shows that the field is written before the event is raised.
    const auto following = profile.On_str_Language_Pref_ValueChange().Subscribe(
        [&](const std::string& language) { seen.push_back(language + "/" + profile.str_Language_Pref); });

    profile.str_Language_Pref_wEvent("English");
    profile.str_App_Version_wEvent("1");
    profile.str_Language_Pref_wEvent("French");
    // Plain assignment bypasses the event, so "German" must not appear in `seen`.
    profile.str_Language_Pref = "German";

    EXPECT_THAT(seen, ElementsAre("French/French"));
    EXPECT_EQ(profile.str_App_Version, "1");
}

TEST(Record, A_List_Equals_Only_Itself) {
    Info_Activity_Save save{.lstint_Completed_Applicable_ID = {1}};
    int raised = 0;
    const auto following = save.On_lstint_Completed_Applicable_ID_ValueChange().Subscribe([&](auto&) { ++raised; });

    save.lstint_Completed_Applicable_ID_wEvent(save.lstint_Completed_Applicable_ID);
    EXPECT_EQ(raised, 0);
    // This list has the same contents but is a separate one, so it counts as new.
    save.lstint_Completed_Applicable_ID_wEvent({1});
    EXPECT_EQ(raised, 1);
}

TEST(Record, Subscribers_Stay_With_Their_Record_Through_Copy_And_Assignment) {
    Info_Activity_Save save{.int_ActivityID = 7};
    std::vector<int> seen;
    const auto following =
        save.On_int_Last_Known_Index_ValueChange().Subscribe([&](int index) { seen.push_back(index); });

    const auto copy = Make(save);
    copy->int_Last_Known_Index_wEvent(1);
    // Assignment takes the values, raises nothing and leaves the subscriber on `save`; the copy's
    // 1 never reached it.
    save = *copy;
    save.int_Last_Known_Index_wEvent(2);

    EXPECT_EQ(copy->int_ActivityID, 7);
    EXPECT_THAT(seen, ElementsAre(2));
}

TEST(Record, A_Handler_May_Let_Go_Of_The_Record) {
    auto profile = Make<Info_Profile>();
    const std::string language(100, 'x');
    std::string seen;
    auto& event = profile->On_str_Language_Pref_ValueChange();
    // The record dies while its event is still being raised, yet the second handler must get the
    // whole text, and both subscriptions end after the record.
    const auto first = event.Subscribe([&](auto&) { profile.reset(); });
    const auto second = event.Subscribe([&](const std::string& value) { seen = value; });

    profile->str_Language_Pref_wEvent(language);

    EXPECT_EQ(seen, language);
}

} // namespace
