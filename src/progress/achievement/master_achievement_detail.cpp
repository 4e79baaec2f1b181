/*
 * Fills, opens and closes the pop-up for one achievement at a time. Opening stores the save with
 * its definition, draws both, takes a snapshot of the figures for analytics and only then opens
 * the canvas. Drawing reads the stored pair rather than arguments, so a language change can repeat
 * it. Closing reports the snapshot, not the save, which may have moved in between.
 */
#include "progress/achievement/master_achievement_detail.h"

#include "analytics/master_mixpanel.h"
#include "frame/screens/master_canvas.h"
#include "frame/texts/master_loc.h"
#include "progress/achievement/master_achievement.h"

namespace settee {
namespace {

constexpr std::string_view canvas = "Canvas_Achievement_Detail";

} // namespace

void Master_Achievement_Detail::Start() {
    Listen(Master_Loc_->On_Language_Changed(), [this] { Try_Update_Visual(); });
}

void Master_Achievement_Detail::Try_Open_Achievement_Detail(const Shared<Info_Achievement>& definition,
                                                            const Shared<Info_Achievement_Save>& save,
                                                            std::string_view from_screen, int index) {
    _achievement = {save, definition};
    // Without tiers there is no threshold to measure against, so nothing is drawn, recorded or
    // opened.
    if (_achievement.Get_Tier_Count() == 0) {
        return;
    }
    Try_Update_Visual();
    _opened = {.Achievement_Name = definition->str_Mixpanel_Name,
               .Achievement_Index_On_Screen = index,
               .Achievement_From_Screen = std::string(from_screen),
               .Achievement_Amount_Current = save->flt_Value_Current,
               .Achievement_Requirement_Amount_Current = Master_Achievement_->Get_Requirement_Amount_Next(save),
               .Achievement_Completed_Requirement_Count = save->int_Requirement_Completed};
    Master_Mixpanel_->Record_Event_Achievement_Detail_Open(_opened);
    Master_Mixpanel_->Timer_Start_Event_Achievement_Detail_Close();
    Master_Canvas_->Reset_Blocker();
    Master_Canvas_->Canvas_Open_ViaName(canvas);
}

void Master_Achievement_Detail::Try_Update_Visual() {
    // A language change can arrive before any achievement has been opened, while the stored pair
    // is still empty.
    if (_achievement.Get_Tier_Count() == 0) {
        return;
    }
    const auto& save = _achievement.save;
    const float next = Master_Achievement_->Get_Requirement_Amount_Next(save);
    const std::string next_text = Master_Achievement_->Try_Convert_Amount_To_String(save, next);

    _badge->Update_Visual(_achievement);
    _tmp_Description.Set_Text(Master_Loc_->Format(_achievement.info->str_Description_Detail_Loc, {next_text}));
    _tmp_Value_Current.Set_Text(Master_Achievement_->Get_Progress_Text(save));
    _tmp_Value_Heard.Set_Text(Master_Achievement_->Get_Progress_Heard(save));
    // A value of 15 against a threshold of 20 fills 0.75 of the bar. A threshold of 0 or less
    // counts as a full bar, which also avoids dividing by zero.
    Image_Fill_.Set_Fill(next > 0 ? save->flt_Value_Current / next : 1);
}

void Master_Achievement_Detail::Try_Canvas_Click(std::string_view command) {
    if (command == "Close" && !Master_Canvas_->Get_Is_Blocked()) {
        Master_Mixpanel_->Record_Event_Achievement_Detail_Close(_opened);
        Master_Canvas_->Reset_Blocker();
        Master_Canvas_->Canvas_Close_ViaName(canvas);
    }
}

void Master_Achievement_Detail::Dev_Open_Canvas() {
    const auto sample =
        Achievement_Binding::Of(Master_Achievement_->Dev_Get_Random_Info_Achievement_Save(), *Database_Achievement_);
    // A sample without a definition has nothing to draw, so the canvas opens with whatever it held
    // before.
    if (Is_Present(sample.info)) {
        Try_Open_Achievement_Detail(sample.info, sample.save, "Dev", 0);
    } else {
        Master_Canvas_->Canvas_Open_ViaName(canvas);
    }
}

} // namespace settee
