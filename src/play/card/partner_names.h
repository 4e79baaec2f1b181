// The two names that a card's texts speak of.
#pragma once

#include "engine/text.h"

namespace settee {

struct Partner_Names {
    // In one pass, so that a typed name is never read as a placeholder.
    [[nodiscard]] std::string Fill(std::string_view text) const {
        return engine::Fill(text, {{"{p_me}", me}, {"{p_babe}", babe}});
    }

    std::string me;
    std::string babe;
};

} // namespace settee
