// The like and the dislike, side by side. Their owner hears "Feedback_Positive_Start" or
// "Feedback_Negative_Start" at the tap, and the same with "_Finish" once the icon has played.
#pragma once

#include "frame/toolkit/specific_icon_feedback_highlevel_click.h"

namespace settee {

class Rating_Icons final : public engine::Component {
public:
    // While `is_dropping` holds, the icons take no tap.
    Rating_Icons(engine::World& world, engine::Component* owner, const std::function<bool()>& is_dropping)
        : Component(world), _like(this, "like", "Feedback_Positive", Transfer_To(owner), is_dropping),
          _dislike(this, "dislike", "Feedback_Negative", Transfer_To(owner), is_dropping) {}

    void Set_Animation_Remind() {
        _like->Set_Animation_Remind();
        _dislike->Set_Animation_Remind();
    }
    // Hides the icon that was not chosen.
    void Set_Chosen(bool liked) { (liked ? _dislike : _like)->Set_Animation_Hidden(); }

private:
    using Icon = Specific_Icon_Feedback_Highlevel_Click;

    static Icon::Transfer Transfer_To(engine::Component* owner) {
        return [owner](std::string_view command) { owner->Try_Canvas_Click(command); };
    }

    engine::Child<Icon> _like;
    engine::Child<Icon> _dislike;
};

} // namespace settee
