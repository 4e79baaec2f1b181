// Enrols the couple in open A/B tests by a weighted draw, and has each joined test's variant applied.
// A participation stays in the profile for good: it is never drawn again.
#pragma once

#include "engine/component.h"

namespace settee {

struct Info_AB;

class Master_AB final : public engine::Component {
public:
    using Component::Component;

    // The weight of the group of exactly that name, as number text; empty when there is none.
    [[nodiscard]] std::string Get_Weight_ViaGroupName(const std::shared_ptr<Info_AB>& /*test*/,
                                                      std::string_view /*group_name*/) const {
        return {};
    }
};

} // namespace settee
