// Builds the desktop's services, in one place. It needs a QGuiApplication.
#pragma once

#include "platform/desktop/desktop_analytics.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/desktop_outside.h"
#include "platform/desktop/posix/data_folder.h"
#include "platform/desktop/posix/system.h"
#include "platform/desktop/qt_http.h"
#include "platform/platform.h"
#include "platform/remote_client.h"

namespace platform::desktop {

// Owns the services and cannot be copied, as _outside is a QObject. The sheets must outlive it,
// because _outside keeps a reference to them.
class Desktop_Platform {
public:
    Desktop_Platform(const Settings& settings, const Package& package, Data_Folder& folder, Launch launch,
                     Sheets& sheets);

    [[nodiscard]] Platform& Get() { return _platform; }
    [[nodiscard]] Desktop_Device& Get_Device() { return _device; }
    [[nodiscard]] Desktop_Notifications& Get_Notifications() { return _notifications; }

    void End_Frame();

private:
    // First, so that it is built before the services that are given it and destroyed after them.
    Standard_Error_Log _log;
    System_Clock _clock;
    Desktop_Device _device;
    Desktop_Notifications _notifications;
    Desktop_Outside _outside;
    // Ahead of _remote and _analytics, which both receive it.
    Qt_Http _http;
    Remote_Client _remote;
    Desktop_Analytics _analytics;
    // Last, as it is put together from the members above.
    Platform _platform;
};

} // namespace platform::desktop
