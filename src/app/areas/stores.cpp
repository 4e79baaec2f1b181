/*
 * Adds the app's data stores as persistent components and gives the loader the list of those it is
 * to handle. The stores are created while that list is being built, so each is in the world before
 * the loader itself is constructed. Master_JSON and Database_Template are added ahead of the list
 * and Database_Profile after it, and none of these three is among the loader's pointers.
 */
#include "app/areas.h"

#include "engine/world.h"
#include "stores/database_ab.h"
#include "stores/database_ab_setup.h"
#include "stores/database_achievement.h"
#include "stores/database_activity.h"
#include "stores/database_browse.h"
#include "stores/database_card.h"
#include "stores/database_daily.h"
#include "stores/database_deviceexception.h"
#include "stores/database_gamerule.h"
#include "stores/database_gamesprite.h"
#include "stores/database_goal.h"
#include "stores/database_label.h"
#include "stores/database_language.h"
#include "stores/database_loc.h"
#include "stores/database_moreinfo.h"
#include "stores/database_moreinfo_options.h"
#include "stores/database_notification.h"
#include "stores/database_progression_p_sort.h"
#include "stores/database_quiz_card.h"
#include "stores/database_quiz_feedback.h"
#include "stores/database_refresh_calendar.h"
#include "stores/database_refresh_rate.h"
#include "stores/database_score.h"
#include "stores/database_score_card.h"
#include "stores/database_score_feedback.h"
#include "stores/database_section.h"
#include "stores/database_section_p_sort.h"
#include "stores/database_section_view.h"
#include "stores/database_stat.h"
#include "stores/database_template.h"
#include "stores/database_threshold.h"
#include "stores/master_database_loader.h"
#include "stores/master_json.h"
#include "stores/profile/database_profile.h"

namespace app {

using namespace settee;

void Add_Stores(engine::World& world) {
    world.Add_Persistent<Master_JSON>();
    world.Add_Persistent<Database_Template>();
    // Elements in braces are evaluated from left to right, so the stores join the world in the
    // order listed and the vector keeps it: Database_AB comes first, Database_Quiz_Feedback last.
    // The vector holds plain pointers to components that are already in the world, so a component
    // must keep its address while others are added. Each type listed must convert to Store. A new
    // store has to be entered here to be among the pointers; adding it to the world alone does not
    // do that.
    world.Add_Persistent<Master_Database_Loader>(std::vector<Store*>{
        &world.Add_Persistent<Database_AB>(),
        &world.Add_Persistent<Database_AB_Setup>(),
        &world.Add_Persistent<Database_Achievement>(),
        &world.Add_Persistent<Database_Activity>(),
        &world.Add_Persistent<Database_Browse>(),
        &world.Add_Persistent<Database_Card>(),
        &world.Add_Persistent<Database_DeviceException>(),
        &world.Add_Persistent<Database_GameRule>(),
        &world.Add_Persistent<Database_GameSprite>(),
        &world.Add_Persistent<Database_Goal>(),
        &world.Add_Persistent<Database_Label>(),
        &world.Add_Persistent<Database_Language>(),
        &world.Add_Persistent<Database_Loc_English>(),
        &world.Add_Persistent<Database_Loc_French>(),
        &world.Add_Persistent<Database_Loc_German>(),
        &world.Add_Persistent<Database_Loc_Italian>(),
        &world.Add_Persistent<Database_Loc_Polish>(),
        &world.Add_Persistent<Database_Loc_Portuguese>(),
        &world.Add_Persistent<Database_Loc_Spanish>(),
        &world.Add_Persistent<Database_MoreInfo>(),
        &world.Add_Persistent<Database_MoreInfo_Options>(),
        &world.Add_Persistent<Database_Notification>(),
        &world.Add_Persistent<Database_Progression_P_Sort>(),
        &world.Add_Persistent<Database_Refresh_Calendar>(),
        &world.Add_Persistent<Database_Refresh_Rate>(),
        &world.Add_Persistent<Database_Section>(),
        &world.Add_Persistent<Database_Section_P_Sort>(),
        &world.Add_Persistent<Database_Section_View>(),
        &world.Add_Persistent<Database_Daily>(),
        &world.Add_Persistent<Database_Threshold>(),
        &world.Add_Persistent<Database_Score>(),
        &world.Add_Persistent<Database_Score_Card>(),
        &world.Add_Persistent<Database_Score_Feedback>(),
        &world.Add_Persistent<Database_Stat>(),
        &world.Add_Persistent<Database_Quiz_Card>(),
        &world.Add_Persistent<Database_Quiz_Feedback>(),
    });
    // Stays out of the list above, so the loader gets no pointer to the profile from here.
    world.Add_Persistent<Database_Profile>();
}

} // namespace app
