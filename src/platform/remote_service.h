// The remote configuration service: one flat document of settings for each environment.
#pragma once

#include "platform/service.h"

#include <functional>
#include <string>
#include <string_view>

namespace platform {

struct Remote_Response {
    enum class Origin { Default, Cached, Remote };

    // A failed fetch answers Default.
    Origin origin = Origin::Default;
    // The document's JSON text.
    std::string document;
};

class Remote_Service : public Service {
public:
    // Whether the device counts as online.
    [[nodiscard]] virtual bool Is_Reachable() const = 0;

    virtual void Initialize() = 0;
    [[nodiscard]] virtual bool Is_Initialized() const = 0;

    // Answers later, on the main loop, and never before this call has returned.
    virtual void Fetch(std::string_view environment_id, std::string_view user_id,
                       std::function<void(const Remote_Response&)> done) = 0;
};

} // namespace platform
