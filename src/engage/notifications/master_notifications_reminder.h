// Tells a user who switches a reminder on that the system holds notifications back, and leads to
// the place where that is changed.
#pragma once

#include "engine/component.h"

namespace settee {

class Master_Canvas;
class Master_Mixpanel;
class Master_Navigation_External;
class Master_Notifications;

class Master_Notifications_Reminder final : public engine::Component {
public:
    using Component::Component;

    void Open_Canvas();
    void Try_Canvas_Click(std::string_view command) override;

    void Dev_Force_Open_Canvas() { Open_Canvas(); }

private:
    void Close_Canvas();

    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Navigation_External> Master_Navigation_External_{this};
    engine::Ref<Master_Notifications> Master_Notifications_{this};
};

} // namespace settee
