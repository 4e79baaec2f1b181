// What a dropdown needs beyond its options: the text of "no choice yet", a list wide enough for the longest
// option, and word to its owner of a change. Drawn by `Dropdown { element: view.day; aid: view.dayAid }`.
#pragma once

#include "engine/inputs.h"

namespace settee {

class Master_Loc;

class Specific_Dropdown final : public engine::Component {
public:
    // With a list height of 0, the list is as high as its options need.
    Specific_Dropdown(engine::World& world, engine::Dropdown& dropdown, std::function<void()> on_changed = {},
                      float list_height = 0);

    [[nodiscard]] std::string Get_Value_Empty() const;
    // Call it after the options have changed.
    void Set_Options_Width();
    // 0 until the view has measured the longest option; the list is then as wide as the box.
    [[nodiscard]] float Get_Options_Width() const { return _list_width.Get(); }

    // Message: "width" with the width of a box that shows the longest option.
    void Receive(std::string_view message, const engine::Value& value) override;

private:
    void Start() override;

    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Dropdown& _dropdown;
    std::function<void()> _on_changed;
    engine::Property<std::string> _longest{this, "longest"};
    engine::Property<float> _list_width{this, "listWidth"};
    engine::Property<float> _flt_Size_Y_OptionsHolderTemplate;
};

} // namespace settee
