// The control on which a quiz's statement is answered, in the form that the switch "AB_Scale_UI" asks for:
// a scrollbar, a slider, or a row of boxes. Only the boxes can be left unanswered.
#pragma once

#include "engine/inputs.h"
#include "frame/toolkit/specific_scale_box.h"
#include "records/fwd.h"

namespace settee {

class Database_AB_Setup;

class Quiz_Scale final : public engine::Component {
public:
    // `on_chosen` is called whenever a box is chosen.
    Quiz_Scale(engine::World& world, std::function<void()> on_chosen)
        : Component(world), _boxes(this, "boxes", std::move(on_chosen)) {}

    void Choose_Variant();
    // Shows the card's positions with the answer given before, or else at the card's start.
    void Show_Card(const Info_Quiz_Card& card, std::optional<float> answer);

    [[nodiscard]] float Get_Responder_Value() const;
    [[nodiscard]] bool Get_Is_Made_Response() const;

private:
    engine::Ref<Database_AB_Setup> Database_AB_Setup_{this};

    // The scrollbar and the slider are two looks of this one element.
    engine::Scale _steps{this, "steps"};
    engine::Property<bool> _is_slider{this, "isSlider"};
    engine::Child<Specific_Scale_Box> _boxes;
};

} // namespace settee
