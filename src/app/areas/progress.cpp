/*
 * Adds the streak, achievement, goal, stat and summary parts of the main scene. Each group with
 * templates defines them before it adds its components. Components that have a screen are also
 * registered with the screen manager, while Master_Achievement, Master_Goal and Master_Stat are
 * added to the world without a canvas.
 */
#include "app/areas.h"

#include "engine/world.h"
#include "frame/screens/master_canvas.h"
#include "progress/achievement/master_achievement.h"
#include "progress/achievement/master_achievement_detail.h"
#include "progress/achievement/master_achievement_earned.h"
#include "progress/achievement/master_achievement_list.h"
#include "progress/achievement/specific_achievement.h"
#include "progress/achievement/specific_achievement_earned.h"
#include "progress/achievement/specific_achievement_visual.h"
#include "progress/goal/master_goal.h"
#include "progress/goal/master_goal_explanation.h"
#include "progress/goal/master_goal_progress.h"
#include "progress/goal/specific_activity_goal.h"
#include "progress/goal/specific_section_activity_goal.h"
#include "progress/stat/master_stat.h"
#include "progress/stat/specific_stat_visual.h"
#include "progress/streak/master_streak.h"
#include "progress/summary/master_progress_summary.h"
#include "progress/summary/specific_progress_visual.h"

namespace app {

using namespace settee;

void Add_Progress(engine::World& world, Master_Canvas& screens) {
    screens.Add_Canvas("Canvas_Streak", world.Add<Master_Streak>());

    world.Define_Template<Specific_Achievement>("template_Achievement");
    world.Define_Template<Specific_Achievement_Earned>("template_Achievement_Earned");
    world.Define_Template<Specific_Achievement_Visual>("template_Achievement_Visual");
    // Gets no canvas, unlike the earned, list and detail components below, which are screens of
    // their own.
    world.Add<Master_Achievement>();
    screens.Add_Canvas("Canvas_Achievement_Earned", world.Add<Master_Achievement_Earned>());
    screens.Add_Canvas("Canvas_Achievement_List", world.Add<Master_Achievement_List>());
    screens.Add_Canvas("Canvas_Achievement_Detail", world.Add<Master_Achievement_Detail>());

    // The same class is defined under two template names, here and on the next statement, so the
    // class alone does not tell which template is meant. Code that picks a variant has to do so by
    // name, and a change to the class reaches both.
    world.Define_Template<Specific_Activity_Goal>("template_Activity_Goal");
    world.Define_Template<Specific_Activity_Goal>("template_Activity_Goal_AB_Weekly_Goal_Size");
    world.Define_Template<Specific_Section_Activity_Goal>("template_Section_Activity_Goal");
    // This variant also passes the name of the plain section template defined just before it. The
    // activity variant above passes no second name.
    world.Define_Template<Specific_Section_Activity_Goal>("template_Section_Activity_Goal_AB_Weekly_Goal_Size",
                                                          "template_Section_Activity_Goal");
    world.Add<Master_Goal>();
    screens.Add_Canvas("Canvas_Goal_Explanation", world.Add<Master_Goal_Explanation>());
    screens.Add_Canvas("Canvas_Goal_Progress", world.Add<Master_Goal_Progress>());

    world.Define_Template<Specific_Stat_Visual>("template_Stat_Visual");
    world.Add<Master_Stat>();

    world.Define_Template<Specific_Progress_Visual>("template_Progress_Visual");
    screens.Add_Canvas("Canvas_Progress_Summary", world.Add<Master_Progress_Summary>());
}

} // namespace app
