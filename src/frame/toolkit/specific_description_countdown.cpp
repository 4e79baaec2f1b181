/*
 * Fetches the colour for dark or light mode and hands it to the animator.
 */
#include "frame/toolkit/specific_description_countdown.h"

#include "frame/screens/master_color.h"

namespace settee {

void Specific_Description_Countdown::Update_Game_Visual(bool dark_mode) {
    Animator_.Set_Color(Master_Color_->Get_Color_UseDarkMode(dark_mode));
}

} // namespace settee
