// The tracking permission that some phones require. This platform has none, so there is nothing to ask.
#pragma once

#include "engine/component.h"

namespace settee {

class Master_Ios_ATT final : public engine::Component {
public:
    using Component::Component;

    [[nodiscard]] bool Get_Is_Permission_Required() const { return false; }
    void Try_Permission_Request() {}
    void Dev_Force_ATT_Request() {}
};

} // namespace settee
