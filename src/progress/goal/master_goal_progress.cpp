#include "progress/goal/master_goal_progress.h"

namespace settee {

void Master_Goal_Progress::Open_Canvas(Shared<Info_Activity>) {}

float Master_Goal_Progress::Get_Fill_Current() const {
    return {};
}

} // namespace settee
