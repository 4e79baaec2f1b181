#include "play/pack/master_pack_finished.h"

namespace settee {

void Master_Pack_Finished::Try_Game_Finished_ViaActivity(const Specific_Activity* /*item*/, float /*seconds*/) {}

} // namespace settee
