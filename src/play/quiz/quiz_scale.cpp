/*
 * Shows a card's answer either on a row of boxes or on one stepped element, and reads it back from
 * whichever is in use. Choose_Variant has to run before Show_Card, because the other methods go by
 * whether the boxes are active.
 */
#include "play/quiz/quiz_scale.h"

#include "records/info_quiz_card.h"
#include "stores/database_ab_setup.h"

namespace settee {
namespace {

constexpr float variant_slider = 0;
constexpr float variant_boxes = 1;

float Get_Start_Position(const Info_Quiz_Card& card) {
    const auto steps = static_cast<float>(card.int_G_Steps_Counter);
    // With 5 steps and default 3 the start is 3 / 6 = 0.5. A card without steps starts at 0.
    return steps > 0 ? static_cast<float>(card.int_G_Steps_Default) / (steps + 1) : 0;
}

} // namespace

void Quiz_Scale::Choose_Variant() {
    const auto variant = Database_AB_Setup_->Get_Value("AB_Scale_UI");
    _is_slider.Set(variant == variant_slider);
    _boxes->Set_Active(variant == variant_boxes);
    // Tested against the boxes, not the slider, so a value that is neither 0 nor 1 still leaves a
    // control on screen.
    _steps.Set_Active(variant != variant_boxes);
}

void Quiz_Scale::Show_Card(const Info_Quiz_Card& card, std::optional<float> answer) {
    if (!_boxes->Is_Active()) {
        _steps.Set_Positions(card.int_G_Steps_Counter);
        _steps.Set_Value(answer.value_or(Get_Start_Position(card)));
        return;
    }
    _boxes->Enable_Initiate(card.int_G_Steps_Counter);
    if (answer) {
        _boxes->Set_Responder_Value(*answer);
    } else {
        _boxes->Reset_Specific_Scale_Box_Active();
    }
}

float Quiz_Scale::Get_Responder_Value() const {
    return _boxes->Is_Active() ? _boxes->Get_Responder_Value() : _steps.Get_Value();
}

bool Quiz_Scale::Get_Is_Made_Response() const {
    return !_boxes->Is_Active() || _boxes->Get_Is_Made_Response();
}

} // namespace settee
