/*
 * Derives the four play colours from an activity's hex background and its dark mode flag; the
 * caption colour takes the flag inverted, so it follows the opposite mode to the ink.
 */
#include "play/play_colors.h"

#include "frame/screens/master_color.h"
#include "records/info_activity.h"

namespace settee {

void Play_Colors::Update_Visual(const Info_Activity& activity) {
    const bool dark = activity.bln_Use_Dark_Mode;
    Set_Color(Master_Color_->Get_Color_ViaHex(activity.str_Color_Hex_Play_Background));
    _ink.Set(Master_Color_->Get_Color_UseDarkMode(dark));
    _on_ink.Set(Master_Color_->Get_Color_UseDarkMode(!dark));
    _bar_background.Set(Master_Color_->Get_Color_Bar_Background_UseDarkMode(dark));
}

} // namespace settee
