/*
 * Checks what lies over or around the screens: toasts, the forced update, the migration pop-up and
 * the restart on a new day. The tests advance the phone's clock in measured steps, so the order
 * and length of the waits are part of what they check. Texts and the list of screens tell what is
 * showing, while the fakes tell what was opened or recorded.
 */
#include "frame/startup/master_canvas_migration.h"
#include "frame/texts/master_language.h"
#include "frame/toast/master_toast.h"
#include "frame/toast/specific_toast.h"
#include "journeys/journey.h"
#include "stores/profile/database_profile.h"

#include <QQuickWindow>

namespace {

using namespace settee;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Frame_Journey : public Journey, public testing::WithParamInterface<bool> {
protected:
    // The phone is shaped in the constructor because each test starts the app itself, one of them
    // only after preparing the remote document.
    Frame_Journey() {
        if (GetParam()) {
            Use_Small_German_Phone();
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Phones, Frame_Journey, testing::Bool(),
                         [](const auto& phone) { return phone.param ? "Small_German" : "Usual"; });

TEST_P(Frame_Journey, Toasts_stack_above_any_screen_and_end_one_by_one) {
    Start();
    auto& toasts = phone.Get<Master_Toast>();
    toasts.Try_Add_Toast("", "First");
    // First gets a lead of two seconds, so that there is a moment below when it has ended and the
    // other two have not.
    driver->Wait(2);
    toasts.Try_Add_Toast("", "Second, which is long enough to need more than one line on any phone");
    // Unlike the others, Third brings confetti and does not end with time: it is the one left
    // after the long wait, until it is closed.
    toasts.Try_Add_Toast("Header", "Third", true, true);
    EXPECT_EQ(toasts.Get_Toasts().back()->Get_Confetti().Get_Shapes().size(), 100U);
    phone.Get<Master_Language>().Open_Canvas();
    Wait(0.5);
    EXPECT_THAT(driver->Texts(), testing::IsSupersetOf({"First", "Header", "Third"}));
    Tap("Selected", "English");

    // By now at least 4.6 seconds have passed since First came, and 2.6 since the others.
    Wait(2.1);
    EXPECT_THAT(driver->Texts(), Not(Contains("First")));
    EXPECT_EQ(toasts.Get_Toasts().size(), 2U);
    Wait(10);
    ASSERT_EQ(toasts.Get_Toasts().size(), 1U);
    // The screen's own close button comes first.
    Tap("Close", "", 1);
    EXPECT_THAT(driver->Texts(), Not(Contains("Third")));
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Language");
}

TEST_P(Frame_Journey, A_forced_update_follows_the_splash_and_leads_only_to_the_store) {
    phone.remote.reachable = true;
    phone.remote.documents[phone.settings.Get_Text("environment_production")] =
        R"({"global_Remote_Configuration_Version":"1","global_Is_Force_Update_Allowed":true})";
    // The start is made by hand to stop the clock at 1.7 seconds, with the splash still on top.
    // The remaining 0.3 bring the update.
    driver.emplace(phone);
    Wait(1.7);
    EXPECT_EQ(phone.Top_Screen(), "Canvas_Splash_Screen");
    driver->Wait(0.3);
    Tap("App_Update");
    // The first tap must open nothing yet: only the second leads to the store.
    EXPECT_THAT(phone.outside.links, testing::IsEmpty());
    Tap("App_Update");
    EXPECT_THAT(phone.outside.links, ElementsAre(phone.settings.Get_Text("url_store")));
    driver->Wait(15);
    EXPECT_EQ(phone.Top_Screen(), "Canvas_App_Update");
}

TEST_P(Frame_Journey, The_migration_pop_up_records_its_opening_and_closing) {
    Start();
    phone.Get<Master_Canvas_Migration>().Dev_Force_Open_Canvas();
    Wait(0.5);
    Tap("Close");
    EXPECT_THAT(phone.Screens(), Not(Contains("Canvas_Migration_Popup")));
    EXPECT_EQ(phone.analytics.Named("Migration_Open").size(), 1U);
    EXPECT_EQ(phone.analytics.Named("Migration_Close").size(), 1U);
}

TEST_F(Journey, A_new_day_restarts_the_app_and_leaves_no_views_behind) {
    Start();
    phone.Get<Database_Profile>().Set_Has_Passed_Welcome(true);
    // Leaves the app, moves the clock to another day and comes back, then answers how many objects
    // live beneath the window once the main scene stands again.
    const auto objects_after_coming_back = [this](const std::string& time) {
        driver->Focus(false);
        phone.Set_Clock(time);
        driver->Focus(true);
        driver->Wait(0.1);
        EXPECT_EQ(phone.Top_Screen(), "Canvas_Splash_Screen");
        Wait(2);
        EXPECT_EQ(phone.world->Get_Scene_Name(), "Scene_Main");
        return driver->Get_Window().findChildren<QObject*>().size();
    };
    objects_after_coming_back("2025-03-06 09:00:00");
    objects_after_coming_back("2025-03-05 09:00:00");
    // The first two restarts let objects that are made once settle. The counts compared are both
    // from 6 March, since another day may show other sections, and two restarts lie between them,
    // so views left behind would add up.
    const auto settled = objects_after_coming_back("2025-03-06 09:00:00");
    objects_after_coming_back("2025-03-05 09:00:00");
    EXPECT_EQ(objects_after_coming_back("2025-03-06 09:00:00"), settled);
}

} // namespace
