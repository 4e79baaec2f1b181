// The device's wall clock. Dates are zoneless readings of it.
#pragma once

#include "platform/service.h"

#include <chrono>

namespace platform {

using Local_Time = std::chrono::local_time<std::chrono::microseconds>;

class Clock : public Service {
public:
    [[nodiscard]] virtual Local_Time Now() const = 0;
};

} // namespace platform
