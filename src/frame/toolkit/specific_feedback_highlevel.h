// The plain kind of rating icon: it can draw attention to itself, and hands its id to its owner at the tap,
// with no animation to wait for. Drawn by `FeedbackIcon`.
#pragma once

#include "engine/elements.h"

namespace settee {

class Specific_Feedback_Highlevel final : public engine::Component {
public:
    using Transfer = std::function<void(std::string_view id)>;

    Specific_Feedback_Highlevel(engine::World& world, std::string id, Transfer transfer = {})
        : Component(world), _str_Feedback_ID(this, "command", std::move(id)), _transfer(std::move(transfer)) {}

    void Try_Canvas_Click(std::string_view /*command*/) override {
        if (_transfer) {
            _transfer(_str_Feedback_ID.Get());
        }
    }

    void Set_Animation_Idle() { Try_Play("Idle"); }
    void Set_Animation_Reminder() { Try_Play("Reminder"); }

private:
    void Try_Play(std::string_view state) {
        if (Is_Active_In_Hierarchy()) {
            Animator_.Play(state);
        }
    }

    engine::Property<std::string> _str_Feedback_ID;
    Transfer _transfer;
    engine::Animator Animator_{
        this, "animation", {{.name = "Idle"}, {.name = "Reminder", .duration = 0.8f, .next = "Idle"}}};
};

} // namespace settee
