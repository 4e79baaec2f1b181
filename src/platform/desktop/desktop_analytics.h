// The analytics client at work on the desktop: ticked by the event loop, and writing its files in
// the background.
#pragma once

#include "platform/analytics_client/analytics_client.h"
#include "platform/desktop/posix/background_files.h"

#include <QTimer>

namespace platform::desktop {

class Desktop_Analytics {
public:
    Desktop_Analytics(std::string url, Files& files, Http& http, Log& log);

    [[nodiscard]] Analytics& Get_Client() { return _client; }

private:
    Background_Files _files;
    Analytics_Client _client;
    QTimer _ticks;
};

} // namespace platform::desktop
