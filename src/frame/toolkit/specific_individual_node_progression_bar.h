// One step of a stepped progress bar. Drawn by `ProgressNode`; `ProgressNodes { holder: ... }` draws a row.
#pragma once

#include "engine/component.h"

namespace settee {

class Specific_Individual_Node_Progression_Bar final : public engine::Component {
public:
    using Component::Component;

    void Enable_Initiate() { Set_Is_On(false); }
    void Set_Is_On(bool on) { _on.Set(on); }
    [[nodiscard]] bool Get_Is_On() const { return _on.Get(); }

private:
    engine::Property<bool> _on{this, "isOn"};
};

} // namespace settee
