/*
 * Looks the sprite up by name; without a store or a name the picture is left alone.
 */
#include "frame/toolkit/specific_illustration.h"

#include "stores/database_gamesprite.h"

namespace settee {

void Specific_Illustration::Try_Update_Visual() {
    if (Database_GameSprite_ && !_str_GameSprite_Name.empty()) {
        Image_Illustration_.Set_Sprite(Database_GameSprite_->Get_Sprite_ViaName(_str_GameSprite_Name));
    }
}

} // namespace settee
