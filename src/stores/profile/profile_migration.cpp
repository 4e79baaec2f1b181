#include "stores/profile/profile_migration.h"

#include "analytics/master_mixpanel.h"
#include "engine/text.h"
#include "frame/clock/master_timer.h"
#include "records/info_moreinfo.h"
#include "records/info_profile.h"
#include "stores/database_moreinfo.h"
#include "stores/master_database_loader.h"

#include <charconv>

namespace settee {
namespace {

constexpr std::string_view no_remote_version = "-1";

// The rungs of the ladder, oldest first. A profile takes the steps of its own rung and of all later ones.
enum class Rung { Version_24, Up_To_102_5, Up_To_102_14, Up_To_102_16, Up_To_102_20, Other };

Rung Rung_Of(std::string_view version) {
    for (int number = 24; number <= 31; ++number) {
        if (version == std::to_string(number)) {
            return number == 24 ? Rung::Version_24 : Rung::Up_To_102_5;
        }
    }
    constexpr std::array<std::pair<int, Rung>, 4> last_minor_of_rung{
        {{5, Rung::Up_To_102_5}, {14, Rung::Up_To_102_14}, {16, Rung::Up_To_102_16}, {20, Rung::Up_To_102_20}}};
    int minor = last_minor_of_rung.front().first;
    for (const auto& [last_minor, rung] : last_minor_of_rung) {
        for (; minor <= last_minor; ++minor) {
            if (version.find("102." + std::to_string(minor) + ".") != std::string_view::npos) {
                return rung;
            }
        }
    }
    return Rung::Other;
}

// The plain numbers of the oldest versions, and anything unreadable, count as the 102.4 series.
int Minor_Version(std::string_view version) {
    constexpr int unreadable = 4;
    if (version.find("102.") == std::string_view::npos) {
        return unreadable;
    }
    version.remove_prefix(version.find('.') + 1);
    const std::string_view digits = engine::Trim(version.substr(0, version.find('.')));
    const char* const end = digits.data() + digits.size();
    int minor = 0;
    const auto result = std::from_chars(digits.data(), end, minor);
    return result.ec == std::errc{} && result.ptr == end && minor >= 0 ? minor : unreadable;
}

int Get_App_Version_Jump(std::string_view from, std::string_view to) {
    return Minor_Version(to) - Minor_Version(from);
}

void Try_Migration_From_102_5_series_Time(Info_Profile& profile) {
    if (!Master_Timer::Get_Is_Real_Date(profile.str_Date_Installed)) {
        profile.str_Date_Installed = "2023-11-11 12:00:01 PM";
    }
}

// An answer used to hold a single option.
void Try_Migration_From_102_16_series(Info_Profile& profile) {
    for (const auto& answer : profile.lstinfo_MoreInfo_Save) {
        if (Is_Present(answer)) {
            answer->lststr_Option_Name = {answer->str_Option_Name};
        }
    }
}

} // namespace

Profile_Migration::Profile_Migration(const engine::Component* store)
    : Master_Database_Loader_(store), Master_Mixpanel_(store), Database_MoreInfo_(store) {}

void Profile_Migration::Run(Info_Profile& profile, std::string_view running_version) {
    _flags.bln_Migration_Occured = true;
    Master_Database_Loader_->Force_Reload_File_IncludingAB(true);
    // The reload drops all remote overrides, and the flag alone would not bring them back if this start is offline.
    Forget_Remote_Version(profile);
    Forget_AB_Remote_Versions(profile);
    Try_Migration_Specifics(profile, running_version);
}

void Profile_Migration::Try_Migration_Specifics(Info_Profile& profile, std::string_view running_version) {
    const std::string& old_version = profile.str_App_Version;
    Master_Mixpanel_->Record_Event_Migration_Occured(
        {old_version, std::string(running_version), Get_App_Version_Jump(old_version, running_version)});

    const Rung rung = Rung_Of(old_version);
    if (rung == Rung::Version_24) {
        Master_Mixpanel_->Try_Migration_From_24();
    }
    if (rung <= Rung::Up_To_102_5) {
        Try_Migration_From_102_5_series_MoreInfo(profile);
        Try_Migration_From_102_5_series_Time(profile);
    }
    if (rung <= Rung::Up_To_102_16) {
        Try_Migration_From_102_16_series(profile);
    }
    _flags.bln_Migration_From_102_14_series_Achievement = rung <= Rung::Up_To_102_14;
    _flags.bln_Migration_From_102_20_series_Achievement = rung <= Rung::Up_To_102_20;
    // A user whom a slow start kept out of A/B tests gets a new chance with every update.
    profile.bln_AB_Excluded = false;
}

// An answer used to know its question by id alone.
void Profile_Migration::Try_Migration_From_102_5_series_MoreInfo(Info_Profile& profile) const {
    for (const auto& answer : profile.lstinfo_MoreInfo_Save) {
        const auto question = Database_MoreInfo_->Get_Info_ViaID(answer->int_ID);
        answer->str_Question_Name = Is_Present(question) ? question->str_Question_Name : "NA";
    }
}

void Forget_Remote_Version(Info_Profile& profile) {
    profile.str_RemoteConfiguration_Last_Update_Version = no_remote_version;
}

void Forget_AB_Remote_Versions(Info_Profile& profile) {
    for (const auto& membership : profile.lstinfo_AB_Participant) {
        membership->str_RemoteConfiguration_Last_Update_Version = no_remote_version;
    }
}

} // namespace settee
