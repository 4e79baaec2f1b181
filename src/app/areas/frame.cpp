#include "app/areas.h"

#include "engine/world.h"
#include "frame/clock/master_timer.h"
#include "frame/startup/master_persistent_scene_loading.h"

namespace app {

void Add_Frame_Services(engine::World& world) {
    world.Add_Persistent<settee::Master_Timer>();
    world.Add_Persistent<settee::Master_Persistent_Scene_Loading>();
}

void Add_Frame_Basics(engine::World& /*world*/, settee::Master_Canvas& /*screens*/) {}

void Add_Frame(engine::World& /*world*/, settee::Master_Canvas& /*screens*/) {}

} // namespace app
