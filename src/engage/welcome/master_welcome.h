// The first run: an introduction, the questionnaire, the two names and a closing word. When it
// ends, the home screen is built and opened.
#pragma once

#include "engine/component.h"

namespace settee {

class Master_Welcome final : public engine::Component {
public:
    using Component::Component;

    void Open_Canvas() {}
};

} // namespace settee
