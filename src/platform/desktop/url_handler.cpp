/*
 * Starts a process for each accepted address and keeps its id in _running. The timer then polls
 * every 250 ms until none is left, which reaps them and catches failures that appear only after
 * Open returned true. A missing handler is logged once at most.
 */
#include "platform/desktop/url_handler.h"

#include "platform/desktop/posix/process.h"

#include <QUrl>

#include <sys/wait.h>

namespace platform::desktop {

Url_Handler::Url_Handler(Log& log) : _log(log) {
    _collector.setInterval(std::chrono::milliseconds(250));
    _collector.callOnTimeout([this] { Collect_Finished(); });
}

bool Url_Handler::Open(std::string_view address) {
    const QUrl url(QString::fromUtf8(address));
    const bool is_page = url.scheme() == u"https" && !url.host().isEmpty();
    if (!url.isValid() || !(is_page || url.scheme() == u"mailto")) {
        _log.Write("an address was not opened: it is neither https: nor mailto:");
        return false;
    }
    const auto handler = Spawn({"xdg-open", url.toEncoded().toStdString()});
    if (!handler) {
        Report_Missing();
        return false;
    }
    _running.push_back(*handler);
    _collector.start();
    return true;
}

void Url_Handler::Collect_Finished() {
    std::erase_if(_running, [this](pid_t handler) {
        int status = 0;
        // 0 means still running. An exit and an error both end the tracking, and on an error
        // status stays 0, so nothing is reported.
        const bool has_finished = ::waitpid(handler, &status, WNOHANG) != 0;
        if (status != 0) {
            Report_Missing();
        }
        return has_finished;
    });
    if (_running.empty()) {
        _collector.stop();
    }
}

void Url_Handler::Report_Missing() {
    if (!std::exchange(_has_reported, true)) {
        _log.Write("the desktop has no handler that opens the address");
    }
}

} // namespace platform::desktop
