// The part of a spinner card that completes its question with one of several options in turn.
#pragma once

#include "engine/elements.h"

namespace settee {

class Specific_Card_Spinner final : public engine::Component {
public:
    using Component::Component;

    // Takes the options' texts and moves on to the next of them. Without any, the spinner is hidden.
    void Show_Next(std::vector<std::string> options);
    // "Spin" moves on too.
    void Try_Canvas_Click(std::string_view command) override;

private:
    void Spin();

    engine::Text _tmp_Text{this, "option", false};
    engine::Animator Animator_{
        this, "animator", {{.name = "Idle"}, {.name = "Start", .duration = 0.35f, .next = "Idle"}}};
    std::vector<std::string> _options;
    int _int_Index_Current = -1;
};

} // namespace settee
