#include "app/areas.h"

#include "devpanel/master_dev.h"
#include "engine/world.h"

namespace app {

void Add_Developer_Panel(engine::World& world, settee::Master_Canvas& /*screens*/) {
    world.Add<settee::Master_Dev>();
}

} // namespace app
