// The driver's line protocol: one JSON request in, one JSON reply out. docs/driver.md lists the requests.
#pragma once

#include <string>

namespace drive {

class Driver;

// The reply, without a line break. A request that fails is answered, never thrown.
[[nodiscard]] std::string Answer(Driver& driver, const std::string& request);

} // namespace drive
