/*
 * Leads out of the app through the platform's outside interface and records each departure
 * beforehand. Record_Navigation forces the event out at once, so it comes before anything is
 * opened. Addresses are read from the platform settings by key, and the texts of mails and shares
 * come from Master_Loc. Sharing runs as a step that waits for the app to have focus, with one flag
 * per kind of share.
 */
#include "engage/outside/master_navigation_external.h"

#include "analytics/master_mixpanel.h"
#include "frame/texts/master_loc.h"
#include "platform/device.h"
#include "platform/outside.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "remote/master_production_build_settings.h"

namespace settee {
namespace {

// Keeps only what RFC 3986 leaves unreserved, so a text can add no field to the address it stands in.
std::string Percent_Encode(std::string_view text) {
    constexpr std::string_view unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        if (unreserved.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            // A plain char can be negative for bytes above 127 and would give a wild index, so it
            // is made unsigned first. '&' is 38, which gives the digits 2 and 6 and thus "%26"; an
            // "é" in UTF-8 becomes "%C3%A9", one escape per byte.
            const auto byte = static_cast<unsigned char>(character);
            encoded += {'%', digits[byte / 16U], digits[byte % 16U]};
        }
    }
    return encoded;
}

} // namespace

void Master_Navigation_External::Record_Navigation(std::string_view target, std::string_view from) {
    Master_Mixpanel_->Record_Event_External_Navigation(
        {.External_Navigation_To = std::string(target), .In_Game_From_Location = std::string(from)});
    Master_Mixpanel_->Force_Record();
}

void Master_Navigation_External::Open_Page(std::string_view target, const std::string& setting, std::string_view from,
                                           bool copy_id) {
    Record_Navigation(target, from);
    if (copy_id) {
        // Done before the page opens, so the id is ready to paste once the user is there.
        Get_Platform().device.Copy_To_Clipboard(Master_Production_Build_Settings_->Get_User_ID());
    }
    Get_Platform().outside.Open_Url(Get_Platform().settings.Get_Text(setting));
}

void Master_Navigation_External::Open_Email(std::string_view from) {
    Record_Navigation("Email", from);
    const auto subject =
        Master_Loc_->Format("ContactUs_Subject"_loc, {Master_Production_Build_Settings_->Get_User_ID()});
    const auto body = Master_Loc_->Get_Value("ContactUs_Body"_loc);
    Get_Platform().outside.Open_Url("mailto:" + Get_Platform().settings.Get_Text("contact_email") +
                                    "?subject=" + Percent_Encode(subject) + "&body=" + Percent_Encode(body));
}

void Master_Navigation_External::Open_Device_Settings(std::string_view from) {
    Record_Navigation("Device-Settings", from);
    Get_Platform().outside.Open_App_Settings();
}

void Master_Navigation_External::Try_Share_App_WithCode(std::string_view from) {
    Record_Navigation("Share-App", from);
    Start_Step(Share(&_bln_Is_In_Process_ShareApp, Master_Loc_->Get_Value("ShareApp_Subject"_loc),
                     Master_Loc_->Get_Value("ShareApp_Message_Leading"_loc) + " " +
                         Master_Loc_->Get_Value("ShareApp_Message_Trailing"_loc)));
}

void Master_Navigation_External::Try_Share_Question(std::string_view question, std::string_view from) {
    Record_Navigation("Share-Question", from);
    if (question.empty()) {
        return;
    }
    Start_Step(Share(&_bln_Is_In_Process_ShareQuestion, Master_Loc_->Get_Value("ShareQuestion_Subject"_loc),
                     Master_Loc_->Get_Value("ShareQuestion_Message_Leading"_loc) + " \n\n" + std::string(question) +
                         " \n\n" + Master_Loc_->Get_Value("ShareQuestion_Message_Trailing"_loc)));
}

// The strings are taken by value because a coroutine keeps its parameters in its frame, while the
// callers' temporaries are gone once it suspends. The flag is written again after the wait, so the
// pointer must refer to something that lasts, here a member.
engine::Step Master_Navigation_External::Share(bool* is_in_process, std::string subject, std::string text) {
    // The exchange sets the flag and returns its old value; a second call gets true and leaves
    // without clearing a flag that belongs to the first. App and question shares pass different
    // flags and do not block each other.
    if (std::exchange(*is_in_process, true)) {
        co_return;
    }
    Get_Platform().outside.Open_Share_Sheet({.title = text, .subject = subject, .text = text});
    co_await engine::Until([this] { return _bln_Has_Focus_App; });
    *is_in_process = false;
}

} // namespace settee
