/*
 * Opens the prompts, forms and invitations that surround the games, works them through the window,
 * and checks what they leave behind: scheduled notifications, opened links, recorded events and
 * the saved profile. The phone's fakes hold that evidence, so a test reads it from there or from a
 * database and not from the screen alone. The canvases are mostly opened directly on the class
 * that owns them, followed by a short wait before the first tap. The tests run on two phones, and
 * choose controls by command and index, since captions differ with the language.
 */
#include "devpanel/master_dev.h"
#include "engage/names/master_portfolio.h"
#include "engage/notifications/master_notifications_prompt.h"
#include "engage/notifications/master_notifications_visual.h"
#include "engage/outside/master_feedback.h"
#include "engage/questionnaire/master_update_moreinfo.h"
#include "engage/rating/master_rateus.h"
#include "home/master_home_screen.h"
#include "home/tabs/section_tabs.h"
#include "journeys/journey.h"
#include "stores/profile/database_profile.h"

namespace {

using namespace settee;
using testing::ElementsAre;

class Engage_Journey : public Journey, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // The phone's size and language are set before Start, so the app comes up with them.
        if (GetParam()) {
            Use_Small_German_Phone();
        }
        phone.Skip_Welcome();
        Start();
    }
};

TEST_P(Engage_Journey, A_reminder_chosen_in_the_settings_is_scheduled_when_the_app_is_left) {
    // The system refuses at first, so switching a reminder on ends at a sheet whose way onward is
    // the device's own settings.
    phone.notifications.grants_permission = false;
    phone.Get<Master_Notifications_Visual>().Open_Canvas();
    Wait(0.5);
    driver->Tap("Toggle", {}, 1);
    Tap("Toggle", {}, 1);
    ASSERT_EQ(phone.Top_Screen(), "Canvas_Notifications_Reminder");
    driver->Tap("DeviceSettings");
    EXPECT_EQ(phone.outside.app_settings_opened, 1);

    // This stands for a couple who allowed notifications in those settings. The sheet is still
    // open, and its switches must now work without it being opened again.
    phone.notifications.permitted = true;
    driver->Tap("Toggle", {}, 1);
    driver->Choose(2, 0);
    driver->Choose(1, 1);
    Tap("Toggle", {}, 0);
    driver->Tap("Toggle", {}, 0);
    driver->Tap("Save");
    // Losing the focus is how the app is left. The schedule is read only after it, so a reminder
    // that was saved but not scheduled on leaving fails here.
    driver->Focus(false);
    ASSERT_EQ(phone.notifications.scheduled.size(), 5U);
    // With five entries scheduled, 20 is the key of one notification and not a position.
    EXPECT_EQ(fake::Format_Time(phone.notifications.scheduled.at(20).at), "2025-03-12 01:00:00");
}

TEST_P(Engage_Journey, The_reminder_prompt_saves_only_with_a_switch_on) {
    phone.Get<Master_Notifications_Prompt>().Dev_Force_Open_Canvas();
    Wait(0.5);
    driver->Tap("Toggle");
    // The driver throws for a control it can't tap, which is how the test sees that Save is out of
    // reach while no switch is on.
    EXPECT_THROW(driver->Tap("Save"), std::runtime_error) << "the first tap only asks the system";
    Tap("Toggle");
    driver->Tap("Save");
    EXPECT_TRUE(phone.Get<Database_Profile>().Get_Notification_Permission(10)->bln_Is_Permitted);
}

TEST_P(Engage_Journey, The_rating_prompt_hands_over_to_the_store_and_closes_itself) {
    phone.Get<Master_RateUs>().Dev_Force_Open_Canvas();
    Wait(0.5);
    Tap("Rate");
    // Nothing here taps a close button: the prompt has three seconds to go away by itself once the
    // store has been asked.
    driver->Wait(3);
    EXPECT_EQ(phone.outside.reviews_launched, 1);
    EXPECT_NE(phone.Top_Screen(), "Canvas_RateUs_Prompt");
}

TEST_P(Engage_Journey, Names_an_answer_and_feedback_can_be_given_later) {
    phone.Get<Master_Portfolio>().Open_Canvas();
    Wait(0.5);
    // Index 1 is the second name field, so the first name, Maya, must come through the save
    // unchanged.
    driver->Type("Thomas", 1);
    driver->Tap("Save");
    EXPECT_THAT(phone.Get<Master_Portfolio>().Get_List_String(), ElementsAre("Maya", "Thomas"));
    driver->Wait(6);

    phone.Get<Master_Update_MoreInfo>().Open_Canvas_ViaQuestionName("GoalofApp");
    // The fourth switch is the option Conflicts. The comparison below is exact, so any other
    // option saved along with it fails the test.
    driver->Tap("Switch_Active", {}, 3);
    Wait(0.5);
    driver->Tap("Save");
    EXPECT_THAT(phone.Get<Database_Profile>().Get_MoreInfo_Save_viaQuestionName("GoalofApp")->lststr_Option_Name,
                ElementsAre("Conflicts"));
    driver->Wait(6);

    // Markup, a placeholder, quotes and an emoji are each something that formatting or escaping
    // could alter on the way, so the recorded text is compared whole.
    const std::string message = "More <i>games</i>, {0} \"please\" 🎲";
    phone.Get<Master_Feedback>().Open_Canvas("Settings");
    Wait(0.5);
    driver->Type(message);
    driver->Tap("Feedback_Freeform_Submit");
    EXPECT_EQ(std::get<std::string>(phone.analytics.Named("Feedback_Application").at(0).properties.at("Description")),
              message);
}

TEST_P(Engage_Journey, Feedback_takes_a_new_line_with_Enter_is_sent_with_Ctrl_and_Enter_and_left_with_Escape) {
    // Qt reports the Enter of the number pad as Key_Enter with KeypadModifier, unlike the main
    // Return key, so both have to be tried with Ctrl.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Return, Qt::ControlModifier},
                                                              {Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier},
                                                              {Qt::Key_Escape, Qt::NoModifier}};
    for (const auto& [key, modifiers] : keys) {
        phone.Get<Master_Feedback>().Open_Canvas("Settings");
        Wait(0.5);
        Write_Two_Lines("More", "games");
        ASSERT_EQ(phone.Top_Screen(), "Canvas_Feedback") << "a new line sent the message";
        Press(key, modifiers);
        EXPECT_EQ(phone.Top_Screen(), "Canvas_Home_ThisWeek");
        driver->Wait(6);
    }
    // Trigger and text are joined into one string, as in "Submit More\ngames", so a single
    // comparison covers the order, the way out and the line break. Escape records the text too,
    // under Close.
    std::vector<std::string> sent;
    for (const auto& event : phone.analytics.Named("Feedback_Application")) {
        sent.push_back(std::get<std::string>(event.properties.at("Trigger")) + " " +
                       std::get<std::string>(event.properties.at("Description")));
    }
    EXPECT_THAT(sent, ElementsAre("Submit More\ngames", "Submit More\ngames", "Close More\ngames"));
}

TEST_P(Engage_Journey, Invitations_on_the_home_tabs_take_their_taps) {
    phone.Get<Master_Dev>().Get_Switches()._bln_Game_ShowAllActivity = true;
    phone.Get<Master_Home_Screen>().Enable_Initiate();
    Wait(0.5);
    Tap("Open_Store");
    Tap("Survey_Open", {}, 1);
    EXPECT_THAT(phone.outside.links, ElementsAre(testing::EndsWith("/settee"), testing::EndsWith("/survey-premium")));
    Tap("Update_MoreInfo", {}, 1);
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Update_MoreInfo");
    Tap("Close");
    // The home tabs are closed first, so that Explore is not opened over the one that was showing.
    phone.Get<Master_Home_Screen>().Close_Canvas_All();
    phone.Get<Specific_Home_Screen_Explore>().Open_Canvas();
    Wait(0.5);
    Tap("Open_Social");
    Tap("Feedback");
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Feedback");
}

// Bool yields false and then true, which become the test names Reference and Small_German.
INSTANTIATE_TEST_SUITE_P(On, Engage_Journey, testing::Bool(),
                         [](const auto& test) { return test.param ? "Small_German" : "Reference"; });

} // namespace
