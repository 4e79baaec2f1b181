/*
 * Supplies timing, texts, toasts, colours and application-level components, split by how long and
 * where they are needed. The services are persistent and are added once, with the loading scene.
 * The basics are added in both scenes, and the rest joins the main scene. The last two steps take
 * a screen manager that must already exist, since canvases are registered with it as their
 * components are made.
 */
#include "app/areas.h"

#include "engine/world.h"
#include "frame/clock/master_timer.h"
#include "frame/flow/master_canvas_flow.h"
#include "frame/screens/master_canvas.h"
#include "frame/screens/master_color.h"
#include "frame/startup/master_app_update.h"
#include "frame/startup/master_application_quit.h"
#include "frame/startup/master_canvas_migration.h"
#include "frame/startup/master_ios_att.h"
#include "frame/startup/master_mobile_settings.h"
#include "frame/startup/master_persistent_scene_loading.h"
#include "frame/texts/master_language.h"
#include "frame/texts/master_loc.h"
#include "frame/texts/specific_language.h"
#include "frame/toast/master_save_notice.h"
#include "frame/toast/master_toast.h"
#include "frame/toast/specific_toast.h"
#include "frame/toolkit/graph_parts.h"
#include "frame/toolkit/master_inputfield_raise.h"
#include "frame/toolkit/specific_bullet_point.h"
#include "frame/toolkit/specific_individual_node_progression_bar.h"
#include "frame/toolkit/specific_scale_box.h"

namespace app {

using namespace settee;

// Takes no screen manager because none of these components is given a canvas.
void Add_Frame_Services(engine::World& world) {
    world.Add_Persistent<Master_Timer>();
    world.Add_Persistent<Master_Loc>();
    world.Add_Persistent<Master_Persistent_Scene_Loading>();
}

// Runs for both scenes, so the toast and app update canvases exist during loading too. A component
// listed here must not be listed in Add_Frame as well, or the main scene would add it twice.
void Add_Frame_Basics(engine::World& world, Master_Canvas& screens) {
    world.Add<Master_Color>();
    world.Add<Master_Mobile_Settings>();
    world.Define_Template<Specific_Toast>("template_Toast");
    screens.Add_Canvas("Canvas_Toast", world.Add<Master_Toast>());
    screens.Add_Canvas("Canvas_App_Update", world.Add<Master_App_Update>());
}

// Runs for the main scene, on the same world and screen manager that Add_Frame_Basics has just
// filled.
void Add_Frame(engine::World& world, Master_Canvas& screens) {
    world.Add<Master_Application_Quit>();
    world.Add<Master_Save_Notice>();
    world.Add<Master_Canvas_Flow>();
    world.Add<Master_Inputfield_Raise>();
    world.Add<Master_Ios_ATT>();
    world.Define_Template<Specific_Bullet_Point>("template_BulletPoint", "BulletPoint");
    world.Define_Template<Specific_Graph_UI_Dot>("template_Graph_UI_Dot");
    world.Define_Template<Specific_Individual_Node_Progression_Bar>("template_Individual_Node_Progression_Bar",
                                                                    "ProgressNode");
    world.Define_Template<Specific_Scale_Box_Individual>("template_Scale_Box_Individual");
    world.Define_Template<Specific_Language>("template_Language");
    screens.Add_Canvas("Canvas_Language", world.Add<Master_Language>());
    screens.Add_Canvas("Canvas_Migration_Popup", world.Add<Master_Canvas_Migration>());
}

} // namespace app
