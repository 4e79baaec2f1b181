#include "progress/achievement/specific_achievement_visual.h"

namespace settee {

void Specific_Achievement_Visual::Enable_Initiate(Shared<Info_Achievement_Save>, std::string, int) {}

bool Specific_Achievement_Visual::Get_Has_Requirement_Completed() const {
    return {};
}

} // namespace settee
