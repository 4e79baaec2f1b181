// Hands addresses to the desktop's handler, xdg-open. Only `https:` and `mailto:` get that far, since
// an address may come from the remote configuration.
#pragma once

#include "platform/log.h"

#include <QTimer>

#include <sys/types.h>

#include <vector>

namespace platform::desktop {

class Url_Handler {
public:
    explicit Url_Handler(Log& log);

    // Answers whether the address was handed over.
    bool Open(std::string_view address);

private:
    void Collect_Finished();
    void Report_Missing();

    Log& _log;
    // A handler may run for as long as the browser does, so none is waited for or ended with the app.
    std::vector<pid_t> _running;
    QTimer _collector;
    bool _has_reported = false;
};

} // namespace platform::desktop
