#include "app/areas.h"

#include "engine/world.h"

namespace app {

void Add_Notification_Services(engine::World& /*world*/) {}

void Add_Outside_Links(engine::World& /*world*/) {}

void Add_Engage(engine::World& /*world*/, settee::Master_Canvas& /*screens*/) {}

} // namespace app
