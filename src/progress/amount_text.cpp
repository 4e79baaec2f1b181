/*
 * Rounds durations, writes numbers with the device's decimal separator and picks the text key that
 * fits an amount.
 */
#include "progress/amount_text.h"

#include "engine/text.h"
#include "platform/device.h"

#include <cmath>

namespace settee {

float Round_Up_To_Tenths(float seconds, float seconds_per_unit) {
    // The ceiling is taken on tenths, which leaves one decimal: 61 seconds in minutes are 10.17
    // tenths, rounded up to 11, hence 1.1.
    const double tenths = std::ceil(static_cast<double>(seconds) * 10 / seconds_per_unit);
    return static_cast<float>(tenths / 10);
}

std::string Amount_Text(float amount, const platform::Device& device) {
    return engine::Replace_All(engine::Number(amount), ".", device.Get_Decimal_Separator());
}

std::string Tenths_Text(float amount, const platform::Device& device) {
    const bool is_whole = amount == std::floor(amount);
    return Amount_Text(amount, device) + (is_whole ? device.Get_Decimal_Separator() + "0" : "");
}

std::string_view Counted_Key(const Counted_Keys& keys, float amount) {
    // Tested first, because 1 is a whole number too.
    if (amount == 1) {
        return keys.one;
    }
    return amount == std::floor(amount) ? keys.whole : keys.part;
}

} // namespace settee
