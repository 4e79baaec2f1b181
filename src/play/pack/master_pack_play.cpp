#include "play/pack/master_pack_play.h"

namespace settee {

void Master_Pack_Play::Try_Pack_Play_ViaActivity(const Specific_Activity* /*item*/, bool /*is_direct*/) {}

} // namespace settee
