#include "frame/startup/master_persistent_scene_loading.h"

#include "analytics/master_mixpanel.h"
#include "engine/world.h"
#include "remote/master_production_build_settings.h"
#include "stores/master_database_loader.h"

namespace settee {

void Master_Persistent_Scene_Loading::Enable_Initiate() {
    if (Get_World().Find<Master_Persistent_Scene_Loading>() == this) {
        Enable_Processes();
    } else {
        Destroy();
    }
}

void Master_Persistent_Scene_Loading::Enable_Processes() {
    _bln_WaitTime_Active = true;
    _bln_Is_Finished_Loading = false;
    Master_Production_Build_Settings_->Enable_Initiate();
    Master_Mixpanel_->Enable_Initiate();
    Master_Database_Loader_->Enable_Initiate();
    Enable_Processes_Post_RemoteConfiguration();
}

void Master_Persistent_Scene_Loading::Enable_Processes_Post_RemoteConfiguration() {
    if (_bln_Is_Finished_Loading) {
        return;
    }
    _bln_WaitTime_Active = false;
    _bln_Is_Finished_Loading = true;
}

} // namespace settee
