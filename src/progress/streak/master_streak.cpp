#include "progress/streak/master_streak.h"

namespace settee {

void Master_Streak::Enable_Initiate() {}

void Master_Streak::Open_Canvas(std::string, bool) {}

bool Master_Streak::Get_Has_Made_Progress() const {
    return {};
}

float Master_Streak::Get_Streak_Current() const {
    return {};
}

float Master_Streak::Get_Streak_Longest() const {
    return {};
}

} // namespace settee
