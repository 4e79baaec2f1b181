// One line of a bulleted list. Made from "template_BulletPoint" and drawn by `BulletPoint`, in an `ItemColumn`.
#pragma once

#include "engine/elements.h"

namespace settee {

class Specific_Bullet_Point final : public engine::Component {
public:
    using Component::Component;

    void Enable_Initiate(std::string_view text) { _tmp_Description.Set_Text(text); }
    [[nodiscard]] const std::string& Get_Description() const { return _tmp_Description.Get_Text(); }

private:
    engine::Text _tmp_Description{this, "description"};
};

} // namespace settee
