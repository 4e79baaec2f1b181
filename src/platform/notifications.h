// Local notifications: reminders that the device shows at a set time, also with the app closed.
#pragma once

#include "platform/clock.h"

#include <optional>
#include <string>

namespace platform {

struct Notification_Channel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    int id = 0;
    // Copies of one reminder share a kind. Of those missed, only the newest is shown.
    int kind = 0;
    std::string title;
    std::string body;
    Local_Time at;

    bool operator==(const Notification&) const = default;
};

class Notifications : public Service {
public:
    virtual void Register_Channel(const Notification_Channel& channel) = 0;

    virtual void Request_Permission() = 0;
    [[nodiscard]] virtual bool Is_Permitted() const = 0;

    // Replaces a notification of the same id.
    virtual void Schedule(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void Cancel_All_Scheduled() = 0;
    virtual void Cancel_All_Displayed() = 0;

    // The notification whose click opened the app. It is handed out once.
    [[nodiscard]] virtual std::optional<int> Take_Opening_Id() = 0;
};

} // namespace platform
