// The moments that an advertising service would be told of. Settee ships with none, so on purpose
// these hooks do nothing and the service never counts as initialised.
#pragma once

#include "engine/component.h"

namespace settee {

class Master_FB final : public engine::Component {
public:
    using Component::Component;

    void Try_Enable_Service() {}
    [[nodiscard]] bool Dev_Get_Is_Initialized() const { return false; }

    void Record_FB_Event_Launch() {}
    void Record_FB_Event_Install() {}
    void Record_FB_Event_Pack_Liked() {}
    void Record_FB_Event_Rate_Us() {}
};

} // namespace settee
