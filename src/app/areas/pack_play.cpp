/*
 * Registers what is needed to play a pack or a daily activity in the main scene. The card and
 * daily templates are defined first, then the screens for introduction, play, finish and daily
 * play are created and given their canvases.
 */
#include "app/areas.h"

#include "engine/world.h"
#include "frame/screens/master_canvas.h"
#include "play/card/specific_card.h"
#include "play/daily/master_daily_play.h"
#include "play/daily/specific_activity_daily.h"
#include "play/daily/specific_section_activity_daily.h"
#include "play/pack/master_pack_finished.h"
#include "play/pack/master_pack_introduction.h"
#include "play/pack/master_pack_play.h"

namespace app {

using namespace settee;

void Add_Pack_Play(engine::World& world, Master_Canvas& screens) {
    world.Define_Template<Specific_Card>("template_Card");
    world.Define_Template<Specific_Activity_Daily>("template_Activity_Daily");
    world.Define_Template<Specific_Section_Activity_Daily>("template_Section_Activity_Daily");

    // Each component is created as an argument, so it is in the world before its canvas is
    // registered.
    screens.Add_Canvas("Canvas_Pack_Introduction", world.Add<Master_Pack_Introduction>());
    screens.Add_Canvas("Canvas_Pack_Play", world.Add<Master_Pack_Play>());
    screens.Add_Canvas("Canvas_Pack_Finished", world.Add<Master_Pack_Finished>());
    screens.Add_Canvas("Canvas_Daily_Play", world.Add<Master_Daily_Play>());
}

} // namespace app
