#include "app/areas.h"

#include "engine/world.h"
#include "frame/clock/master_timer.h"
#include "frame/screens/master_canvas.h"
#include "frame/screens/master_color.h"
#include "frame/startup/master_persistent_scene_loading.h"
#include "frame/texts/master_language.h"
#include "frame/texts/master_loc.h"
#include "frame/texts/specific_language.h"

namespace app {

using namespace settee;

void Add_Frame_Services(engine::World& world) {
    world.Add_Persistent<Master_Timer>();
    world.Add_Persistent<Master_Loc>();
    world.Add_Persistent<Master_Persistent_Scene_Loading>();
}

void Add_Frame_Basics(engine::World& world, Master_Canvas& /*screens*/) {
    world.Add<Master_Color>();
}

void Add_Frame(engine::World& world, Master_Canvas& screens) {
    world.Define_Template<Specific_Language>("template_Language");
    screens.Add_Canvas("Canvas_Language", world.Add<Master_Language>());
}

} // namespace app
