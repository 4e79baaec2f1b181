/*
 * Checks the ways out of the app: the contact mail, the share sheet, the feedback form and the
 * sections that invite to them. Links, shares and the clipboard end up on the fake phone, where
 * the tests compare them with the recorded events. An event tells of an attempt, not of a success,
 * so the counts of events and of opened sheets can differ.
 */
#include "engage/engage_fixture.h"
#include "engage/outside/master_feedback.h"
#include "engage/outside/master_navigation_external.h"
#include "home/section/specific_section.h"
#include "remote/master_production_build_settings.h"
#include "support/widget_host.h"

namespace settee {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

using Outside = Engage_Fixture;

// The device id replaces {0} before the subject is encoded, so its plus sign becomes %2B. The
// body's line break, ampersand, equals sign and at sign are encoded too, which leaves the single
// plain ampersand that separates subject and body.
TEST_F(Outside, No_text_can_add_a_field_to_the_contact_mail) {
    phone.device.id = "id+1";
    phone.package.replaced["Files/File_Loc_English.txt"] = R"({"databaseInfoLoc":[
        {"str_Key":"ContactUs_Subject","str_Description":"Hi {0}?"},
        {"str_Key":"ContactUs_Body","str_Description":"é\n&bcc=x@y"}]})";
    Start_Welcomed();
    phone.Get<Master_Navigation_External>().Open_Email("Settings");
    EXPECT_THAT(phone.outside.links,
                ElementsAre("mailto:hello@example.org?subject=Hi%20id%2B1%3F&body=%C3%A9%0A%26bcc%3Dx%40y"));
}

TEST_F(Outside, One_share_sheet_opens_until_the_app_has_focus_again) {
    Start_Welcomed();
    auto& outside = phone.Get<Master_Navigation_External>();
    // Four calls are made and each is recorded, but two sheets open: one before the focus returns
    // and one for "Third?" after it.
    outside.Try_Share_Question("", "Pack");
    outside.Try_Share_Question("First?", "Pack");
    phone.world->Set_Focus(false);
    phone.Wait(1);
    outside.Try_Share_Question("Second?", "Pack");
    phone.world->Set_Focus(true);
    phone.Frame();
    outside.Try_Share_Question("Third?", "Pack");

    // Stops the test here on a wrong count, since the next line reads the second share.
    ASSERT_EQ(phone.outside.shares.size(), 2U);
    EXPECT_THAT(phone.outside.shares[1].text, testing::HasSubstr(" \n\nThird? \n\n"));
    EXPECT_EQ(phone.analytics.Named("External_Navigation").size(), 4U);
}

TEST_F(Outside, Feedback_is_sent_on_either_exit_and_measured_in_utf16_units) {
    Start_Welcomed();
    auto& feedback = phone.Get<Master_Feedback>();
    // Four "é" are four UTF-16 units and too short. The second text is just three characters, but
    // each heart takes two units, so 1 + 2 + 2 = 5 is enough. Counted in characters it would be
    // the shorter of the two.
    for (const auto& [text, command] : {std::pair{"éééé", "Close"}, {"a💛💛", "Feedback_Freeform_Submit"}}) {
        feedback.Open_Canvas("Settings");
        phone.Wait(0.5);
        fake::View(feedback, "message").Receive("text", std::string(text));
        phone.Send(command);
        // The field must be empty after both exits, or the next opening would start with the old
        // message.
        EXPECT_EQ(fake::Shown<std::string>(feedback, "message.text"), "");
    }
    EXPECT_THAT(Recorded("Feedback_Application", "Trigger"), ElementsAre("Close", "Submit"));
    EXPECT_THAT(Recorded("Feedback_Application", "Quality"), ElementsAre("Invalid", "Valid"));
    EXPECT_THAT(Recorded("Feedback_Application", "Description"), ElementsAre("éééé", "a💛💛"));
}

class Invitations : public Engage_Fixture {
protected:
    Invitations() { Start_Welcomed(); }

    // Builds a section of the given kind from its template, in a new host on each call. The kind
    // picks the template and is also written into the record, so the two agree. The host stays in
    // the world after the call, and the test can go on using the returned section.
    Specific_Section& Section(const std::string& kind) {
        auto& holder = phone.world->Add<fake::Widget_Host>().widgets;
        const auto section =
            holder.Instantiate<Specific_Section>(phone.world->Find_Template("template_Section_" + kind));
        section->Enable_Initiate(Make<Info_Section>({.int_ID = 9001,
                                                     .str_Mixpanel_Name = "Invitation",
                                                     .bln_Is_Enabled = true,
                                                     .str_Type_Section = kind,
                                                     .str_Type_Contains = "Features"}));
        return *section;
    }
};

TEST_F(Invitations, Each_leads_to_its_own_place_on_its_own_command) {
    for (const auto& [kind, command] : {std::pair{"RateUs", "Open_Store"},
                                        {"Share", "Share"},
                                        {"Social_IG", "Open_Social"},
                                        {"Social_TikTok", "Open_Social"},
                                        {"Survey", "Survey_Open"},
                                        {"Survey_Premium", "Survey_Open"},
                                        {"Feedback", "Feedback"},
                                        {"Update_MoreInfo", "Update_MoreInfo"}}) {
        auto& section = Section(kind);
        // An unknown command must do nothing; otherwise the exact lists below would hold extra
        // entries.
        section.Try_Canvas_Click("Something else");
        section.Try_Canvas_Click(command);
        phone.Wait(0.5);
    }
    // Six of the eight kinds lead out of the app. Sharing has no link, which leaves five links,
    // while feedback and the update open inside the app and have events of their own. Both social
    // kinds use the same command, so the kind decides the link.
    EXPECT_THAT(Recorded("External_Navigation", "External_Navigation_To"),
                ElementsAre("App-Store", "Share-App", "IG", "TikTok", "Survey", "Survey-Premium"));
    EXPECT_THAT(phone.outside.links, ElementsAre(EndsWith("/settee"), EndsWith("/photos"), EndsWith("/videos"),
                                                 EndsWith("/survey"), EndsWith("/survey-premium")));
    EXPECT_EQ(phone.device.clipboard, phone.device.id);
    EXPECT_EQ(phone.analytics.Named("Feedback_Open").size(), 1U);
    EXPECT_THAT(Recorded("Update-MoreInfo_Open", "MoreInfo_Name"), ElementsAre("Features"));
}

TEST_F(Invitations, Surveys_need_english_and_their_switch_and_the_rating_needs_its_own) {
    auto& switches = phone.Get<Master_Production_Build_Settings>();
    // Builds new sections on each call, so each result reflects the switches and the language of
    // that moment.
    const auto shown = [this] {
        return std::vector{Section("Survey").Is_Active(), Section("Survey_Premium").Is_Active(),
                           Section("RateUs").Is_Active()};
    };
    EXPECT_THAT(shown(), ElementsAre(true, true, true));
    switches.Set_Is_Survey_Allowed(false);
    EXPECT_THAT(shown(), ElementsAre(false, false, true));
    // Surveys are allowed again here, so it is the Polish language alone that hides them, while
    // the rating is hidden by its own switch.
    switches.Set_Is_Survey_Allowed(true);
    switches.Set_Is_RateUs_Allowed(false);
    Profile().Set_Language("Polish");
    EXPECT_THAT(shown(), ElementsAre(false, false, false));
}

} // namespace
} // namespace settee
