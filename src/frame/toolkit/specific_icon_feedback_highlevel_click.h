// A rating icon. Its owner hears "<id>_Start" at the tap and "<id>_Finish" once the icon has played, so it
// can save at once and move on later. Drawn by `FeedbackIcon { element: view.like; positive: true; key: ... }`.
#pragma once

#include "engine/elements.h"

namespace settee {

class Specific_Icon_Feedback_Highlevel_Click final : public engine::Component {
public:
    using Transfer = std::function<void(std::string_view command)>;

    // While `is_dropping` holds, taps are ignored: an owner that drops "Start" must not get "Finish".
    Specific_Icon_Feedback_Highlevel_Click(engine::World& world, std::string id, Transfer transfer,
                                           std::function<bool()> is_dropping = {});

    // The tap, whose command is the icon's id.
    void Try_Canvas_Click(std::string_view command) override;

    // These two also bring a hidden icon back.
    void Set_Animation_Idle() { Animator_.Play("Idle"); }
    void Set_Animation_Remind();
    void Set_Animation_Hidden();

    [[nodiscard]] const std::string& Get_Animation_State() const { return Animator_.Get_State(); }

private:
    void Send(std::string_view moment) const;

    engine::Property<std::string> _id;
    Transfer _transfer;
    std::function<bool()> _is_dropping;
    // The click outlasts the input block, which an owner may start on "Start".
    engine::Animator Animator_{
        this,
        "animation",
        {{.name = "Idle"},
         {.name = "Clicked", .duration = 0.6f, .next = "Idle", .on_end = [this] { Send("Finish"); }},
         {.name = "Remind", .duration = 0.8f, .next = "Idle"},
         {.name = "Hidden", .duration = 0.2f}}};
};

} // namespace settee
