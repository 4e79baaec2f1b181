// The screen between an activity's tile and its play: what it is and how it works.
#pragma once

#include "engine/component.h"
#include "records/fwd.h"

namespace settee {

class Specific_Activity;

class Master_Pack_Introduction final : public engine::Component {
public:
    using Component::Component;

    [[nodiscard]] bool Get_Is_Applicable(const Shared<Info_Activity>& activity) const;
    void Try_Game_Introduction_ViaSpecificActivity(const Specific_Activity* item);
};

} // namespace settee
