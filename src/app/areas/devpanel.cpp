/*
 * Creates the developer panel's component and gives it a canvas; Build_Main_Scene alone calls
 * this.
 */
#include "app/areas.h"

#include "devpanel/master_dev.h"
#include "engine/world.h"
#include "frame/screens/master_canvas.h"

namespace app {

void Add_Developer_Panel(engine::World& world, settee::Master_Canvas& screens) {
    screens.Add_Canvas("Canvas_Dev", world.Add<settee::Master_Dev>());
}

} // namespace app
