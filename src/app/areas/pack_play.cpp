#include "app/areas.h"

#include "engine/world.h"
#include "play/pack/master_pack_finished.h"
#include "play/pack/master_pack_introduction.h"
#include "play/pack/master_pack_play.h"

namespace app {

using namespace settee;

void Add_Pack_Play(engine::World& world, Master_Canvas& /*screens*/) {
    world.Add<Master_Pack_Introduction>();
    world.Add<Master_Pack_Play>();
    world.Add<Master_Pack_Finished>();
}

} // namespace app
