#include "app/areas.h"

#include "engine/world.h"
#include "progress/achievement/master_achievement.h"
#include "progress/achievement/master_achievement_earned.h"
#include "progress/achievement/master_achievement_list.h"
#include "progress/goal/master_goal.h"
#include "progress/goal/master_goal_progress.h"
#include "progress/streak/master_streak.h"
#include "progress/summary/master_progress_summary.h"

namespace app {

using namespace settee;

void Add_Progress(engine::World& world, Master_Canvas& /*screens*/) {
    world.Add<Master_Streak>();
    world.Add<Master_Achievement>();
    world.Add<Master_Achievement_Earned>();
    world.Add<Master_Achievement_List>();
    world.Add<Master_Goal>();
    world.Add<Master_Goal_Progress>();
    world.Add<Master_Progress_Summary>();
}

} // namespace app
