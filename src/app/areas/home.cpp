#include "app/areas.h"

#include "engine/world.h"

namespace app {

void Add_Home(engine::World& /*world*/, settee::Master_Canvas& /*screens*/) {}

} // namespace app
