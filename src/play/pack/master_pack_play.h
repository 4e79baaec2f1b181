// The screen on which a couple goes through the cards of a pack or an exercise.
#pragma once

#include "engine/component.h"
#include "records/fwd.h"

namespace settee {

class Specific_Activity;

class Master_Pack_Play final : public engine::Component {
public:
    using Component::Component;

    void Try_Pack_Play_ViaActivity(const Specific_Activity* item, bool is_direct);
};

} // namespace settee
