// The size of a long run. Tests run a few seconds' worth; tools/ scripts ask for the full count through
// the environment, and a run prints its seed so that a failure can be run again.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

namespace stress {

[[nodiscard]] inline long Run_Size(const char* variable, long bounded) {
    const char* value = std::getenv(variable);
    return value && *value ? std::stol(value) : bounded;
}

// SETTEE_SEED, or a fresh one.
[[nodiscard]] inline std::uint64_t Seed() {
    const char* value = std::getenv("SETTEE_SEED");
    const std::uint64_t seed = value && *value ? std::stoull(value) : std::random_device{}();
    std::cout << "seed " << seed << " (SETTEE_SEED=" << seed << " runs it again)" << std::endl;
    return seed;
}

} // namespace stress
