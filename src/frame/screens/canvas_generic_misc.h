// One screen's layer: shown or hidden, at a place in the drawing order, drawn from a controller.
#pragma once

#include "engine/component.h"
#include "frame/screens/canvas_generic_safearea_misc.h"

namespace settee {

class Master_Canvas;

class Canvas_Generic_Misc final : public engine::Component {
public:
    Canvas_Generic_Misc(engine::World& world, std::string name, engine::Component& controller);

    void Enable_Initiate() { _shown.Set(false); }
    void Canvas_Open(int drawing_order);
    void Canvas_Close();
    // Only the top canvas of the stack takes input. One shown outside the stack always does.
    void Set_Stack_Position(int position, bool is_top);

    // A canvas's view is built when it first opens. This builds it now, so that it can be measured.
    void Prepare_Layout() { _view.Set(&_controller); }

    [[nodiscard]] const std::string& Get_CanvasName() const { return _name.Get(); }
    [[nodiscard]] int Get_Drawing_Order() const { return _drawing_order; }
    [[nodiscard]] int Get_Layer() const { return _layer.Get(); }
    [[nodiscard]] bool Get_Is_Shown() const { return _shown.Get(); }
    [[nodiscard]] engine::Component* Get_Controller() const { return &_controller; }
    [[nodiscard]] Canvas_Generic_SafeArea_Misc& Get_SafeArea() const { return *_safe_area; }

private:
    void Update(float frame_time) override;

    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Property<std::string> _name;
    engine::Component& _controller;
    engine::Link _view{this, "controller"};
    engine::Child<Canvas_Generic_SafeArea_Misc> _safe_area{this, "safeArea"};
    engine::Property<bool> _shown{this, "shown"};
    engine::Property<bool> _takes_input{this, "takesInput", true};
    engine::Property<int> _layer{this, "layer"};
    int _drawing_order = 0;
};

} // namespace settee
