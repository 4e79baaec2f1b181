// Starts the online services that the remote configuration needs, and says whether they are ready.
#pragma once

#include "engine/component.h"

namespace settee {

class Master_Online_Services final : public engine::Component {
public:
    using Component::Component;

    // Returns at once. A failure only shows in Get_Is_Initialized staying false; nothing retries.
    void Try_Enable_Service();
    [[nodiscard]] bool Get_Is_Initialized() const;
};

} // namespace settee
