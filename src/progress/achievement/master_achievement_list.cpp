/*
 * Builds one tile for each enabled achievement that has a save, and opens and closes the screen
 * that shows them. The tiles are made by Enable_Intiate alone; opening only records the event,
 * resets the blocker and shows the canvas. Both events take their counts afresh, so the closing
 * may report other numbers than the opening.
 */
#include "progress/achievement/master_achievement_list.h"

#include "analytics/master_mixpanel.h"
#include "frame/screens/master_canvas.h"
#include "play/score/specific_home_screen_score.h"
#include "progress/achievement/master_achievement.h"
#include "progress/achievement/specific_achievement_visual.h"
#include "stores/database_template.h"

namespace settee {
namespace {

constexpr std::string_view canvas = "Canvas_Achievement_List";

} // namespace

void Master_Achievement_List::Enable_Intiate() {
    // Emptied first, so that a second call replaces the tiles instead of doubling them.
    Transform_Achievement_Holder_.Clear();
    const auto* blueprint = Database_Template_->Get_Template("template_Achievement_Visual");
    for (const auto& definition : Database_Achievement_->Get_List_Info_IsEnabled()) {
        const auto save = Master_Achievement_->Get_Info_Achievement_Save_ViaID(definition->int_ID);
        if (!Is_Present(save)) {
            continue;
        }
        // Read before the new tile is added, so it is the tile's own position from 0. Definitions
        // without a save take no number: if the second of three has none, the third gets index 1.
        const int index = Transform_Achievement_Holder_.Get_Count();
        if (const auto tile = Transform_Achievement_Holder_.Instantiate<Specific_Achievement_Visual>(blueprint)) {
            tile->Enable_Initiate(save, "Achievement-List", index);
        }
    }
}

void Master_Achievement_List::Open_Canvas() {
    Master_Mixpanel_->Record_Event_Achievement_List_Open(Get_Counts());
    Master_Mixpanel_->Timer_Start_Event_Achievement_List_Close();
    Master_Canvas_->Reset_Blocker();
    Master_Canvas_->Canvas_Open_ViaName(canvas);
}

void Master_Achievement_List::Try_Close_Canvas() {
    Master_Canvas_->Canvas_Close_ViaName(canvas);
}

void Master_Achievement_List::Try_Canvas_Click(std::string_view command) {
    if (command == "Close" && !Master_Canvas_->Get_Is_Blocked()) {
        Master_Mixpanel_->Record_Event_Achievement_List_Close(Get_Counts());
        Try_Close_Canvas();
    }
}

analytics::Achievement_List Master_Achievement_List::Get_Counts() const {
    return {.Achievement_Visible_InScoreScreen_Count = Specific_Home_Screen_Score_->Get_Achievement_Visible_Counter(),
            .Achievement_Earned_uCount = Master_Achievement_->Get_Achievement_Earned_Count()};
}

} // namespace settee
