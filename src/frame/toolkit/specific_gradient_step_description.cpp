/*
 * Shows a step as a caption or a picture, depending on its type, and hides the whole label when
 * neither applies.
 */
#include "frame/toolkit/specific_gradient_step_description.h"

#include "engine/text.h"
#include "records/info_gradient_step_description.h"
#include "stores/database_gamesprite.h"

namespace settee {

void Specific_Gradient_Step_Description::Enable_Initiate(const Shared<Info_Gradient_Step_Description>& step) {
    // A null step, an empty value or an unknown type fails both tests, so the step is not read
    // further.
    const auto is = [&step](std::string_view type) {
        return step && !step->str_Value.empty() && engine::Same_Name(step->str_Type, type);
    };
    _tmp_Loc.Set_Active(is(str_Gradient_Step_Description_Loc));
    Image_.Set_Active(is(str_Gradient_Step_Description_Image));
    if (_tmp_Loc.Is_Active()) {
        _tmp_Loc.Enable_Initiate(step->str_Value);
    } else if (Image_.Is_Active()) {
        Image_.Set_Sprite(Database_GameSprite_->Get_Sprite_ViaName(step->str_Value));
    }
    Set_Visible(_tmp_Loc.Is_Active() || Image_.Is_Active());
}

} // namespace settee
