/*
 * Sizes the list in a round trip with the view: Set_Options_Width publishes the longest option,
 * and the view's "width" message brings back the measured box, from which Receive sets the list's
 * width.
 */
#include "frame/toolkit/specific_dropdown.h"

#include "frame/texts/master_loc.h"

#include <algorithm>

namespace settee {

Specific_Dropdown::Specific_Dropdown(engine::World& world, engine::Dropdown& dropdown, std::function<void()> on_changed,
                                     float list_height)
    : Component(world), _dropdown(dropdown), _on_changed(std::move(on_changed)),
      _flt_Size_Y_OptionsHolderTemplate(this, "listHeight", list_height) {}

void Specific_Dropdown::Start() {
    if (_on_changed) {
        Listen(_dropdown.On_Value_Changed, _on_changed);
    }
}

std::string Specific_Dropdown::Get_Value_Empty() const {
    return Master_Loc_->Get_Value("Dropdown_Select"_loc);
}

void Specific_Dropdown::Set_Options_Width() {
    // An empty list has no longest element to dereference, so the earlier text stays.
    if (const auto& options = _dropdown.Get_Options(); !options.empty()) {
        _longest.Set(*std::ranges::max_element(options, {}, engine::Utf16_Length));
    }
}

void Specific_Dropdown::Receive(std::string_view message, const engine::Value& value) {
    if (message == "width") {
        const float box = engine::As_Float(value);
        // A box of up to 150 gets a list of 340; a wider one gets 40 more than itself, so 400
        // gives 440.
        _list_width.Set(box <= 150 ? 340 : box + 40);
    }
}

} // namespace settee
