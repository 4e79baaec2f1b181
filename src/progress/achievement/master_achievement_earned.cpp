#include "progress/achievement/master_achievement_earned.h"

namespace settee {

void Master_Achievement_Earned::Enable_Initiate() {}

bool Master_Achievement_Earned::Get_Needed_Open_Canvas() const {
    return {};
}

void Master_Achievement_Earned::Open_Canvas(Shared<Info_Activity>) {}

} // namespace settee
