#include "app/areas.h"

#include "engine/world.h"

namespace app {

void Add_Developer_Panel(engine::World& /*world*/, settee::Master_Canvas& /*screens*/) {}

} // namespace app
