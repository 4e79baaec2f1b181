// The first screen after a finished activity: what it did for the goal, the achievements and the streak.
#pragma once

#include "engine/component.h"
#include "records/fwd.h"

namespace settee {

class Master_Progress_Summary final : public engine::Component {
public:
    using Component::Component;

    void Open_Canvas(Shared<Info_Activity> activity);
};

} // namespace settee
