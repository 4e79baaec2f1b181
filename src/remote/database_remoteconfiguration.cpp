/*
 * Picks an environment, fetches its document and applies it in a fixed order. Enable_Initiate
 * starts the wait that sets the environment id, and Try_Update_RemoteSettings_Variables does
 * nothing until that id is there. ApplyRemoteConfig then finds the tier whose version list holds
 * the running version, and the later steps read that tier and the configuration version from the
 * members. Without a tier the switches keep their values and no content is overridden.
 */
#include "remote/database_remoteconfiguration.h"

#include "analytics/master_mixpanel.h"
#include "engine/text.h"
#include "frame/startup/master_persistent_scene_loading.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/remote_service.h"
#include "platform/settings.h"
#include "records/info_remote_value.h"
#include "records/json.h"
#include "remote/content_overrides.h"
#include "remote/master_online_services.h"
#include "remote/master_production_build_settings.h"
#include "remote/remote_document.h"
#include "stores/database_deviceexception.h"
#include "stores/master_database_loader.h"
#include "stores/profile/database_profile.h"

#include <algorithm>

namespace settee {
namespace {

// The first that lists the running version is its tier.
constexpr std::string_view tiers[] = {"high", "live", "sec"};

// Compares whole texts, so 1.2 does not match 1.2.0; one hit in one record is enough.
bool Holds(const List<Info_Remote_Value>& list, const std::string& version) {
    return std::ranges::any_of(list, [&](const auto& info) { return std::ranges::count(info->lststr_Value, version); });
}

} // namespace

void Database_RemoteConfiguration::Enable_Initiate() {
    Start_Step(Set_RemoteSettings());
}

engine::Step Database_RemoteConfiguration::Set_RemoteSettings() {
    co_await engine::Until([this] { return Master_Online_Services_->Get_Is_Initialized(); });
    // Asked after the wait, since start-up may have run out of time meanwhile; the id then stays
    // unset and no fetch is made.
    if (!Master_Persistent_Scene_Loading_->Get_Is_Finished_Loading_DueToMaxTime()) {
        const bool is_production = Master_Production_Build_Settings_->Get_Is_ProductionBuild();
        _environment_id =
            Get_Platform().settings.Get_Text(is_production ? "environment_production" : "environment_development");
    }
}

void Database_RemoteConfiguration::Try_Update_RemoteSettings_Variables() {
    if (_environment_id) {
        Get_Platform().remote.Fetch(*_environment_id, Master_Production_Build_Settings_->Get_User_ID(),
                                    Guarded([this](const auto& response) { ApplyRemoteConfig(response); }));
    }
}

bool Database_RemoteConfiguration::Get_Is_App_Update_Needed() const {
    // Before a configuration is applied the tier is empty too, and the first test keeps that from
    // looking like an unlisted version.
    return Get_Is_Remote_Configuration_Connected() && _bln_Global_Is_Force_Update_Allowed &&
           _str_App_Version_Environment.empty();
}

void Database_RemoteConfiguration::ApplyRemoteConfig(const platform::Remote_Response& response) {
    // An answer from elsewhere changes nothing and leaves the done flag as it was.
    if (response.origin != platform::Remote_Response::Origin::Remote) {
        return;
    }
    const Remote_Document document(response.document);
    // Without a version the tier lists are not read and nothing is applied.
    const std::string version = document.Get_Text("global_Remote_Configuration_Version");
    // A damaged version list counts as not connected. Read as empty, it could lock everyone out of the app.
    if (!version.empty() && Set_App_Version_Environment(document)) {
        // Stored before the content step, as Try_Override_Json_Files reads it back from the
        // member.
        _str_Global_Remote_Configuration_Version = version;
        Try_Override_Json_File_DeviceException(document);
        Read_Switches(document);
        Copy_Switches_To_Build_Settings();
        // Belongs to no tier, because it matters just when the running version is in none.
        _bln_Global_Is_Force_Update_Allowed = document.Get_Flag("global_Is_Force_Update_Allowed");
        Try_Override_Json_Files(document);
    }
    // Set for a rejected document too, so whoever waits on the flag can go on.
    _bln_IsDone_Synchronization = true;
}

bool Database_RemoteConfiguration::Set_App_Version_Environment(const Remote_Document& document) {
    const std::string app_version = Database_Profile_->Get_App_Version_viaBuild();
    std::string found_tier;
    Version_List found_versions;
    // Goes on through the lists even after a match, so that a damaged later one still rejects the
    // document. The results stay in locals until the end, which leaves the members as they were on
    // failure.
    for (const std::string_view tier : tiers) {
        // The tier is in capitals here, as in LIVE_App_Versions_ANDROID, but in lower case in the
        // switch keys, as in live_Is_RateUs_Allowed.
        const std::string key = engine::Upper(tier) + "_App_Versions_ANDROID";
        const auto list = From_Json<Info_Remote_Value>(document.Get_Json(key));
        if (!list) {
            Get_Platform().log.Write("Ignored the remote configuration: " + key + " is not a list of versions");
            return false;
        }
        // A version listed under both high and live gets high.
        if (found_tier.empty() && Holds(*list, app_version)) {
            found_tier = tier;
            // Keeps the grouping by record: one record with 1.0 and 1.1 and another with 2.0 give
            // two inner lists.
            std::ranges::transform(*list, std::back_inserter(found_versions), &Info_Remote_Value::lststr_Value);
        }
    }
    _str_App_Version_Environment = std::move(found_tier);
    _app_versions = std::move(found_versions);
    return true;
}

void Database_RemoteConfiguration::Try_Override_Json_File_DeviceException(const Remote_Document& document) {
    Database_DeviceException_->Try_File_Override_Json(document.Get_Json("global_Device_Exception"));
    Master_Mixpanel_->Try_Set_User_Exception();
}

void Database_RemoteConfiguration::Read_Switches(const Remote_Document& document) {
    const std::string& tier = _str_App_Version_Environment;
    if (tier.empty()) {
        return;
    }
    const auto is_allowed = [&](std::string_view feature) {
        return document.Get_Flag(engine::Format("{0}_Is_{1}_Allowed", {tier, feature}));
    };
    _bln_Current_Is_MoreInfo_Allowed = is_allowed("MoreInfo");
    _bln_Current_Is_Mixpanel_Allowed = is_allowed("Mixpanel");
    _bln_Current_Is_Notifications_Allowed = is_allowed("Notifications");
    _bln_Current_Is_RateUs_Allowed = is_allowed("RateUs");
    // Published documents carry this spelling.
    _bln_Current_Is_Survey_Allowed = is_allowed(tier == "sec" ? "Surveym" : "Survey");
    _bln_Current_Is_AB_Allowed = is_allowed("AB");
    _bln_Current_Is_Misc_Allowed = is_allowed("Misc");
}

void Database_RemoteConfiguration::Copy_Switches_To_Build_Settings() {
    // Runs without a tier as well; the build settings then receive what the members start with,
    // such as true for notifications and false for Mixpanel.
    auto& settings = *Master_Production_Build_Settings_;
    settings.Set_Is_Mixpanel_Allowed(_bln_Current_Is_Mixpanel_Allowed);
    settings.Set_Is_MoreInfo_Allowed(_bln_Current_Is_MoreInfo_Allowed);
    settings.Set_Is_Notifications_Allowed(_bln_Current_Is_Notifications_Allowed);
    settings.Set_Is_RateUs_Allowed(_bln_Current_Is_RateUs_Allowed);
    settings.Set_Is_Survey_Allowed(_bln_Current_Is_Survey_Allowed);
    settings.Set_Is_AB_Allowed(_bln_Current_Is_AB_Allowed);
    settings.Set_Is_Misc_Allowed(_bln_Current_Is_Misc_Allowed);
}

void Database_RemoteConfiguration::Try_Override_Json_Files(const Remote_Document& document) {
    const std::string& version = _str_Global_Remote_Configuration_Version;
    // A migration has just put the built-in content back, so even a known version is applied again.
    if (!_str_App_Version_Environment.empty() &&
        (Database_Profile_->Get_Migration_Occured() || Get_Is_Remote_Configuration_Needed_viaDB(version))) {
        Override_Content(*Master_Database_Loader_, document, _str_App_Version_Environment, /*including_ab=*/true);
        // Noted after the override, so the same version is skipped next time unless a migration
        // has occurred.
        Database_Profile_->Set_RemoteConfiguration_Last_Update_Version(version);
    }
}

bool Database_RemoteConfiguration::Get_Is_Remote_Configuration_Needed_viaDB(std::string_view version) const {
    // Tests for a difference, not for a newer version: going back from 12 to 11 also applies the
    // content.
    return Database_Profile_->Get_RemoteConfiguration_Last_Update_Version() != version;
}

} // namespace settee
