/*
 * Checks which language the app picks, where a text comes from when that language lacks it, and
 * what a switch of language redraws. Launch_Without_Set_Up opens a gap between the launch and
 * Enable_Initiate, in which a test can change the saved language or the list of languages before
 * the choice is made. The last test starts the phone fully and watches a text element on a hosted
 * screen.
 */
#include "frame/texts/master_loc.h"

#include "frame/texts/specific_loc.h"
#include "stores/database_language.h"
#include "stores/profile/database_profile.h"
#include "support/fake_phone.h"
#include "support/widget_host.h"

#include <gmock/gmock.h>

namespace {

using namespace settee;

class Texts : public testing::Test {
protected:
    [[nodiscard]] Master_Loc& Loc() const { return phone.Get<Master_Loc>(); }
    [[nodiscard]] std::string Saved_Language() const { return phone.Get<Database_Profile>().Get_Language(); }

    // Starts with set-up held back by a fetch that never answers.
    void Launch_Without_Set_Up() {
        phone.remote.reachable = true;
        phone.Launch();
    }
    // Gives the live record, so a change made through it reaches the app at once. The name has to
    // be in the list, because the result of the search is dereferenced unchecked.
    [[nodiscard]] Info_Language& Language(const std::string& name) const {
        return **std::ranges::find(phone.Get<Database_Language>().Get_List_Info(), name,
                                   &Info_Language::str_Name_English);
    }

    fake::Phone phone;
};

TEST_F(Texts, A_missing_text_falls_back_to_English_and_then_to_its_key_but_a_preview_does_not) {
    phone.device.system_language = "French";
    phone.package.replaced["Files/File_Loc_French.txt"] =
        R"({"databaseInfoLoc":[{"int_ID":1,"str_Key":"Common_Close","str_Description":"Fermer"}]})";
    Launch_Without_Set_Up();
    // Nothing is loaded before Enable_Initiate, so even a text that French has is answered with
    // its key.
    EXPECT_EQ(Loc().Get_Value("Common_Close"), "Common_Close");
    EXPECT_FALSE(Loc().Get_Exists_Value("Common_Close"));

    Loc().Enable_Initiate();
    EXPECT_EQ(Loc().Get_Value("Common_Close"), "Fermer");
    // The French file holds nothing but Common_Close, so this one comes from English.
    EXPECT_EQ(Loc().Get_Value("Common_Save"), "Save");
    EXPECT_EQ(Loc().Get_Value("Nowhere"), "Nowhere");
    // With a language named in the call there is no step to English: a gap, or an unknown
    // language, gives the key.
    EXPECT_EQ(Loc().Get_Value("Common_Save", "French"), "Common_Save");
    EXPECT_EQ(Loc().Get_Value("Common_Save", "Klingon"), "Common_Save");
}

TEST_F(Texts, The_language_is_the_saved_one_or_else_the_devices_or_else_English) {
    // Saved, device's, chosen; French is switched off.
    const std::array<std::string, 3> cases[] = {{"German", "Polish", "German"},
                                                {"French", "Polish", "Polish"},
                                                {"", "Finnish", "English"},
                                                {"", "French", "English"}};
    // A saved language that is switched off passes the choice on to the device's language. If that
    // one is not offered or is off as well, English is taken.
    for (const auto& [saved, system, chosen] : cases) {
        phone.device.system_language = system;
        Launch_Without_Set_Up();
        phone.Get<Database_Profile>().Set_Language(saved);
        Language("French").bln_Is_Enabled = false;
        Loc().Enable_Initiate();
        EXPECT_EQ(Saved_Language(), chosen);
        // The saved name alone would not show that the right texts were loaded, so the plain
        // lookup is compared with one that names the language.
        EXPECT_EQ(Loc().Get_Value("Common_Close"), Loc().Get_Value("Common_Close", chosen));
    }
}

TEST_F(Texts, A_switch_has_redrawn_when_it_returns_and_only_a_real_one_redraws) {
    struct Screen final : engine::Component {
        using Component::Component;
        Specific_Loc close{this, "close"};
    };
    phone.Start();
    auto& text = fake::Host<Screen>(*phone.world).close;
    text.Enable_Initiate("Common_Close");

    Loc().Try_Set_Language("Spanish");
    EXPECT_EQ(text.Get_Text(), "Cerrar");
    // A marker that a redraw would overwrite, so finding it later proves that nothing was redrawn.
    text.Dev_Set_Description("untouched");
    Loc().Try_Set_Language("Spanish");
    Loc().Try_Set_Language("Finnish");
    EXPECT_EQ(text.Get_Text(), "untouched");
    const auto events = phone.analytics.Named("Language_Save");
    // Choosing Spanish twice makes two events, the second marked as no change. Finnish is not
    // offered at this point and leaves no event.
    ASSERT_EQ(events.size(), 2U);
    EXPECT_FALSE(std::get<bool>(events[1].properties.at("Changed")));

    // Offered, but without a text file of its own.
    Language("Italian").str_Name_English = "Finnish";
    Loc().Try_Set_Language("Finnish");
    EXPECT_EQ(Saved_Language(), "Finnish");
    EXPECT_EQ(text.Get_Text(), "Close");
}

} // namespace
