#include "app/areas.h"

#include "engine/world.h"

namespace app {

void Add_Stores(engine::World& /*world*/) {}

} // namespace app
