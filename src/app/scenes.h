// What stands in the app's two scenes.
#pragma once

namespace engine {
class World;
}

namespace app {

// Defines both scenes and starts the app in the loading scene.
void Launch(engine::World& world);

// Only the components that survive the change of scene. None of them does anything until the
// persistent loader, or a test, initiates it.
void Add_Persistent_Components(engine::World& world);

} // namespace app
