// The foot of a question of the day's card, which asks whether the couple liked it. After their
// answer it throws confetti, fades, and closes the screen.
#pragma once

#include "frame/toolkit/specific_ui_shape_generator.h"
#include "play/rating_icons.h"

namespace settee {

class Master_Daily_Play;
class Master_Loc;

class Daily_Feedback final : public engine::Component {
public:
    // The key of the word for the daily's kind.
    Daily_Feedback(engine::World& world, std::string type_key) : Component(world), _str_Type_Loc(std::move(type_key)) {}

    void Try_Canvas_Click(std::string_view command) override;

private:
    void Start() override;
    void Update(float frame_time) override;
    void Update_Visual();
    void Start_Fade(int shapes);

    static constexpr float flt_Feedback_Fade_Duration_Max_Daily = 2;
    static constexpr int int_Shapes_Positive = 120;
    static constexpr int int_Shapes_Negative = 5;

    engine::Ref<Master_Daily_Play> Master_Daily_Play_{this};
    engine::Ref<Master_Loc> Master_Loc_{this};

    engine::Element CanvasGroup_Feedback_Daily_{this, "group"};
    engine::Text _tmp_Feedback_Daily{this, "prompt"};
    engine::Child<Rating_Icons> _icons{this, "icons", this, [this] { return _bln_Is_Feedback_Fading_Daily; }};
    engine::Child<Specific_UI_Shape_Generator> _confetti{this, "confetti", Shape_Ranges::Fountain()};

    std::string _str_Type_Loc;
    bool _bln_Is_Feedback_Fading_Daily = false;
    float _flt_Feedback_Fade_Duration_Current_Daily = 0;
};

} // namespace settee
