// Where the app reports what a couple should never be bothered with.
#pragma once

#include "platform/service.h"

#include <string_view>

namespace platform {

class Log : public Service {
public:
    virtual void Write(std::string_view line) = 0;
};

} // namespace platform
