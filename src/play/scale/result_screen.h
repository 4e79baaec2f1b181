// What the results of check-ins and quizzes share. Straight after play, a few seconds of suspense come
// before the result and the finish step after it; a result that is looked up again has neither.
#pragma once

#include "engine/inputs.h"
#include "play/finish_step.h"

namespace settee {

class Master_Canvas;
class Master_Loc;
class Master_Mixpanel;

class Result_Screen : public engine::Component {
protected:
    // Both names are literals.
    Result_Screen(engine::World& world, std::string_view canvas, std::string_view from_screen)
        : Component(world), _canvas(canvas), _finish_step(this, from_screen) {}

    void Open_Canvas(bool with_loading);
    void Close_Canvas();
    // Does nothing for a result that was looked up again.
    void Try_Open_Dependencies(const Shared<Info_Activity>& activity) const;

    [[nodiscard]] bool Get_Is_First_View() const { return _bln_With_Loading; }
    [[nodiscard]] bool Get_Takes_Commands() const;

    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};

private:
    // Fills the result panel, when it appears and when the language changes.
    virtual void Update_Visual() = 0;

    void Start() final;
    void Update(float frame_time) final;
    void Show_Result();

    static constexpr float flt_Progression_Bar_Time_Min = 3;
    static constexpr float flt_Progression_Bar_Time_Max = 5;

    engine::Ref<Master_Canvas> Master_Canvas_{this};

    // The loading panel; its fill is that of the bar.
    engine::Image _loading{this, "loading", false};
    engine::Scroll_View _result{this, "result", false};

    std::string_view _canvas;
    Finish_Step _finish_step;
    bool _bln_With_Loading = false;
    float _flt_Progression_Bar_Time_Current = 0;
    float _flt_Progression_Bar_Duration = 0;
};

} // namespace settee
