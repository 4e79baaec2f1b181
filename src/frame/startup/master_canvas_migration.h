// The pop-up that tells a couple what an update has kept. Only the developer panel opens it.
#pragma once

#include "engine/component.h"

namespace settee {

class Master_Canvas;
class Master_Mixpanel;

class Master_Canvas_Migration final : public engine::Component {
public:
    using Component::Component;

    void Dev_Force_Open_Canvas();
    void Try_Canvas_Click(std::string_view command) override;

private:
    void Close_Canvas();

    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
};

} // namespace settee
