/*
 * Waits for the online services, fetches the A/B document and keeps it, then lays the content of
 * one participation over the stores. The participation is held in a member, because the answer
 * arrives after the call has returned. Later participations use the kept document and skip both
 * the wait and the fetch.
 */
#include "remote/database_remoteconfiguration_ab.h"

#include "frame/startup/master_persistent_scene_loading.h"
#include "platform/platform.h"
#include "platform/remote_service.h"
#include "platform/settings.h"
#include "records/info_ab.h"
#include "records/info_ab_participant.h"
#include "remote/content_overrides.h"
#include "remote/master_online_services.h"
#include "remote/master_production_build_settings.h"
#include "stores/database_ab.h"
#include "stores/master_database_loader.h"
#include "stores/profile/database_profile.h"

namespace settee {

void Database_RemoteConfiguration_AB::Try_Update_RemoteConfiguration_Specific(
    Shared<Info_AB_Participant> participation) {
    // Done at once when there is no participation or its test is not found; the order of the two
    // checks keeps a null participation from being read.
    _bln_IsDone_Synchronization =
        !Is_Present(participation) || !Is_Present(Database_AB_->Get_Info_ViaID(participation->int_ID));
    if (_bln_IsDone_Synchronization) {
        return;
    }
    Info_AB_Participant_ = std::move(participation);
    if (_cached) {
        Try_Apply_Variables_FromCache();
    } else {
        Start_Step(Set_RemoteSettings());
    }
}

engine::Step Database_RemoteConfiguration_AB::Set_RemoteSettings() {
    co_await engine::Until([this] { return Master_Online_Services_->Get_Is_Initialized(); });
    if (!Master_Persistent_Scene_Loading_->Get_Is_Finished_Loading_DueToMaxTime()) {
        Get_Platform().remote.Fetch(Get_Platform().settings.Get_Text("environment_ab"),
                                    Master_Production_Build_Settings_->Get_User_ID(),
                                    Guarded([this](const auto& response) { ApplyRemoteConfig(response); }));
    }
}

void Database_RemoteConfiguration_AB::ApplyRemoteConfig(const platform::Remote_Response& response) {
    if (response.origin == platform::Remote_Response::Origin::Remote) {
        _cached.emplace(response.document);
        Try_Apply_Variables_FromCache();
    }
}

void Database_RemoteConfiguration_AB::Try_Apply_Variables_FromCache() {
    const std::string version = _cached->Get_Text("AA_global_Remote_Configuration_Version");
    // Past the limit the couple already sees the app, and a variant must not change it under them.
    const bool is_in_time = !Master_Persistent_Scene_Loading_->Get_Is_Finished_Loading_DueToMaxTime();
    if (is_in_time && !version.empty() &&
        (Database_Profile_->Get_Migration_Occured() || Get_Is_Remote_Configuration_Needed_viaDB(version))) {
        // Test Color and group B give Color_B, and so keys such as Color_B_json_Card.
        const std::string leading = Info_AB_Participant_->str_AB_Name + "_" + Info_AB_Participant_->str_Group_Name;
        Override_Content(*Master_Database_Loader_, *_cached, leading, /*including_ab=*/false);
        // Comes before the save, so that the file holds the version and a later run can skip it.
        Info_AB_Participant_->str_RemoteConfiguration_Last_Update_Version = version;
        Database_Profile_->Try_Save_File();
    }
    // Set also when nothing was applied, be it too late, without a version or already up to date,
    // so the caller can move on.
    _bln_IsDone_Synchronization = true;
}

bool Database_RemoteConfiguration_AB::Get_Is_Remote_Configuration_Needed_viaDB(std::string_view version) const {
    // The version is noted per participation, so one test being up to date says nothing of
    // another.
    return Info_AB_Participant_->str_RemoteConfiguration_Last_Update_Version != version;
}

} // namespace settee
