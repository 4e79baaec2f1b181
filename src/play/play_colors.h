// The colours that an activity gives to the screens on which it is introduced and played. The element's
// own colour is the background; `ink` is for what stands on it, `onInk` for a caption on a filled button.
#pragma once

#include "engine/elements.h"
#include "records/fwd.h"

namespace settee {

class Master_Color;

class Play_Colors final : public engine::Element {
public:
    Play_Colors(engine::Component* owner, std::string_view name) : Element(owner, name), Master_Color_(owner) {}

    void Update_Visual(const Info_Activity& activity);

private:
    engine::Ref<Master_Color> Master_Color_;
    engine::Property<engine::Color> _ink{this, "ink"};
    engine::Property<engine::Color> _on_ink{this, "onInk"};
    engine::Property<engine::Color> _bar_background{this, "barBackground"};
};

} // namespace settee
