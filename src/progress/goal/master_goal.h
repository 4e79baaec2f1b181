// What the rest of the app asks of the weekly goal.
#pragma once

#include "engine/component.h"
#include "records/fwd.h"

namespace settee {

class Master_Goal final : public engine::Component {
public:
    using Component::Component;

    [[nodiscard]] bool Get_Is_Needed_Explanation() const;
    [[nodiscard]] bool Get_Has_Progression_Made() const;
    [[nodiscard]] bool Get_Is_Needed_Progress_Made_Finished() const;
    void Try_Open_Goal_Explanation_ViaInfoActivity(Shared<Info_Activity> activity, std::string_view from_screen);
    void Try_Open_Goal_Progress_ViaInfoActivity(Shared<Info_Activity> activity);
};

} // namespace settee
