// Asynchronous HTTP for the remote configuration and analytics clients.
// Requests have time and size limits, and go over verified HTTPS; plain HTTP reaches only this machine.
#pragma once

#include "platform/service.h"

#include <functional>
#include <string>
#include <string_view>

namespace platform {

struct Http_Response {
    // 0 when no complete answer came.
    int status = 0;
    std::string body;
    // Why no complete answer came, in words for the log. It never quotes the address or a body.
    std::string failure;

    [[nodiscard]] bool Is_Success() const { return status >= 200 && status < 300; }
    [[nodiscard]] std::string Describe() const { return status == 0 ? failure : "HTTP " + std::to_string(status); }
};

// Each request is answered once, on the main loop, and never before the call has returned.
// Requests still open when the service is destroyed are dropped unanswered.
class Http : public Service {
public:
    using Done = std::function<void(const Http_Response&)>;

    virtual void Get(std::string_view url, Done done) = 0;
    // The body is JSON text.
    virtual void Post(std::string_view url, std::string_view body, Done done) = 0;
};

} // namespace platform
