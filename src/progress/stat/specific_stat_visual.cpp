#include "progress/stat/specific_stat_visual.h"

namespace settee {

void Specific_Stat_Visual::Enable_Initiate(Shared<Info_Stat>) {}

void Specific_Stat_Visual::Update_Visual() {}

bool Specific_Stat_Visual::Get_Passed_Safety() const {
    return {};
}

} // namespace settee
