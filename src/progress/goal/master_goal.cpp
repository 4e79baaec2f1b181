#include "progress/goal/master_goal.h"

namespace settee {

bool Master_Goal::Get_Is_Needed_Explanation() const {
    return {};
}

bool Master_Goal::Get_Has_Progression_Made() const {
    return {};
}

bool Master_Goal::Get_Is_Needed_Progress_Made_Finished() const {
    return {};
}

void Master_Goal::Try_Open_Goal_Explanation_ViaInfoActivity(Shared<Info_Activity>, std::string_view) {}

void Master_Goal::Try_Open_Goal_Progress_ViaInfoActivity(Shared<Info_Activity>) {}

} // namespace settee
