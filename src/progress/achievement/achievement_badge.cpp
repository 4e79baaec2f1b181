/*
 * Puts an achievement's definition and progress into the badge's elements, looking up the sprite
 * by name and the colour by hex text.
 */
#include "progress/achievement/achievement_badge.h"

#include "frame/screens/master_color.h"
#include "progress/achievement/achievement_binding.h"
#include "stores/database_gamesprite.h"

namespace settee {

void Achievement_Badge::Update_Visual(const Achievement_Binding& achievement) {
    const Info_Achievement& info = *achievement.info;
    _tmp_Title.Enable_Initiate(info.str_Title_Loc);
    Image_Illustration_.Set_Sprite(Database_GameSprite_->Get_Sprite_ViaName(info.str_Illustration_Sprite_Name));
    Image_Background_.Set_Color(Master_Color_->Get_Color_ViaHex(info.str_Color_Hex_Play_Background));
    _tiers.Set(achievement.Get_Tier_Count());
    // With three tiers defined and one completed, _tiers is 3 and this is 1.
    _tiers_reached.Set(achievement.save->int_Requirement_Completed);
}

} // namespace settee
