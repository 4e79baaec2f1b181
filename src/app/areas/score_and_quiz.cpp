/*
 * Adds the score check and the quiz to the main scene, each with its templates, a component
 * without a canvas and its screens. The score part also fills a place on the home screen, so it
 * depends on Add_Home having run on the same world. The quiz part has no such tie.
 */
#include "app/areas.h"

#include "engine/world.h"
#include "frame/screens/master_canvas.h"
#include "home/master_home_screen.h"
#include "play/quiz/master_quiz.h"
#include "play/quiz/master_quiz_finished.h"
#include "play/quiz/master_quiz_play.h"
#include "play/quiz/specific_activity_quiz.h"
#include "play/score/master_score.h"
#include "play/score/master_score_finished.h"
#include "play/score/master_score_introduction.h"
#include "play/score/master_score_play.h"
#include "play/score/specific_home_screen_score.h"
#include "play/score/specific_score_feedback.h"
#include "play/score/specific_score_result_history.h"
#include "play/score/specific_section_score_reminder.h"

namespace app {

using namespace settee;

void Add_Score_And_Quiz(engine::World& world, Master_Canvas& screens) {
    world.Define_Template<Specific_Score_Feedback>("template_Score_Feedback");
    world.Define_Template<Specific_Score_Result_History>("template_Score_Result_History_Specific");
    world.Define_Template<Specific_Section_Score_Reminder>("template_Section_Score_Reminder");
    world.Add<Master_Score>();
    // Kept as a reference because the tab is registered twice, with the screen manager and with
    // the home screen. Its canvas name is read from the tab and not written here.
    auto& tab = world.Add<Specific_Home_Screen_Score>();
    screens.Add_Canvas(tab.Get_Canvas_Name(), tab);
    // The result of Find is used at once, so Master_Home_Screen must already be in the world;
    // Build_Main_Scene calls Add_Home earlier for that reason too.
    world.Find<Master_Home_Screen>()->Set_Tab(Home_Tab::Score, tab);
    screens.Add_Canvas("Canvas_Score_Introduction", world.Add<Master_Score_Introduction>());
    screens.Add_Canvas("Canvas_Score_Play", world.Add<Master_Score_Play>());
    screens.Add_Canvas("Canvas_Score_Finished", world.Add<Master_Score_Finished>());

    world.Define_Template<Specific_Activity_Quiz>("template_Activity_Quiz", "ActivityTile");
    world.Add<Master_Quiz>();
    screens.Add_Canvas("Canvas_Quiz_Play", world.Add<Master_Quiz_Play>());
    screens.Add_Canvas("Canvas_Quiz_Finished", world.Add<Master_Quiz_Finished>());
}

} // namespace app
