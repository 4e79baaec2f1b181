// HTTP on Qt Network. The work runs on a thread of its own, since even setting up TLS takes longer
// than a frame; the first request starts that thread, so an offline run pays nothing.
#pragma once

#include "platform/http.h"

#include <QObject>
#include <QThread>

#include <chrono>
#include <map>
#include <optional>

namespace platform::desktop {

// A GET follows a few redirects, and only to HTTPS. A POST follows none: it could arrive without its body.
class Qt_Http final : public Http {
public:
    static constexpr std::size_t largest_body = 16U << 20U;

    // The limit is for a whole request, so a server that trickles cannot keep it open.
    explicit Qt_Http(std::chrono::milliseconds time_limit = std::chrono::seconds(30)) : _time_limit(time_limit) {}
    ~Qt_Http() override;

    void Get(std::string_view url, Done done) override;
    void Post(std::string_view url, std::string_view body, Done done) override;

    // Whether the address may be used, and is this machine's or this machine is on a network.
    [[nodiscard]] static bool Has_Route_To(std::string_view url);

private:
    class Worker;

    void Send(std::string_view url, std::optional<QByteArray> body, Done done);

    std::chrono::milliseconds _time_limit;
    // The callbacks stay on the main thread; the worker knows a request by its number.
    std::map<int, Done> _open;
    int _last_number = 0;
    QObject _main_loop;
    QThread _thread;
    Worker* _worker = nullptr;
};

} // namespace platform::desktop
