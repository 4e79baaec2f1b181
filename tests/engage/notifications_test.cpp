/*
 * Checks how reminders are scheduled, cleared, set up and offered. The permissions saved in the
 * profile link these parts: the settings screen and the prompt write them, and leaving the app
 * turns those that are on into pending notifications on the fake phone. A start removes what is
 * pending or displayed and reports the notification that opened the app. Replaced content has to
 * be in place before the start that reads it.
 */
#include "engage/engage_fixture.h"
#include "engage/notifications/master_notifications.h"
#include "engage/notifications/master_notifications_prompt.h"
#include "engage/notifications/master_notifications_visual.h"
#include "engage/rating/master_rateus.h"
#include "frame/clock/master_timer.h"
#include "frame/texts/master_loc.h"
#include "progress/goal/goal_meter.h"
#include "progress/goal/master_goal_progress.h"
#include "records/info_notification.h"

namespace settee {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Ids of two kinds in the built-in content. Copies of a reminder count up from its kind's id, so
// the daily ones take 10 to 14 and the weekly ones 20 to 24.
constexpr int daily = 10;
constexpr int weekly = 20;

class Reminders : public Engage_Fixture {
protected:
    // Saves a choice straight into the profile without going through the settings screen. Just the
    // weekly kind has a day; the days count from Monday as 0, so the default 2 is a Wednesday. The
    // hour is the hour of the day.
    void Choose(int kind, bool is_on, int hour = 20, int day = 2) {
        Profile().Add_Notification_Permission(
            Make<Info_Notification_Permission>({.int_ID = kind,
                                                .bln_Is_Permitted = is_on,
                                                .bln_Has_Preference_Day = kind == weekly,
                                                .int_Index_Preference_Day = day,
                                                .int_Index_Preference_Hour = hour}));
    }

    // Leaves the app for a moment, and answers "id time" of what is then pending.
    Texts Pending_After_Leaving_At(const std::string& time) {
        // The clock is set first because the times are worked out when the app loses focus.
        // Characters 5 to 15 of "2025-03-05 20:00:00" give "03-05 20:00", without year and
        // seconds.
        phone.Set_Clock(time);
        phone.world->Set_Focus(false);
        phone.world->Set_Focus(true);
        Texts pending;
        for (const auto& [id, notification] : phone.notifications.scheduled) {
            pending.push_back(std::to_string(id) + " " + fake::Format_Time(notification.at).substr(5, 11));
        }
        return pending;
    }

    void Allow_Notifications() {
        phone.notifications.permitted = true;
        Profile().Set_Has_Requested_Notifications_Permission(true);
    }
    [[nodiscard]] bool Is_On(int kind) const { return Profile().Get_Notification_Permission(kind)->bln_Is_Permitted; }
};

TEST_F(Reminders, Five_copies_run_ahead_and_go_when_their_kind_is_switched_off) {
    Start_Welcomed();
    Choose(weekly, true);
    // 5 March 2025 is a Wednesday and 20:00 is still ahead, so the first copy falls on the same
    // day. An hour later that time has passed and the row starts a week later.
    EXPECT_THAT(Pending_After_Leaving_At("2025-03-05 19:30:00"),
                ElementsAre("20 03-05 20:00", "21 03-12 20:00", "22 03-19 20:00", "23 03-26 20:00", "24 04-02 20:00"));
    EXPECT_EQ(Pending_After_Leaving_At("2025-03-05 20:30:00").at(0), "20 03-12 20:00");
    EXPECT_EQ(phone.notifications.scheduled.at(24).kind, weekly);

    Choose(weekly, false);
    Choose(daily, true, 9);
    // Five seconds past the hour is already too late for today. The list holds daily ids alone, so
    // the weekly copies were removed as well.
    EXPECT_THAT(Pending_After_Leaving_At("2025-03-05 09:00:05"),
                ElementsAre("10 03-06 09:00", "11 03-07 09:00", "12 03-08 09:00", "13 03-09 09:00", "14 03-10 09:00"));

    // The app's clock now runs an hour ahead of the phone's. Its 09:00 is 08:00 on the phone, and
    // the phone's time is what has to be scheduled.
    phone.Get<Master_Timer>().Dev_Set_Time_Offset(3600);
    EXPECT_EQ(Pending_After_Leaving_At("2025-03-05 07:00:00").at(0), "10 03-05 08:00");
}

TEST_F(Reminders, A_start_clears_them_all_and_reports_the_one_that_opened_the_app) {
    Start_Welcomed();
    Allow_Notifications();
    // A title is required but a text is not, and the delay must be above zero, so only the first
    // of these three is accepted.
    phone.Get<Master_Notifications>().Try_Add_Notification(9010, "Title", "", 5);
    phone.Get<Master_Notifications>().Try_Add_Notification(1, "", "No title", 5);
    phone.Get<Master_Notifications>().Try_Add_Notification(2, "Not ahead", "", 0);
    EXPECT_THAT(phone.notifications.scheduled, ElementsAre(testing::Key(9010)));
    phone.notifications.displayed = {daily};

    // Id 10 is the daily kind's own and is reported by its name, while 12 is reported as
    // "Unknown".
    for (const int id : {daily, daily + 2}) {
        phone.notifications.opening_id = id;
        phone.Start();
    }
    EXPECT_THAT(Recorded("Notifications_App-Open", "Name_Notification"), ElementsAre("Question of the Day", "Unknown"));
    EXPECT_THAT(phone.notifications.scheduled, IsEmpty());
    EXPECT_THAT(phone.notifications.displayed, IsEmpty());
}

TEST_F(Reminders, Every_day_and_hour_has_a_text) {
    Start_Welcomed();
    for (const auto& keys :
         {Master_Notifications::Get_List_Preference_Day_Loc(), Master_Notifications::Get_List_Preference_Hour_Loc()}) {
        for (const auto& key : keys) {
            EXPECT_TRUE(phone.Get<Master_Loc>().Get_Exists_Value(key)) << key;
        }
    }
}

TEST_F(Reminders, The_settings_keep_changes_only_on_save) {
    Start_Welcomed();
    Allow_Notifications();
    auto& screen = phone.Get<Master_Notifications_Visual>();
    // The first round changes the row and closes, the second makes the same changes and saves.
    // Finding the kind off and the hour at 18 again in the second round proves that closing
    // dropped them.
    for (const char* command : {"Close", "Save"}) {
        screen.Open_Canvas();
        phone.Wait(0.5);
        EXPECT_FALSE(Is_On(weekly));
        EXPECT_EQ(fake::Shown<int>(screen, "kinds.rows.items.1.hour.value"), 18);
        Click<Master_Notifications_Visual>("kinds.rows.items.1", "Toggle");
        fake::View(screen, "kinds.rows.items.1.hour").Receive("value", 0);
        phone.Send(command);
    }
    // Both events belong to the one save, one for each kind: the daily kind has no day and gives
    // "NA", and the weekly one has hour 0, which reads "12 AM".
    EXPECT_THAT(Recorded("Notification_Setup", "Preference_Day"), ElementsAre("NA", "Friday"));
    EXPECT_THAT(Recorded("Notification_Setup", "Preference_Hour"), ElementsAre("8 PM", "12 AM"));
    EXPECT_EQ(User_Property<int>("U_Notifications_Permitted_uCount"), 1);
    // A new start shows that the choice was written to the saved profile and not just held in
    // memory.
    phone.Start();
    EXPECT_TRUE(Is_On(weekly));
}

TEST_F(Reminders, Not_now_switches_off_what_was_listed_and_only_the_settings_reach_a_hidden_kind) {
    // Both kinds are on by default and differ in visibility, so whatever differs below comes from
    // that alone.
    const Info_Notification hidden{.int_ID = 30, .bln_Is_Enabled = true, .bln_Is_Permitted_Default = true};
    auto visible = hidden;
    visible.int_ID = 40;
    visible.bln_Is_Visible = true;
    Use_Content<Info_Notification>("Notification", {hidden, visible});
    Start_Welcomed();

    phone.Get<Master_Notifications_Prompt>().Dev_Force_Open_Canvas();
    phone.Wait(0.5);
    phone.Send("Notnow");
    EXPECT_FALSE(Is_On(40));
    // The prompt did not list the hidden kind, so it has no saved choice at all. Opening the
    // settings gives it one from its default, though its row stays inactive.
    EXPECT_FALSE(Profile().Get_Exists_Notification_Permission(30));

    phone.Get<Master_Notifications_Visual>().Open_Canvas();
    EXPECT_TRUE(Is_On(30));
    EXPECT_FALSE(fake::Shown<bool>(phone.Get<Master_Notifications_Visual>(), "kinds.rows.items.0.active"));
}

TEST_F(Reminders, The_offer_comes_once_after_enough_play_with_the_goal_reached_and_no_other_prompt) {
    Start_Welcomed();
    auto& prompt = phone.Get<Master_Notifications_Prompt>();
    auto& meter = dynamic_cast<Goal_Meter&>(fake::View(phone.Get<Master_Goal_Progress>(), "meter"));
    const auto finish = [this](int activity_id, std::vector<int> completions) {
        Profile().Try_Add_Activity_Save(Make<Info_Activity_Save>(
            {.int_ActivityID = activity_id, .lstint_Completed_Applicable_ID = std::move(completions)}));
    };
    meter.Fill(1, 1, 0);
    finish(101, {1});
    finish(102, {1});
    // One completion each of 101, 102 and 500 is not enough; the entry with a second completion of
    // 500 tips the condition.
    finish(500, {1});
    EXPECT_FALSE(prompt.Get_Passed_Condition());
    finish(500, {1, 2});
    EXPECT_TRUE(prompt.Get_Passed_Condition());

    meter.Fill(0, 0.9f, 0);
    EXPECT_FALSE(prompt.Get_Passed_Condition());
    meter.Fill(1, 1, 0);

    // Another open prompt holds the offer back. "Later" closes it, and the offer can then open.
    phone.Get<Master_RateUs>().Dev_Force_Open_Canvas();
    EXPECT_FALSE(prompt.Get_Passed_Condition());
    phone.Wait(0.5);
    phone.Send("Later");

    prompt.Try_Open_Canvas();
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Notifications_Prompt");
    EXPECT_FALSE(prompt.Get_Passed_Condition());

    // The flag is cleared so that the refusal must come from the kind that is already on. The flag
    // is expected to be set again afterwards, which ends the offer for good.
    Profile().Set_Has_Passed_Notifications_Prompt(false);
    Choose(daily, true);
    EXPECT_FALSE(prompt.Get_Passed_Condition());
    EXPECT_TRUE(Profile().Get_Has_Passed_Notifications_Prompt());
}

} // namespace
} // namespace settee
