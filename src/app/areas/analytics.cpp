#include "app/areas.h"

#include "engine/world.h"

namespace app {

void Add_Analytics(engine::World& /*world*/) {}

} // namespace app
