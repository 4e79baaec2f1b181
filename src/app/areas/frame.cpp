#include "app/areas.h"

#include "engine/world.h"

namespace app {

void Add_Frame_Services(engine::World& /*world*/) {}

void Add_Frame_Basics(engine::World& /*world*/, settee::Master_Canvas& /*screens*/) {}

void Add_Frame(engine::World& /*world*/, settee::Master_Canvas& /*screens*/) {}

} // namespace app
