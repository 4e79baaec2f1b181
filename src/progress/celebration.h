// Confetti on both sides of what is being celebrated: the view draws `behind` under it and `front` over it.
#pragma once

#include "frame/toolkit/specific_ui_shape_generator.h"

namespace settee {

class Celebration final : public engine::Component {
public:
    using Component::Component;

    // That many shapes on each side.
    void Generate_Shape(int amount) {
        Specific_UI_Shape_Generator_Behind_->Generate_Shape(amount);
        Specific_UI_Shape_Generator_Front_->Generate_Shape(amount);
    }

    void Clear_Old() {
        Specific_UI_Shape_Generator_Behind_->Clear_Old();
        Specific_UI_Shape_Generator_Front_->Clear_Old();
    }

private:
    engine::Child<Specific_UI_Shape_Generator> Specific_UI_Shape_Generator_Behind_{this, "behind",
                                                                                   Shape_Ranges::Shower()};
    engine::Child<Specific_UI_Shape_Generator> Specific_UI_Shape_Generator_Front_{this, "front"};
};

} // namespace settee
