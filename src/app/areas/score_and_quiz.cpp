#include "app/areas.h"

#include "engine/world.h"
#include "play/quiz/master_quiz.h"
#include "play/quiz/master_quiz_play.h"
#include "play/score/master_score.h"
#include "play/score/specific_home_screen_score.h"

namespace app {

using namespace settee;

void Add_Score_And_Quiz(engine::World& world, Master_Canvas& /*screens*/) {
    world.Add<Master_Score>();
    world.Add<Specific_Home_Screen_Score>();
    world.Add<Master_Quiz>();
    world.Add<Master_Quiz_Play>();
}

} // namespace app
