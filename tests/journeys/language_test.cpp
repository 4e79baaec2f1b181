/*
 * Drives the language screen by taps and reads the stored language back from the profile, so that
 * a preview, which changes the texts drawn, is told apart from a saved switch.
 */
#include "frame/texts/master_language.h"
#include "journeys/journey.h"
#include "stores/profile/database_profile.h"

namespace {

using testing::Contains;

class Language_Journey : public Journey {
protected:
    void Open() {
        phone.Get<settee::Master_Language>().Open_Canvas();
        Wait(0.5);
    }
    [[nodiscard]] std::string Saved_Language() const { return phone.Get<settee::Database_Profile>().Get_Language(); }
};

TEST_F(Language_Journey, A_tap_previews_and_only_save_switches) {
    Start();
    Open();
    Tap("Selected", "Français");
    EXPECT_THAT(driver->Texts(), Contains("Langue"));
    Tap("Close");
    EXPECT_EQ(Saved_Language(), "English");

    Open();
    EXPECT_THAT(driver->Texts(), Contains("Language"));
    Tap("Selected", "Español");
    Tap("Save");
    EXPECT_NE(phone.Top_Screen(), "Canvas_Language");
    Open();
    EXPECT_THAT(driver->Targets(), Contains(testing::Field(&drive::Target::text, "Cerrar")));

    // The language is read after a second Start, so the choice must outlast the run that saved it.
    Start();
    EXPECT_EQ(Saved_Language(), "Spanish");
}

TEST_F(Language_Journey, During_the_input_block_a_row_takes_a_tap_and_save_does_not) {
    Use_Small_German_Phone();
    Start();
    phone.Get<settee::Master_Language>().Open_Canvas();
    // The first Save leaves German stored and the second stores Spanish with no new tap on a row,
    // which proves that the early tap was taken.
    driver->Tap("Selected", "Español");
    Tap("Save");
    EXPECT_EQ(Saved_Language(), "German");
    Tap("Save");
    EXPECT_EQ(Saved_Language(), "Spanish");
}

} // namespace
