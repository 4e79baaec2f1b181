// The screen with a tile for every achievement.
#pragma once

#include "engine/component.h"
#include "records/fwd.h"

namespace settee {

class Master_Achievement_List final : public engine::Component {
public:
    using Component::Component;

    void Enable_Intiate();
    void Open_Canvas();
    void Try_Close_Canvas();
};

} // namespace settee
