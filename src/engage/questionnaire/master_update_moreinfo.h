// The screen on which one answer of the questionnaire is changed after the welcome flow.
#pragma once

#include "engine/component.h"

namespace settee {

class Master_Update_MoreInfo final : public engine::Component {
public:
    using Component::Component;

    void Open_Canvas_ViaQuestionName(std::string_view /*question_name*/) {}
};

} // namespace settee
