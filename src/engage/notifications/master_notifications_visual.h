// The settings screen of the reminders: which kinds may come, on which day and at which hour.
#pragma once

#include "engage/notifications/notification_rows.h"

namespace settee {

class Master_Canvas;
class Master_Mixpanel;
class Master_Notifications;

class Master_Notifications_Visual final : public engine::Component {
public:
    using Component::Component;

    void Open_Canvas();
    void Try_Canvas_Click(std::string_view command) override;

    void Dev_Force_Open_Canvas() { Open_Canvas(); }

private:
    void Close_Canvas();

    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Notifications> Master_Notifications_{this};
    engine::Child<Notification_Rows> _kinds{this, "kinds"};
};

} // namespace settee
