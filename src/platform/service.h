// What all platform interfaces have in common: they have identity, and are owned through the interface.
#pragma once

namespace platform {

class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;
};

} // namespace platform
