// Local notifications on a desktop.
#pragma once

#include "platform/notifications.h"

namespace platform::desktop {

class Desktop_Notifications final : public Notifications {
public:
    void Register_Channel(const Notification_Channel& /*channel*/) override {}
    void Request_Permission() override {}
    [[nodiscard]] bool Is_Permitted() const override { return false; }
    void Schedule(const Notification& /*notification*/) override {}
    void Cancel(int /*id*/) override {}
    void Cancel_All_Scheduled() override {}
    void Cancel_All_Displayed() override {}
    [[nodiscard]] std::optional<int> Take_Opening_Id() override { return std::nullopt; }
};

} // namespace platform::desktop
