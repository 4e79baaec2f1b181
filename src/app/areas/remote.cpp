/*
 * Adds the build settings, online services, remote configurations and A/B component as persistent,
 * once for both scenes. Add_Persistent_Components calls this right after the stores are added.
 */
#include "app/areas.h"

#include "engine/world.h"
#include "remote/database_remoteconfiguration.h"
#include "remote/database_remoteconfiguration_ab.h"
#include "remote/master_ab.h"
#include "remote/master_online_services.h"
#include "remote/master_production_build_settings.h"

namespace app {

using namespace settee;

void Add_Remote(engine::World& world) {
    world.Add_Persistent<Master_Production_Build_Settings>();
    world.Add_Persistent<Master_Online_Services>();
    world.Add_Persistent<Database_RemoteConfiguration>();
    world.Add_Persistent<Database_RemoteConfiguration_AB>();
    // Added after both configuration stores, so they already stand in the world.
    world.Add_Persistent<Master_AB>();
}

} // namespace app
