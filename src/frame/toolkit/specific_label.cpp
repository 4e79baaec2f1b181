/*
 * Fills a badge from its label record: borders, description, icon and background. Setup runs once
 * and draws only if the record is usable; a change of language then redraws the texts and colours.
 * A countdown may replace the plain description with a number of days, and the last number shown
 * is kept so that repeated calls cost little.
 */
#include "frame/toolkit/specific_label.h"

#include "frame/clock/master_timer.h"
#include "frame/screens/master_color.h"
#include "frame/texts/master_loc.h"
#include "records/info_label.h"
#include "stores/database_gamesprite.h"

#include <cmath>

namespace settee {

Specific_Label::Specific_Label(engine::World& world) : Component(world) {
    Set_Active(false);
}

void Specific_Label::Enable_Initiate(Shared<Info_Label> label, bool dark_mode) {
    // The flag is set before the record is checked, so a call with an unusable record also uses up
    // the one setup. It also keeps the language listener from being added twice.
    if (std::exchange(_bln_Is_Initiated, true)) {
        return;
    }
    Info_Label_ = std::move(label);
    _bln_Is_DarkMode = dark_mode;
    Set_Active(Get_Is_Legit());
    if (Get_Is_Legit()) {
        Update_Border();
        Update_Visual();
        Listen(Master_Loc_->On_Language_Changed(), [this] { Update_Visual(); });
    }
}

bool Specific_Label::Get_Is_Legit() const {
    return Is_Usable(Info_Label_);
}

void Specific_Label::Update_Border() {
    _obj_Border_Left.Set(Info_Label_->bln_Has_Border_Space_Left);
    _obj_Border_Right.Set(Info_Label_->bln_Has_Border_Space_Right);
    _obj_Spacing.Set(Info_Label_->bln_Has_Spacing);
}

void Specific_Label::Update_Visual() {
    const Info_Label& label = *Info_Label_;
    // The plain text is about to replace any countdown. Forgetting the day count makes the next
    // countdown call write its text again, in the new language.
    _flt_Days_Shown = 0;

    _tmp_Description.Set_Active(label.bln_Has_Description);
    _tmp_Description.Set_Text(Master_Loc_->Get_Value(label.str_Description_Loc));
    _tmp_Description.Set_Color(Get_Part_Color(label.bln_Description_DarkMode, label.bln_Description_Use_Specific_Color,
                                              label.str_Description_Color_Hex));

    Image_Icon_.Set_Active(label.bln_Has_Icon);
    if (label.bln_Has_Icon) {
        Image_Icon_.Set_Sprite(Database_GameSprite_->Get_Sprite_ViaName(label.str_Icon_Sprite_Name));
        Image_Icon_.Set_Color(
            Get_Part_Color(label.bln_Icon_DarkMode, label.bln_Icon_Use_Specific_Color, label.str_Icon_Color_Hex));
    }

    Image_Background_.Set_Active(label.bln_Has_Background);
    Image_Background_.Set_Color(Get_Part_Color(label.bln_Background_DarkMode, label.bln_Background_Use_Specific_Color,
                                               label.str_Background_Color_Hex));
}

void Specific_Label::Update_Visual_Description(float seconds_left) {
    // With 2.1 days left this gives 3 and a key ending in "_Days"; at half a day, zero or less it
    // gives 1 and "_Day".
    const float days = std::max(1.0f, std::ceil(seconds_left / Master_Timer::flt_Day_Duration_In_Seconds));
    // The usability test comes first because the record is read below, and so that an unusable one
    // leaves the stored count alone.
    if (!Get_Is_Legit() || std::exchange(_flt_Days_Shown, days) == days) {
        return;
    }
    std::string key = Info_Label_->str_Description_Loc;
    key += days > 1 ? str_Description_Trailing_Days : str_Description_Trailing_Day;
    _tmp_Description.Set_Text(Master_Loc_->Format(key, {engine::Number(days)}));
}

engine::Color Specific_Label::Get_Part_Color(bool dark_mode, bool has_own, std::string_view own) const {
    // A colour of the part's own wins over the mode. Otherwise the palette is asked for true when
    // the part's flag equals the label's mode, so two false flags also give true.
    return has_own ? Master_Color_->Get_Color_ViaHex(own)
                   : Master_Color_->Get_Color_UseDarkMode(dark_mode == _bln_Is_DarkMode);
}

} // namespace settee
