#include "app/areas.h"

#include "engine/world.h"

namespace app {

void Add_Remote(engine::World& /*world*/) {}

} // namespace app
