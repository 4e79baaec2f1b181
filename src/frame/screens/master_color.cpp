/*
 * Reads a colour from hex digits or a name, and gives nothing for malformed text. Get_Color_ViaHex
 * then falls back to the default error colour, so a caller that must tell the two apart asks
 * Get_Is_Color_ViaHex.
 */
#include "frame/screens/master_color.h"

#include "engine/text.h"

#include <array>
#include <charconv>

namespace settee {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 17> named_colors{{
    {"aqua", "#0FF"},
    {"black", "#000"},
    {"blue", "#00F"},
    {"fuchsia", "#F0F"},
    {"gray", "#808080"},
    {"green", "#008000"},
    {"lime", "#0F0"},
    {"maroon", "#800000"},
    {"navy", "#000080"},
    {"olive", "#808000"},
    {"orange", "#FFA500"},
    {"purple", "#800080"},
    {"red", "#F00"},
    {"silver", "#C0C0C0"},
    {"teal", "#008080"},
    {"white", "#FFF"},
    {"yellow", "#FF0"},
}};

std::optional<engine::Color> Parse_Color(std::string_view text) {
    if (!text.starts_with('#')) {
        for (const auto& [name, hex] : named_colors) {
            if (engine::Same_Lowered(text, name)) {
                // Recurses once at most, since the table's values all start with '#'.
                return Parse_Color(hex);
            }
        }
        return std::nullopt;
    }
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }
    const std::size_t digits = text.size() > 4 ? 2 : 1;
    // Alpha stays 1 when the text has no fourth channel.
    std::array<float, 4> channels{0, 0, 0, 1};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const std::string_view channel = text.substr(i * digits, digits);
        unsigned value = 0;
        // Parsing must use up the whole channel, so "1G" is refused although it starts with a
        // valid digit.
        if (std::from_chars(channel.begin(), channel.end(), value, 16).ptr != channel.end()) {
            return std::nullopt;
        }
        // Multiplying by 0x11 repeats a single digit: 8 becomes 0x88, or 136, and the channel
        // about 0.53.
        channels.at(i) = static_cast<float>(digits == 1 ? value * 0x11 : value) / 255;
    }
    return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace

engine::Color Master_Color::Get_Color_ViaHex(std::string_view text) const {
    return Parse_Color(text).value_or(Color_Default_Error_);
}

bool Master_Color::Get_Is_Color_ViaHex(std::string_view text) const {
    return Parse_Color(text).has_value();
}

} // namespace settee
