// One toast. It counts its own time, and leaves its holder when that is up or on "Close".
#pragma once

#include "engine/elements.h"
#include "frame/toolkit/specific_ui_shape_generator.h"

namespace settee {

class Specific_Toast final : public engine::Component {
public:
    using Component::Component;

    // Without a lifetime it stays until it is closed.
    void Enable_Initiate(std::string_view header, std::string_view message, std::optional<float> lifetime,
                         bool has_confetti);
    void Try_Canvas_Click(std::string_view command) override;

    [[nodiscard]] const std::string& Get_Header() const { return _tmp_Header.Get_Text(); }
    [[nodiscard]] const std::string& Get_Description() const { return _tmp_Description.Get_Text(); }
    [[nodiscard]] const Specific_UI_Shape_Generator& Get_Confetti() const { return *Specific_UI_Shape_Generator_; }

private:
    void Update(float frame_time) override;

    engine::Child<Specific_UI_Shape_Generator> Specific_UI_Shape_Generator_{this, "confetti"};
    engine::Text _tmp_Header{this, "header"};
    engine::Text _tmp_Description{this, "description"};
    std::optional<float> _flt_Duration_Max;
    float _flt_Duration_Current = 0;
};

} // namespace settee
