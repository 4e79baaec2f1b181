// The soft keyboard's height, measured once for all the fields of a scene.
#pragma once

#include "engine/component.h"

namespace settee {

class Master_Inputfield_Raise final : public engine::Component {
public:
    using Component::Component;

    static constexpr float flt_Delay_BeforeRaise = 0.8f;
    static constexpr float flt_Extra_Spacing = 50;

    void Try_Update_MobileInput_Height();
    [[nodiscard]] bool Get_Is_Calculated_MobileInput_Height() const { return _flt_MobileInput_Height.has_value(); }
    [[nodiscard]] float Get_MobileInput_Height() const { return _flt_MobileInput_Height.value_or(0); }

private:
    std::optional<float> _flt_MobileInput_Height;
};

} // namespace settee
