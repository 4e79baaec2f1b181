// One figure of the statistics, with its description. It is drawn for a grid of two columns.
#pragma once

#include "engine/component.h"
#include "records/fwd.h"

namespace settee {

class Specific_Stat_Visual final : public engine::Component {
public:
    using Component::Component;

    void Enable_Initiate(Shared<Info_Stat> stat);
    void Update_Visual();
    [[nodiscard]] bool Get_Passed_Safety() const;
};

} // namespace settee
