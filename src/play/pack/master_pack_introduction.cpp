#include "play/pack/master_pack_introduction.h"

namespace settee {

bool Master_Pack_Introduction::Get_Is_Applicable(const Shared<Info_Activity>& activity) const {
    return activity != nullptr;
}

void Master_Pack_Introduction::Try_Game_Introduction_ViaSpecificActivity(const Specific_Activity* /*item*/) {}

} // namespace settee
