/*
 * Shows the splash, starts the loader behind it, and then runs two waiting steps side by side. One
 * activates the main scene, the other opens the update screen, and the remote configuration's
 * update flag decides which condition can come true. Both conditions are polled and also need the
 * splash to have ended.
 */
#include "frame/startup/master_launch_scene_loading.h"

#include "analytics/master_mixpanel.h"
#include "engine/world.h"
#include "frame/screens/master_canvas.h"
#include "frame/startup/master_app_update.h"
#include "frame/startup/master_persistent_scene_loading.h"
#include "frame/startup/master_splash_screen.h"
#include "remote/database_remoteconfiguration.h"

namespace settee {

void Master_Launch_Scene_Loading::Start() {
    Master_Canvas_->Enable_Initiate();
    Master_Canvas_->Canvas_Open_ViaName("Canvas_Splash_Screen");
    Master_Splash_Screen_->Enable_Initiate();
    // The splash is on the screen while the content loads.
    Get_World().After_Launch_Drawn([this] { Master_Persistent_Scene_Loading_->Enable_Initiate(); });
}

// Called by the splash when its second logo starts, so the scene loads while that logo plays.
void Master_Launch_Scene_Loading::Try_Load_Next_Screen() {
    Start_Step(Load_Main_Scene());
    Start_Step(Open_App_Update_Screen());
}

engine::Step Master_Launch_Scene_Loading::Load_Main_Scene() {
    // The scene loads at once but stays inactive until allow_activation is set, which hides the
    // loading time behind the splash.
    const auto load = Get_World().Load_Scene_Held("Scene_Main");
    co_await engine::Until([this] { return Get_Is_Ready_Load_Main_Scene(); });
    load->allow_activation = true;
}

bool Master_Launch_Scene_Loading::Get_Is_Ready_Load_Main_Scene() {
    // A needed update answers false here on each poll, so the main scene never activates while the
    // flag stands.
    if (!Master_Splash_Screen_->Get_IsDone_Loading() || Database_RemoteConfiguration_->Get_Is_App_Update_Needed()) {
        return false;
    }
    auto& loader = *Master_Persistent_Scene_Loading_;
    // With the configuration still pending after 10 seconds of waiting, this records the time-out
    // and ends the start-up. That call sets the finished flag at once, so the same poll returns
    // true and the event is recorded a single time.
    if (!loader.Get_Is_Finished_Loading() && loader.Get_Is_Finished_Loading_DueToMaxTime()) {
        Master_Mixpanel_->Record_Event_Loading_Timeout();
        loader.Enable_Processes_Post_RemoteConfiguration();
    }
    return loader.Get_Is_Finished_Loading();
}

engine::Step Master_Launch_Scene_Loading::Open_App_Update_Screen() {
    co_await engine::Until([this] { return Get_Is_Ready_App_Update_Screen(); });
    co_await engine::Delay(_flt_App_Update_Screen_Delay);
    Master_App_Update_->Open_Canvas();
}

bool Master_Launch_Scene_Loading::Get_Is_Ready_App_Update_Screen() const {
    return Master_Splash_Screen_->Get_IsDone_Loading() && Database_RemoteConfiguration_->Get_Is_App_Update_Needed() &&
           Database_RemoteConfiguration_->Get_IsDone_Synchronization() &&
           Master_Persistent_Scene_Loading_->Get_Is_Finished_Loading();
}

} // namespace settee
