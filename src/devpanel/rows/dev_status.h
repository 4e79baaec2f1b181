// What a line of the developer panel shows: a text in one of the panel's three colours, or in none.
#pragma once

#include "engine/geometry.h"
#include "engine/text.h"

namespace settee {

inline constexpr engine::Color Color_Passed{0, 0.5960785f, 0, 1};
inline constexpr engine::Color Color_Neutral{0.1843137f, 0.1960784f, 0.227451f, 1};
inline constexpr engine::Color Color_Warning{0.7075472f, 0, 0, 1};

struct Dev_Status {
    std::string text;
    engine::Color color;
};

[[nodiscard]] constexpr engine::Color Color_Of(bool is_good) {
    return is_good ? Color_Passed : Color_Warning;
}

[[nodiscard]] inline Dev_Status Plain(std::string text) {
    return {std::move(text)};
}
[[nodiscard]] inline Dev_Status Plain(std::same_as<bool> auto flag) {
    return {flag ? "True" : "False"};
}
[[nodiscard]] inline Dev_Status Plain(std::same_as<int> auto number) {
    return {std::to_string(number)};
}
[[nodiscard]] inline Dev_Status Plain(std::same_as<float> auto number) {
    return {engine::Number(number)};
}

// A flag that is good when set.
[[nodiscard]] inline Dev_Status Verdict(bool flag) {
    return {Plain(flag).text, Color_Of(flag)};
}
[[nodiscard]] inline Dev_Status Upper_Verdict(bool flag) {
    return {flag ? "TRUE" : "FALSE", Color_Of(flag)};
}
// A flag that is normal when clear.
[[nodiscard]] inline Dev_Status Alarm(bool flag) {
    return {Plain(flag).text, Color_Of(!flag)};
}

[[nodiscard]] inline Dev_Status Environment_Banner(bool is_production) {
    return {is_production ? "- - PRODUCTION - -" : "- - DEVELOPMENT - -", Color_Of(is_production)};
}

} // namespace settee
