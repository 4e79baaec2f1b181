// Asks for frames as often as the display can show them, and at least 60 a second.
#pragma once

#include "engine/component.h"

namespace settee {

class Master_Mobile_Settings final : public engine::Component {
public:
    using Component::Component;

private:
    void Start() override { Try_Set_FrameRate(); }
    void Try_Set_FrameRate();
};

} // namespace settee
