// The tile of one achievement. It is drawn for a grid of three columns.
#pragma once

#include "engine/component.h"
#include "records/fwd.h"

namespace settee {

class Specific_Achievement_Visual final : public engine::Component {
public:
    using Component::Component;

    void Enable_Initiate(Shared<Info_Achievement_Save> save, std::string from_screen, int index);
    [[nodiscard]] bool Get_Has_Requirement_Completed() const;
};

} // namespace settee
