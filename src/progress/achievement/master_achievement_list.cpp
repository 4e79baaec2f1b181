#include "progress/achievement/master_achievement_list.h"

namespace settee {

void Master_Achievement_List::Enable_Intiate() {}

void Master_Achievement_List::Open_Canvas() {}

void Master_Achievement_List::Try_Close_Canvas() {}

} // namespace settee
