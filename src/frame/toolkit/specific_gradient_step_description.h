// The text or picture at one step of an answer scale. Hidden until it is given a sound record.
// Drawn by `StepLabel { element: view }`.
#pragma once

#include "frame/texts/specific_loc.h"
#include "records/fwd.h"

namespace settee {

class Database_GameSprite;

class Specific_Gradient_Step_Description final : public engine::Component {
public:
    using Component::Component;

    void Enable_Initiate(const Shared<Info_Gradient_Step_Description>& step);
    void Set_Visible(bool visible) { _obj_Offset.Set(visible); }

    [[nodiscard]] bool Get_Is_Visible() const { return _obj_Offset.Get(); }
    [[nodiscard]] const engine::Text& Get_Text() const { return _tmp_Loc; }
    [[nodiscard]] const engine::Image& Get_Image() const { return Image_; }

private:
    static constexpr std::string_view str_Gradient_Step_Description_Loc = "Loc";
    static constexpr std::string_view str_Gradient_Step_Description_Image = "Image";

    engine::Ref<Database_GameSprite> Database_GameSprite_{this};
    engine::Property<bool> _obj_Offset{this, "shown"};
    Specific_Loc _tmp_Loc{this, "caption"};
    engine::Image Image_{this, "picture", false};
};

} // namespace settee
