// The world's one source of randomness. The same seed gives the same draws with any standard library.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed) : _generator(seed) {}

    // A whole number from 0 to count - 1; 0 when count is not positive.
    int Below(int count) { return count > 0 ? static_cast<int>(_generator() % static_cast<std::uint64_t>(count)) : 0; }

    // A number between the two bounds, both included.
    float Between(float low, float high) {
        constexpr std::uint64_t steps = 1U << 24U;
        const double share = static_cast<double>(_generator() % (steps + 1)) / steps;
        return static_cast<float>(low + (static_cast<double>(high) - low) * share);
    }

private:
    std::mt19937_64 _generator;
};

} // namespace engine
