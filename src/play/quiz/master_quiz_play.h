// The screen on which a quiz is taken, one statement at a time.
#pragma once

#include "engine/component.h"
#include "records/fwd.h"

namespace settee {

class Master_Quiz_Play final : public engine::Component {
public:
    using Component::Component;

    void Try_Quiz_Play_ViaInfoActivity(const Shared<Info_Activity>& activity);
};

} // namespace settee
