#include "app/areas.h"

#include "engine/world.h"
#include "home/activity/master_activity.h"
#include "home/master_home_screen.h"
#include "home/section/master_section.h"
#include "home/section/master_sectionview.h"

namespace app {

void Add_Home(engine::World& world, settee::Master_Canvas& /*screens*/) {
    world.Add<settee::Master_Activity>();
    world.Add<settee::Master_Section>();
    world.Add<settee::Master_SectionView>();
    world.Add<settee::Master_Home_Screen>();
}

} // namespace app
