/*
 * Defines the two scenes as build functions and launches the loading scene. The loading scene adds
 * the persistent components, which the main scene then finds in place and does not add again. Both
 * scenes begin with a screen manager of their own and pass it on to the areas that register
 * canvases.
 */
#include "app/scenes.h"

#include "app/areas.h"
#include "engine/world.h"
#include "frame/screens/master_canvas.h"
#include "frame/startup/master_launch_scene_loading.h"
#include "frame/startup/master_launch_scene_main.h"
#include "frame/startup/master_splash_screen.h"

namespace app {
namespace {

using namespace settee;

// Creates the manager before everything that registers canvases with it. The returned reference is
// used for the rest of the build, so the component must not move as others are added.
Master_Canvas& Add_Screen_Manager(engine::World& world) {
    auto& screens = world.Add<Master_Canvas>();
    world.Set_Root_View(screens);
    Add_Frame_Basics(world, screens);
    Add_Outside_Links(world);
    return screens;
}

// In both scenes the launcher comes last, so that everything it calls has started.
void Build_Loading_Scene(engine::World& world) {
    Add_Persistent_Components(world);
    auto& screens = Add_Screen_Manager(world);
    screens.Add_Canvas("Canvas_Splash_Screen", world.Add<Master_Splash_Screen>());
    world.Add<Master_Launch_Scene_Loading>();
}

void Build_Main_Scene(engine::World& world) {
    auto& screens = Add_Screen_Manager(world);
    Add_Frame(world, screens);
    Add_Home(world, screens);
    // Add_Home has to stay ahead of Add_Score_And_Quiz, which looks up the home screen to set its
    // tab.
    Add_Pack_Play(world, screens);
    Add_Score_And_Quiz(world, screens);
    Add_Progress(world, screens);
    Add_Engage(world, screens);
    Add_Developer_Panel(world, screens);
    world.Add<Master_Launch_Scene_Main>();
}

} // namespace

void Launch(engine::World& world) {
    world.Define_Scene("Scene_Loading", Build_Loading_Scene);
    world.Define_Scene("Scene_Main", Build_Main_Scene);
    world.Launch("Scene_Loading");
}

// Needs no screen manager, so it can run on a world without a scene's screens.
void Add_Persistent_Components(engine::World& world) {
    Add_Stores(world);
    Add_Remote(world);
    Add_Analytics(world);
    Add_Frame_Services(world);
    Add_Notification_Services(world);
}

} // namespace app
