/*
 * Checks what the panel's viewers show of the app's stores: records, view rules, notifications,
 * server settings, languages and the log. A test usually puts its own records into a store, opens
 * the panel, and reads rows back by their path of titles. The order matters, because some groups
 * keep the values they had when they were listed or first opened, so the data has to be in place
 * before that moment. The fixture's frozen clock allows exact times to be expected.
 */
#include "devpanel/panel_fixture.h"
#include "frame/toast/master_toast.h"
#include "frame/toast/specific_toast.h"
#include "stores/database_language.h"
#include "stores/database_section.h"
#include "stores/database_section_view.h"
#include "stores/database_threshold.h"

namespace settee {
namespace {

using testing::ElementsAre;

class Dev_Viewers : public Panel_Fixture {
protected:
    // Chooses the kind whose records Listed and Field then read, so it has to come before them.
    void Display(const std::string& label) const { panel.Tap({"Records", "Kinds"}, "Display", label); }
    [[nodiscard]] std::vector<std::string> Listed() const { return panel.Captions({"Records", "Records of the kind"}); }
    [[nodiscard]] std::string Field(const std::string& title, const std::string& name) const {
        return panel.Value({"Records", "Records of the kind", title, name});
    }
};

TEST_F(Dev_Viewers, Every_kind_lists_its_records_and_copies_its_own_file) {
    Open();
    auto& kinds = panel.Row({"Records", "Kinds", ""});
    // The labels come from the buttons themselves, and each one must also appear in the copied
    // text after "databaseInfo". A kind may list nothing only if its copy holds no int_ID.
    for (int i = 0; i < 24; ++i) {
        const auto label = fake::Shown<std::string>(kinds, "buttons." + std::to_string(i) + ".caption");
        Display(label);
        panel.Send("Data_Copy");
        EXPECT_THAT(phone.device.clipboard, testing::HasSubstr("\"databaseInfo" + label));
        EXPECT_EQ(Listed().empty(), phone.device.clipboard.find("int_ID") == std::string::npos) << label;
    }
}

TEST_F(Dev_Viewers, A_record_shows_the_values_that_it_had_when_it_was_listed) {
    const auto threshold = Make<Info_Threshold>({5, "<b>1.5</b>", true, 0.25f});
    phone.Get<Database_Threshold>().Get_List_Info() = {threshold};
    phone.device.decimal_separator = ",";
    Open();
    Display("Threshold");
    // Displaying the same kind again must replace the rows: one record is still listed once.
    Display("Threshold");
    // Changing the record after the listing must not reach the row, which keeps 0.25, written with
    // the device's comma as "0,25". The name keeps its dot and its tags, since it is text and not
    // a number.
    threshold->flt_Value = 9;
    EXPECT_THAT(Listed(), ElementsAre("int_ID: 5"));
    EXPECT_EQ(Field("int_ID: 5", "flt_Value"), "0,25");
    EXPECT_EQ(Field("int_ID: 5", "str_Name"), "<b>1.5</b>");

    Profile().Get_List_MoreInfo_Save() = {Make<Info_MoreInfo_Save>({"A", 3, {"x"}, "y"}),
                                          Make<Info_MoreInfo_Save>({"B", 4})};
    Profile().Set_Refresh_Rate_Save_RateUs(nullptr);
    Display("Profile");
    // Each field is written after a space. The option list "x" is left out and only its space
    // remains, hence the two spaces between 3 and y; B has neither options nor a last text, so it
    // ends in two spaces.
    EXPECT_EQ(Field(Listed().at(0), "lstinfo_MoreInfo_Save"), " A 3  y \n\n B 4  ");
    EXPECT_EQ(Field(Listed().at(0), "info_RateUs_Later"), "null");
}

TEST_F(Dev_Viewers, A_copy_that_fails_says_so) {
    Open();
    // No kind has been displayed yet at the first copy; the second has a kind but a clipboard that
    // does not work.
    panel.Send("Data_Copy");
    Display("Goal");
    phone.device.clipboard_works = false;
    panel.Send("Data_Copy");

    std::vector<std::string> headers;
    for (const auto& toast : phone.Get<Master_Toast>().Get_Toasts()) {
        headers.push_back(fake::Shown<std::string>(*toast, "header.text"));
    }
    EXPECT_THAT(headers, ElementsAre("failed", "COPIED", "copy"));
}

TEST_F(Dev_Viewers, A_view_rule_explains_each_test_as_it_stood_at_the_first_opening) {
    const auto section = phone.Get<Database_Section>().Get_List_Info().front();
    const std::string name = section->str_Mixpanel_Name;
    phone.Get<Database_Section_View>().Get_List_Info() = {
        Make<Info_Section_View>({.int_ID = 1,
                                 .int_Section_ID = section->int_ID,
                                 .bln_Is_Enabled = true,
                                 .bln_C_Is_Days_Logged = true,
                                 .flt_C_Days_Logged_Min = 2,
                                 .lststr_B_Section_Mixpanel_Name = {"<i>Other", "", name}}),
        Make<Info_Section_View>({.int_ID = 2, .int_Section_ID = -5})};
    Open();
    // What this command changes must not show after the reopening, because the rows keep the state
    // of the first opening.
    panel.Send("RateUs_DayCounter_Add");
    Reopen();

    const std::string group = "Section views";
    const std::string rules = "Rules and verdicts";
    EXPECT_THAT(panel.Captions({group, rules}), ElementsAre(name, "NA"));
    EXPECT_EQ(panel.Value({group, rules, name}), "False");
    // One day logged against a minimum of two fits the verdict False above.
    EXPECT_EQ(panel.Value({group, rules, name, "Days_Logged", "Current"}), "1");
    EXPECT_EQ(panel.Value({group, rules, name, "Days_Logged", "Min"}), "2");
    EXPECT_EQ(panel.Value({group, rules, name, "RateUs", "Current"}), "False");
    // The empty name is dropped, the tag is shown as plain text, and a comma follows each name but
    // the last.
    EXPECT_THAT(panel.Captions({group, rules, name, "Blocker"}), ElementsAre("<i>Other,", name));
    EXPECT_EQ(panel.Color({group, rules, name, "Blocker", name}), Color_Passed);
}

TEST_F(Dev_Viewers, A_test_notification_comes_after_the_thresholds_delay) {
    phone.Get<Database_Threshold>().Get_List_Info() = {
        Make<Info_Threshold>({1, "Duration_Specific_Notification_Dev", true, 5})};
    Open();
    panel.Tap({"Notifications", "Kinds", "Question of the Day"}, "Add", "+5 sec");
    // The lookup by id throws if nothing was scheduled, which also fails the test.
    EXPECT_EQ(phone.notifications.scheduled.at(9010).at, phone.clock.now + std::chrono::seconds(5));
}

TEST_F(Dev_Viewers, The_server_settings_show_the_tier_and_its_versions_last_first) {
    // The phone's own version is put into the tier's list, so the test does not depend on a
    // certain version number.
    const std::string version = phone.settings.Get_Text("version");
    phone.remote.reachable = true;
    phone.remote.documents[phone.settings.Get_Text("environment_production")] =
        R"({"global_Remote_Configuration_Version":"4","HIGH_App_Versions_ANDROID":{"databaseInfoRemote_Value":[)"
        R"({"lststr_Value":["1","","2"]},{"lststr_Value":[")" +
        version + R"("]}]}})";
    // The fixture has already started the app once without the server, so a second start is needed
    // to load the document.
    phone.Start();
    Open();
    EXPECT_EQ(panel.Color({"Server settings", "Version tier"}), Color_Passed);
    // Each list is turned round by itself while the lists keep their order: "1", "", "2" becomes
    // "2", "1" without the empty entry, and the second list follows.
    EXPECT_THAT(panel.Captions({"Server settings", "App versions of the tier"}), ElementsAre("2", "1", version));
}

TEST_F(Dev_Viewers, The_next_language_after_the_last_is_the_first) {
    Open();
    panel.Tap({"Language", "Languages"}, "Op", phone.Get<Database_Language>().Get_List_Info().back()->str_Name_English);
    panel.Send("Language_Next");
    EXPECT_EQ(panel.Value({"Language", "Current"}), "English");
    EXPECT_TRUE(fake::Shown<bool>(panel.Button({"Language", "Languages"}, "Op", "English"), "ticked"));
}

TEST_F(Dev_Viewers, A_log_entry_is_titled_by_its_first_fifteen_characters) {
    // Sixteen characters, of which the first fifteen take two bytes each in UTF-8. A cut after
    // fifteen bytes would split the eighth letter, so the title has to be counted in characters.
    panel.Master().Try_Add_Text_Log("ąąąąąęęęęęóóóóó!");
    Open();
    EXPECT_THAT(panel.Captions({"Logger", "Entries", "ąąąąąęęęęęóóóóó"}), ElementsAre("ąąąąąęęęęęóóóóó!"));
}

} // namespace
} // namespace settee
