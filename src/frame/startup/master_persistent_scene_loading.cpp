/*
 * Sets up build settings, analytics and the content databases, then finishes at once when offline
 * or starts a sequence of waits when online. Update counts the waiting time beside that sequence,
 * and the launcher polls the total. The sequence and the launcher's time-out both end in
 * Enable_Processes_Post_RemoteConfiguration, where the finished flag lets only the first of them
 * through.
 */
#include "frame/startup/master_persistent_scene_loading.h"

#include "analytics/master_mixpanel.h"
#include "engage/notifications/master_notifications.h"
#include "engine/world.h"
#include "frame/texts/master_loc.h"
#include "platform/platform.h"
#include "platform/remote_service.h"
#include "remote/database_remoteconfiguration.h"
#include "remote/master_ab.h"
#include "remote/master_online_services.h"
#include "remote/master_production_build_settings.h"
#include "stores/master_database_loader.h"
#include "stores/profile/database_profile.h"

namespace settee {

void Master_Persistent_Scene_Loading::Enable_Initiate() {
    // Find answers with one live loader; any other instance fails this test and goes before it
    // starts a process twice.
    if (Get_World().Find<Master_Persistent_Scene_Loading>() == this) {
        Enable_Processes();
    } else {
        Destroy();
    }
}

void Master_Persistent_Scene_Loading::Enable_Processes() {
    // Both flags are set before the branch below, because the offline path turns them round again
    // within this same call.
    _bln_WaitTime_Active = true;
    _bln_Is_Finished_Loading = false;
    Master_Production_Build_Settings_->Enable_Initiate();
    Master_Mixpanel_->Enable_Initiate();
    Master_Database_Loader_->Enable_Initiate();
    if (Get_Platform().remote.Is_Reachable()) {
        Start_Step(Run_Online_Sequence());
    } else {
        Enable_Processes_Post_RemoteConfiguration();
    }
}

// Any of these waits may last for ever. The launcher then ends start-up at the limit, and this goes on behind it.
engine::Step Master_Persistent_Scene_Loading::Run_Online_Sequence() {
    co_await engine::Until([this] { return Master_Online_Services_->Get_Is_Initialized(); });
    Database_RemoteConfiguration_->Try_Update_RemoteSettings_Variables();
    co_await engine::Until([this] { return Database_RemoteConfiguration_->Get_IsDone_Synchronization(); });

    // When an update is needed the tests are skipped and the sequence runs straight to its end,
    // which the update screen waits for.
    if (!Database_RemoteConfiguration_->Get_Is_App_Update_Needed() &&
        Master_Production_Build_Settings_->Get_Is_AB_Allowed()) {
        co_await engine::Delay(_flt_Delay);
        Master_AB_->Try_Update_RemoteConfiguration_AsNew(false);
        co_await engine::Until([this] { return Master_AB_->Get_Is_Done_Loading_Existing_Participation(); });
        co_await engine::Delay(_flt_Delay);
        // Read after the waits, since Update may have set the exclusion in the meantime. A reply
        // that arrives after the limit then joins no new test.
        if (!Database_Profile_->Get_Is_AB_Excluded()) {
            Master_AB_->Try_Set_New_Participation();
            co_await engine::Until([this] { return Master_AB_->Get_Is_Done_Loading_New_Participation(); });
            co_await engine::Delay(_flt_Delay);
        }
    }
    // After a time-out this call returns at its first check and changes nothing.
    Enable_Processes_Post_RemoteConfiguration();
}

void Master_Persistent_Scene_Loading::Update(float frame_time) {
    // Counting stops when the start-up ends. A start that took 4 seconds keeps 4 in the counter,
    // below the limit of 10, and so never excludes the device.
    if (_bln_WaitTime_Active) {
        _flt_WaitTime_Current += frame_time;
        Try_Set_AB_Exclusion();
    }
}

// A device that cannot get its variant in time would blur the results of any test it joined.
void Master_Persistent_Scene_Loading::Try_Set_AB_Exclusion() {
    if (Get_Is_Finished_Loading_DueToMaxTime()) {
        Database_Profile_->Set_Is_AB_Excluded(true);
    }
}

void Master_Persistent_Scene_Loading::Enable_Processes_Post_RemoteConfiguration() {
    if (_bln_Is_Finished_Loading) {
        return;
    }
    // Stops Update from counting on and from excluding a device whose start-up has ended in time.
    _bln_WaitTime_Active = false;
    Master_Loc_->Enable_Initiate();
    Master_Notifications_->Enable_Initiate();
    // Set last, so that whoever polls the flag finds the texts and the notifications already set
    // up.
    _bln_Is_Finished_Loading = true;
}

} // namespace settee
