// The screen that presents newly earned achievements, one card at a time.
#pragma once

#include "engine/component.h"
#include "records/fwd.h"

namespace settee {

class Master_Achievement_Earned final : public engine::Component {
public:
    using Component::Component;

    void Enable_Initiate();
    [[nodiscard]] bool Get_Needed_Open_Canvas() const;
    void Open_Canvas(Shared<Info_Activity> activity);
};

} // namespace settee
