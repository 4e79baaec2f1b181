// The screen that shows how far the couple has come this week.
#pragma once

#include "engine/component.h"
#include "records/fwd.h"

namespace settee {

class Master_Goal_Progress final : public engine::Component {
public:
    using Component::Component;

    void Open_Canvas(Shared<Info_Activity> activity);
    [[nodiscard]] float Get_Fill_Current() const;
};

} // namespace settee
