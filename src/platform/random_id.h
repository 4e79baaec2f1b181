// Ids that no two devices, and no two messages, will ever share.
#pragma once

#include <random>
#include <string>
#include <string_view>

namespace platform {

constexpr std::string_view random_id_digits = "0123456789abcdef";
constexpr std::size_t random_id_length = 32;

[[nodiscard]] inline std::string Make_Random_Id() {
    std::random_device source;
    std::string id;
    while (id.size() < random_id_length) {
        id += random_id_digits[source() % random_id_digits.size()];
    }
    return id;
}

} // namespace platform
