/*
 * Binds one tile to its save and definition, draws the badge and the tier reached, and opens the
 * detail pop-up on a click. The screen's name and the tile's index are only carried along for that
 * pop-up's analytics.
 */
#include "progress/achievement/specific_achievement_visual.h"

#include "frame/screens/master_canvas.h"
#include "progress/achievement/master_achievement.h"
#include "progress/achievement/master_achievement_detail.h"

namespace settee {

void Specific_Achievement_Visual::Enable_Initiate(Shared<Info_Achievement_Save> save, std::string from_screen,
                                                  int index) {
    _achievement = Achievement_Binding::Of(std::move(save), *Database_Achievement_);
    _str_Mixpanel_From_Screen = std::move(from_screen);
    _int_Mixpanel_Index_On_Screen = index;
    Set_Active(_achievement.Get_Passed_Safety_Check());
    if (Is_Active()) {
        // Follows the count of tiers and not the value, as the tile shows the last threshold
        // reached: from 6 to 9, between tiers at 5 and 10, it stays at 5.
        Listen(_achievement.save->On_int_Requirement_Completed_ValueChange(), [this] { Update_Visual(); });
        Update_Visual();
    }
}

void Specific_Achievement_Visual::Update_Visual() {
    const auto& save = _achievement.save;
    _badge->Update_Visual(_achievement);
    _tmp_Amount.Set_Text(Master_Achievement_->Try_Convert_Amount_To_String(
        save, Master_Achievement_->Get_Requirement_Amount_Latest_Complete(save)));
}

bool Specific_Achievement_Visual::Get_Has_Requirement_Completed() const {
    // False as well for a tile that has no save.
    return _achievement.save && _achievement.save->int_Requirement_Completed > 0;
}

void Specific_Achievement_Visual::Try_Canvas_Click(std::string_view command) {
    if (command == "Open_Detail" && !Master_Canvas_->Get_Is_Blocked()) {
        Master_Achievement_Detail_->Try_Open_Achievement_Detail(
            _achievement.info, _achievement.save, _str_Mixpanel_From_Screen, _int_Mixpanel_Index_On_Screen);
    }
}

} // namespace settee
