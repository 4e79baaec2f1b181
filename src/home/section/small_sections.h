// The section kinds that hold no activities.
#pragma once

#include "frame/toolkit/specific_icon_feedback_highlevel_click.h"
#include "frame/toolkit/specific_ui_shape_generator.h"
#include "home/section/specific_section.h"

namespace settee {

class Database_Card;
class Specific_Home_Screen_Explore;

// A heading for the sections below it.
class Specific_Section_Title_Only final : public Specific_Section {
public:
    using Specific_Section::Specific_Section;
};

// Leads to the Explore tab. Its title tells roughly how many cards there are.
class Specific_Section_Explore final : public Specific_Section {
public:
    using Specific_Section::Specific_Section;

    void Try_Canvas_Click(std::string_view command) override;

private:
    void Update_Visual_Specific() override;

    engine::Ref<Database_Card> Database_Card_{this};
    engine::Ref<Specific_Home_Screen_Explore> Specific_Home_Screen_Explore_{this};
};

// Asks whether the couple enjoys the app. An answer counts no interaction against the view rule.
class Specific_Section_Check_In final : public Specific_Section {
public:
    using Specific_Section::Specific_Section;

    void Try_Canvas_Click(std::string_view command) override;

private:
    using Icon = Specific_Icon_Feedback_Highlevel_Click;

    [[nodiscard]] Icon::Transfer Make_Transfer();
    [[nodiscard]] std::function<bool()> Make_Block_Test();
    void Record_Answer(const std::string& answer);
    void Celebrate(Specific_UI_Shape_Generator& confetti, int shapes);

    engine::Element _obj_Feedback_Button_Holder{this, "answers"};
    engine::Child<Icon> _negative{this, "negative", "Feedback_Negative", Make_Transfer(), Make_Block_Test()};
    engine::Child<Icon> _positive{this, "positive", "Feedback_Positive", Make_Transfer(), Make_Block_Test()};
    engine::Child<Specific_UI_Shape_Generator> _confetti_negative{this, "negativeConfetti"};
    engine::Child<Specific_UI_Shape_Generator> _confetti_positive{this, "positiveConfetti"};
};

} // namespace settee
