// The two text colours that a record's dark-mode flag chooses between, and colours read from text.
#pragma once

#include "engine/component.h"

namespace settee {

class Master_Color final : public engine::Component {
public:
    using Component::Component;

    static constexpr engine::Color Color_Default_Error_{0.26f, 0.53f, 0.96f, 1};
    static constexpr engine::Color Color_Dark_{0.1843f, 0.1961f, 0.2275f, 1};
    static constexpr engine::Color Color_Dark_Bar_Background_{0.1843f, 0.1961f, 0.2275f, 0.6f};
    static constexpr engine::Color Color_Light_{1, 0.9961f, 0.9529f, 1};
    static constexpr engine::Color Color_Light_Bar_Background_{1, 0.9961f, 0.9529f, 0.6f};

    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or one of HTML's basic colour names.
    [[nodiscard]] engine::Color Get_Color_ViaHex(std::string_view text) const;
    [[nodiscard]] bool Get_Is_Color_ViaHex(std::string_view text) const;

    [[nodiscard]] engine::Color Get_Color_UseDarkMode(bool dark) const { return dark ? Color_Dark_ : Color_Light_; }
    [[nodiscard]] engine::Color Get_Color_Bar_Background_UseDarkMode(bool dark) const {
        return dark ? Color_Dark_Bar_Background_ : Color_Light_Bar_Background_;
    }
};

} // namespace settee
