// The celebration after a pack's first completion, which asks how the couple liked it.
#pragma once

#include "engine/component.h"
#include "records/fwd.h"

namespace settee {

class Specific_Activity;

class Master_Pack_Finished final : public engine::Component {
public:
    using Component::Component;

    void Try_Game_Finished_ViaActivity(const Specific_Activity* item, float seconds);
};

} // namespace settee
