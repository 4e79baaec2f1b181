#include "app/areas.h"

#include "engine/world.h"
#include "home/activity/master_activity.h"

namespace app {

void Add_Home(engine::World& world, settee::Master_Canvas& /*screens*/) {
    world.Add<settee::Master_Activity>();
}

} // namespace app
