// The celebration after a pack's first completion. It asks for a like or a dislike, in one variant
// also for a few words, and then fades into the finish step.
#pragma once

#include "engine/inputs.h"
#include "frame/toolkit/specific_inputfield_raise.h"
#include "frame/toolkit/specific_scrollbar_visible_misc.h"
#include "frame/toolkit/specific_ui_shape_generator.h"
#include "play/finish_step.h"
#include "play/play_colors.h"
#include "play/played_activity.h"
#include "play/rating_icons.h"

namespace settee {

// Declares the pack celebration and the state that its steps share. Try_Game_Finished sets
// _activity, _rating and the duration, and later clicks work from them until the next opening.
// _step decides which clicks count and whether Update has a fade to run. The finish step is a
// member, so the screen itself starts the next link of the result chain.
class Database_Profile;
class Database_Threshold;
class Master_Achievement;
class Master_Canvas;
class Master_FB;
class Master_Loc;
class Master_Mixpanel;
class Master_Portfolio;
class Master_RateUs;

class Master_Pack_Finished final : public engine::Component {
public:
    using Component::Component;

    // The seconds are those of the visit that finished the pack.
    void Try_Game_Finished_ViaActivity(const Specific_Activity* item, float seconds);
    // Taken by value, as the screen keeps its own copy: the caller may move on while the couple is
    // still rating.
    void Try_Game_Finished(Played_Activity activity, float seconds);
    void Try_Canvas_Click(std::string_view command) override;

private:
    // Freeform may be left out: Rating goes straight to Fading unless the finish flow variant is
    // on and no review is due.
    enum class Step { Closed, Rating, Freeform, Fading };

    void Start() override;
    void Update(float frame_time) override;
    void Update_Visual();
    void Trigger_Achievements();
    void Generate_Shape();
    void Show_Step(Step step);
    void Try_Click_Rating(std::string_view command);
    void Try_Click_Freeform(std::string_view command);
    void Save_Rating(const analytics::Rating& rating);
    void Record_Feedback(std::string source);
    void Close();
    void Start_Fade();

    [[nodiscard]] bool Get_Is_Feedback_Valid() const;
    [[nodiscard]] bool Get_Is_Taking_Rating() const;

    static constexpr float flt_Duration_Fade_Max = 0.5f;
    // Asked of each of the two generators, so one call of Generate_Shape asks for 130 in all.
    static constexpr int int_Shape_Count = 65;

    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Database_Threshold> Database_Threshold_{this};
    engine::Ref<Master_Achievement> Master_Achievement_{this};
    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_FB> Master_FB_{this};
    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Portfolio> Master_Portfolio_{this};
    engine::Ref<Master_RateUs> Master_RateUs_{this};
    engine::Ref<Master_Section> Master_Section_{this};

    Play_Colors _colors{this, "colors"};
    engine::Element CanvasGroup_Standard_{this, "content"};
    engine::Element _obj_Close_AB_Finish_Flow{this, "closeVariant"};
    engine::Animator Animator_{
        this, "animation", {{.name = "Idle"}, {.name = "Start", .duration = 0.6f, .next = "Idle"}}};
    engine::Text _tmp_Personalized_Text{this, "greeting"};
    engine::Child<Specific_UI_Shape_Generator> Specific_UI_Shape_Generator_Behind_{this, "behind",
                                                                                   Shape_Ranges::Shower()};
    engine::Child<Specific_UI_Shape_Generator> Specific_UI_Shape_Generator_Front_{this, "front", Shape_Ranges::Burst()};

    // Each step's panel shows with its question.
    engine::Text _tmp_Rating_Description{this, "rating"};
    // The function is true while no rating is taken. It reads _step and the blocker at the time of
    // the call, so it follows each change of step.
    engine::Child<Rating_Icons> _icons{this, "icons", this, [this] { return !Get_Is_Taking_Rating(); }};
    engine::Text _tmp_Freeform_Description{this, "freeform"};
    engine::Input _tmp_InputField_Feedback{this, "message"};
    // This and the one below take the input field, so they have to be declared after it: members
    // are built in the order of their declaration.
    engine::Child<Specific_Scrollbar_Visible_Misc> Specific_Scrollbar_Visible_Misc_{this, "fader",
                                                                                    _tmp_InputField_Feedback};
    engine::Child<Specific_Inputfield_Raise> _lifter{this, "lifter", _tmp_InputField_Feedback};

    Played_Activity _activity;
    Finish_Step _finish_step{this, "Pack-Finished"};
    Step _step = Step::Closed;
    // Its sentiment is empty until the couple has rated.
    analytics::Rating _rating;
    float _flt_Duration_To_Finish_Pack = 0;
    float _flt_Duration_Fade_Current = 0;
    // Start passes this 5 in with the key of the threshold and keeps what comes back.
    float _flt_Feedback_Minimal_Count_For_Valid = 5;
};

} // namespace settee
