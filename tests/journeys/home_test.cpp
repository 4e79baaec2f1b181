#include "devpanel/master_dev.h"
#include "home/master_home_screen.h"
#include "journeys/journey.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Home_Journey : public Journey {
protected:
    void SetUp() override { phone.Skip_Welcome(); }

    void Scroll(double to) {
        driver->Scroll(to);
        Wait(0.2);
    }
};

class Home_Layout : public Home_Journey, public testing::WithParamInterface<bool> {};

TEST_P(Home_Layout, Every_tab_and_every_section_fits) {
    if (GetParam()) {
        Use_Small_German_Phone();
    }
    Start();
    phone.Get<settee::Master_Dev>().Get_Switches()._bln_Game_ShowAllActivity = true;
    phone.Get<settee::Master_Home_Screen>().Enable_Initiate();
    for (const int tab : {0, 3, 1}) {
        Tap("Open_Canvas", {}, tab);
        for (const double to : {0.25, 1.0}) {
            Scroll(to);
        }
    }
    Tap("Open_Section_Activity");
    Tap("Close");
    Tap("Open_Section_Activity", {}, 5);
}

INSTANTIATE_TEST_SUITE_P(Small_German_Phone, Home_Layout, testing::Bool());

} // namespace
