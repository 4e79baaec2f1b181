#include "devpanel/master_dev.h"

#include "engine/world.h"
#include "frame/startup/master_persistent_scene_loading.h"

namespace settee {

void Master_Dev::Try_Load_Scene_Loading() {
    if (Master_Persistent_Scene_Loading_) {
        Get_World().Restart();
    }
}

} // namespace settee
