/*
 * Registers both analytics components as persistent, so one pair serves the loading and the main
 * scene.
 */
#include "app/areas.h"

#include "analytics/master_fb.h"
#include "analytics/master_mixpanel.h"
#include "engine/world.h"

namespace app {

void Add_Analytics(engine::World& world) {
    world.Add_Persistent<settee::Master_Mixpanel>();
    world.Add_Persistent<settee::Master_FB>();
}

} // namespace app
