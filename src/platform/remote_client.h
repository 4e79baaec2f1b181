// The remote configuration service over HTTP: an environment is the file `<url>/<environment id>.json`,
// so any static file server can serve it. Nothing is cached, and nothing about the user is sent.
#pragma once

#include "platform/remote_service.h"

namespace platform {

class Http;
class Log;

class Remote_Client final : public Remote_Service {
public:
    // Tells whether a request to that address could leave the device now.
    using Route_Check = std::function<bool(std::string_view url)>;

    // With an empty URL the device counts as offline.
    Remote_Client(std::string url, Http& http, Route_Check has_route, Log& log);

    [[nodiscard]] bool Is_Reachable() const override;
    void Initialize() override { _initialized = _initialized || Is_Reachable(); }
    [[nodiscard]] bool Is_Initialized() const override { return _initialized; }
    void Fetch(std::string_view environment_id, std::string_view user_id,
               std::function<void(const Remote_Response&)> done) override;

private:
    std::string _url;
    Http& _http;
    Route_Check _has_route;
    Log& _log;
    bool _initialized = false;
};

} // namespace platform
