/*
 * Fills in and opens the introduction of an activity, and starts its play from there.
 * Get_Is_Applicable tells whether an activity has this screen at all;
 * Try_Game_Introduction_ViaSpecificActivity keeps the activity in _activity, and the redraw on a
 * change of language, both buttons and the analytics events work from that copy. The first showing
 * is also marked in the save. Both ways out close the canvas, and Start then hands the activity to
 * the quiz or the pack controller.
 */
#include "play/pack/master_pack_introduction.h"

#include "analytics/master_mixpanel.h"
#include "frame/screens/master_canvas.h"
#include "frame/texts/master_loc.h"
#include "frame/toolkit/specific_bullet_point.h"
#include "home/activity/specific_activity.h"
#include "home/section/master_section.h"
#include "play/pack/master_pack_play.h"
#include "play/quiz/master_quiz_play.h"
#include "stores/database_gamerule.h"
#include "stores/database_gamesprite.h"
#include "stores/database_template.h"
#include "stores/profile/database_profile.h"

namespace settee {
namespace {

constexpr std::string_view canvas = "Canvas_Pack_Introduction";
constexpr std::string_view default_illustration = "Scene_talk";

} // namespace

void Master_Pack_Introduction::Start() {
    Listen(Master_Loc_->On_Language_Changed(), [this] {
        if (Is_Present(_activity.info)) {
            Update_Visual();
        }
    });
}

bool Master_Pack_Introduction::Get_Is_Applicable(const Shared<Info_Activity>& activity) const {
    if (!activity) {
        return false;
    }
    const std::string& type = activity->str_Type_Activity;
    if (engine::Same_Name(type, "Pack")) {
        const auto save = Database_Profile_->Get_Activity_Save_ViaID(activity->int_ID);
        // A pack with no save or at index 0 is treated as not yet begun, so one left on its first
        // card gets the introduction again; at index 3 it does not.
        return !save || save->int_Last_Known_Index <= 0;
    }
    return engine::Same_Name(type, "Exercise") || engine::Same_Name(type, "Quiz");
}

void Master_Pack_Introduction::Try_Game_Introduction_ViaSpecificActivity(const Specific_Activity* item) {
    if (!item || !item->Get_Info()) {
        return;
    }
    _activity = Played_Activity::From(item, *Master_Section_);
    Update_Visual();
    Try_Set_Has_Introduction();

    Master_Mixpanel_->Record_Event_Pack_Introduction_Open(_activity.pack, item->Get_Had_Label_New());
    Master_Mixpanel_->Force_Record();
    // Two timers start because the screen can end in two ways. Only one of the two events will be
    // recorded, and Close_Canvas stops both timers.
    Master_Mixpanel_->Timer_Start_Event_Pack_Introduction_Close();
    Master_Mixpanel_->Timer_Start_Event_Pack_Introduction_Start();
    Master_Canvas_->Reset_Blocker();
    Master_Canvas_->Canvas_Open_ViaName(canvas);
}

void Master_Pack_Introduction::Update_Visual() {
    const Info_Activity& info = *_activity.info;
    const auto show = [this](engine::Text& text, bool is_shown, std::string_view key) {
        text.Set_Active(is_shown);
        text.Set_Text(Master_Loc_->Get_Value(key));
    };
    show(_tmp_Name, true, info.str_Name_Loc);
    show(_tmp_Description, true, info.str_Intro_Description_Loc);
    show(_tmp_Timer, info.bln_Intro_Has_Timer_Icon, info.str_Intro_Timer_Loc);
    show(_tmp_Tailing_Description, info.bln_Intro_Has_Tailing_Description, info.str_Intro_Tailing_Description_Loc);

    // The how-to-play points come from the game rule, which can be missing, unlike the other two
    // groups, which belong to the activity. A missing rule switches the group off, and the empty
    // list keeps null from being dereferenced.
    const auto rule = Database_GameRule_->Get_Info_ViaName(info.str_GameRule_Name);
    Generate_Bullets(_obj_HTP, rule && rule->bln_Is_Enabled && rule->bln_Is_HowToPlay_On,
                     rule ? rule->lststr_HTP_BulletPoint_Description_Loc : std::vector<std::string>{});
    Generate_Bullets(_obj_WYN, info.bln_Is_Enabled && info.bln_Intro_Is_WhatYouNeed_On,
                     info.lststr_Intro_WYN_BulletPoint_Description_Loc);
    Generate_Bullets(_obj_HIW, info.bln_Is_Enabled && info.bln_Intro_Is_HIW_On,
                     info.lststr_Intro_HIW_BulletPoint_Description_Loc);

    _colors.Update_Visual(info);
    // Without a name the background is hidden, while the illustration falls back to the default.
    Image_Panel_Background_.Set_Active(!info.str_Background_Sprite_Name.empty());
    Image_Panel_Background_.Set_Sprite(Database_GameSprite_->Get_Sprite_ViaName(info.str_Background_Sprite_Name));
    Image_Illustration_.Set_Sprite(Database_GameSprite_->Get_Sprite_ViaName(
        info.str_Illustration_Sprite_Name.empty() ? default_illustration : info.str_Illustration_Sprite_Name));
    _scroll.Scroll_To_Top();
}

void Master_Pack_Introduction::Generate_Bullets(engine::Holder& group, bool is_on,
                                                const std::vector<std::string>& keys) {
    // Update_Visual runs again for another activity or language, so old bullets go first; a group
    // that is off stays empty.
    group.Clear();
    if (!is_on) {
        return;
    }
    const auto* blueprint = Database_Template_->Get_Template("template_BulletPoint");
    for (const std::string& key : keys) {
        if (const auto bullet = group.Instantiate<Specific_Bullet_Point>(blueprint)) {
            bullet->Enable_Initiate(Master_Loc_->Get_Value(key));
        }
    }
}

void Master_Pack_Introduction::Try_Set_Has_Introduction() {
    const auto save = Database_Profile_->Get_Activity_Save_ViaID(_activity.info->int_ID);
    // Counts once for each save: without one, or with the flag already set, nothing is stored or
    // sent.
    if (!save || save->bln_Has_Introduction) {
        return;
    }
    // Set before the counts are read, so that they can include this activity.
    save->bln_Has_Introduction_wEvent(true);
    Database_Profile_->Try_Save_File();
    Master_Mixpanel_->Set_User_Pack_Introduction_Count(Database_Profile_->Get_Activity_Pack_Introduction_Count());
    for (const char* type : {"Question", "Game", "Exercise", "Quiz"}) {
        Master_Mixpanel_->Set_User_Pack_Introduction_Count_viaType(
            Database_Profile_->Get_Activity_Pack_Introduction_Count_viaType(type), type);
    }
}

void Master_Pack_Introduction::Try_Canvas_Click(std::string_view command) {
    // A second tap after the canvas has closed ends here and cannot start the play twice.
    if (Master_Canvas_->Get_Is_Blocked() || !Master_Canvas_->Get_Is_Canvas_Open_ViaName(canvas)) {
        return;
    }
    if (command == "Start") {
        Master_Mixpanel_->Record_Event_Pack_Introduction_Start(_activity.pack);
        // The event is recorded first, as Close_Canvas stops its timer.
        Close_Canvas();
        Start_Play();
    } else if (command == "Close") {
        Master_Mixpanel_->Record_Event_Pack_Introduction_Close(_activity.pack);
        Close_Canvas();
    }
}

void Master_Pack_Introduction::Start_Play() {
    if (engine::Same_Name(_activity.info->str_Type_Activity, "Quiz")) {
        Master_Quiz_Play_->Try_Quiz_Play_ViaInfoActivity(_activity.info);
    } else {
        // False means not direct, which lets Try_Pack_Play mark the save as played.
        Master_Pack_Play_->Try_Pack_Play(_activity, false);
    }
}

void Master_Pack_Introduction::Close_Canvas() {
    Master_Canvas_->Canvas_Close_ViaName(canvas);
    Master_Mixpanel_->Force_Record();
    Master_Mixpanel_->Timer_Stop_Event_Pack_Introduction_Close();
    Master_Mixpanel_->Timer_Stop_Event_Pack_Introduction_Start();
}

} // namespace settee
