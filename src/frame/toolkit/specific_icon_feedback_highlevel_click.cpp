/*
 * Turns a tap into two messages: "Start" goes out at once, and "Finish" follows from the animator
 * when the click has played. The animator's state also serves as the guard, so a second tap during
 * the click is ignored.
 */
#include "frame/toolkit/specific_icon_feedback_highlevel_click.h"

namespace settee {

Specific_Icon_Feedback_Highlevel_Click::Specific_Icon_Feedback_Highlevel_Click(engine::World& world, std::string id,
                                                                               Transfer transfer,
                                                                               std::function<bool()> is_dropping)
    : Component(world), _id(this, "command", std::move(id)), _transfer(std::move(transfer)),
      _is_dropping(std::move(is_dropping)) {}

void Specific_Icon_Feedback_Highlevel_Click::Try_Canvas_Click(std::string_view /*command*/) {
    if (Animator_.Is_In("Clicked") || Animator_.Is_In("Hidden") || (_is_dropping && _is_dropping())) {
        return;
    }
    if (Is_Active_In_Hierarchy()) {
        Animator_.Play("Clicked");
    }
    // Sent after the click begins to play, so an owner that hides the icon in answer to "Start" is
    // not overruled by the click.
    Send("Start");
}

void Specific_Icon_Feedback_Highlevel_Click::Set_Animation_Remind() {
    if (Is_Active_In_Hierarchy()) {
        Animator_.Play("Remind");
    }
}

void Specific_Icon_Feedback_Highlevel_Click::Set_Animation_Hidden() {
    if (!Animator_.Is_In("Hidden")) {
        Animator_.Play("Hidden");
    }
}

void Specific_Icon_Feedback_Highlevel_Click::Send(std::string_view moment) const {
    // The id "like" and the moment "Start" give "like_Start".
    if (_transfer) {
        _transfer(_id.Get() + "_" + std::string(moment));
    }
}

} // namespace settee
