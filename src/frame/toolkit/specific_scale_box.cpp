/*
 * Builds a row of numbered boxes and keeps at most one of them chosen. A click on a box and a
 * value set from code take the same path: the choice is stored, every box is marked, and then the
 * callback runs, so it already reads the new value. Rebuilding or resetting the row clears the
 * choice without calling back.
 */
#include "frame/toolkit/specific_scale_box.h"

#include "stores/database_template.h"

#include <algorithm>
#include <cmath>

namespace settee {

Specific_Scale_Box::Specific_Scale_Box(engine::World& world, std::function<void()> on_chosen)
    : Component(world), _on_chosen(std::move(on_chosen)) {}

void Specific_Scale_Box::Enable_Initiate(int count) {
    if (count <= 0) {
        return;
    }
    _boxes.Clear();
    _chosen_value.reset();
    const auto* blueprint = Database_Template_->Get_Template("template_Scale_Box_Individual");
    for (int i = 0; i < count; ++i) {
        if (const auto box = _boxes.Instantiate<Specific_Scale_Box_Individual>(blueprint)) {
            // Spreads the values evenly: five boxes get 0, 0.25, 0.5, 0.75 and 1. For a single box
            // the divisor is held at 1, which gives 0 instead of dividing zero by zero.
            box->Enable_Initiate(*this, i, static_cast<float>(i) / static_cast<float>(std::max(count - 1, 1)));
        }
    }
}

std::vector<std::shared_ptr<Specific_Scale_Box_Individual>> Specific_Scale_Box::Get_Boxes() const {
    return _boxes.Get_Items<Specific_Scale_Box_Individual>();
}

void Specific_Scale_Box::Set_Responder_Value(float value) {
    const auto boxes = Get_Boxes();
    if (boxes.empty()) {
        return;
    }
    // Relies on the boxes standing in rising order of value. For 0.3 among five boxes it finds
    // 0.5, then steps back to 0.25, which is nearer. A tie such as 0.375 goes to the lower box.
    auto chosen = std::ranges::find_if(boxes, [value](const auto& box) { return box->Get_Responder_Value() >= value; });
    if (chosen == boxes.end()) {
        chosen = boxes.begin() + std::lrint(static_cast<float>(boxes.size()) / 2);
    } else if (chosen != boxes.begin() &&
               value - chosen[-1]->Get_Responder_Value() <= chosen[0]->Get_Responder_Value() - value) {
        --chosen;
    }
    Set_Specific_Scale_Box_Active(**chosen);
}

void Specific_Scale_Box::Set_Specific_Scale_Box_Active(const Specific_Scale_Box_Individual& box) {
    Show_Chosen(&box);
    if (_on_chosen) {
        _on_chosen();
    }
}

void Specific_Scale_Box::Show_Chosen(const Specific_Scale_Box_Individual* chosen) {
    _chosen_value = chosen ? std::optional(chosen->Get_Responder_Value()) : std::nullopt;
    for (const auto& box : Get_Boxes()) {
        // Compares addresses, so a null choice unmarks every box.
        box->Set_Is_Chosen(box.get() == chosen);
    }
}

void Specific_Scale_Box_Individual::Enable_Initiate(Specific_Scale_Box& owner, int index, float value) {
    // Kept as a plain pointer, so the row must outlive its boxes. Until it is set, clicks do
    // nothing.
    Specific_Scale_Box_ = &owner;
    _flt_Responder_Value = value;
    _tmp_Description.Set_Text(std::to_string(index + 1));
}

void Specific_Scale_Box_Individual::Try_Canvas_Click(std::string_view command) {
    if (command == "Set_Active" && Specific_Scale_Box_) {
        Specific_Scale_Box_->Set_Specific_Scale_Box_Active(*this);
    }
}

} // namespace settee
