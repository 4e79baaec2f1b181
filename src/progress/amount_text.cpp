#include "progress/amount_text.h"

#include "engine/text.h"

#include <cmath>

namespace settee {

float Round_Up_To_Tenths(float seconds, float seconds_per_unit) {
    const double tenths = std::ceil(static_cast<double>(seconds) * 10 / seconds_per_unit);
    return static_cast<float>(tenths / 10);
}

std::string Amount_Text(float amount, std::string_view decimal_separator) {
    return engine::Replace_All(engine::Number(amount), ".", decimal_separator);
}

std::string Tenths_Text(float amount, std::string_view decimal_separator) {
    const bool is_whole = amount == std::floor(amount);
    return Amount_Text(amount, decimal_separator) + (is_whole ? std::string(decimal_separator) + "0" : "");
}

} // namespace settee
