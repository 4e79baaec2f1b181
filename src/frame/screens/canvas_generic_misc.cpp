/*
 * Shows and hides one canvas and keeps its layer, input flag and safe area current, while
 * Master_Canvas decides its place in the stack.
 */
#include "frame/screens/canvas_generic_misc.h"

#include "frame/screens/master_canvas.h"

namespace settee {

// The controller is held by reference, so it must outlive the canvas.
Canvas_Generic_Misc::Canvas_Generic_Misc(engine::World& world, std::string name, engine::Component& controller)
    : Component(world), _name(this, "name", std::move(name)), _controller(controller) {}

void Canvas_Generic_Misc::Canvas_Open(int drawing_order) {
    _drawing_order = drawing_order;
    _layer.Set(drawing_order);
    // Safe area and view are set before the canvas is shown.
    _safe_area->Try_Set_SafeArea();
    Prepare_Layout();
    _shown.Set(true);
}

void Canvas_Generic_Misc::Canvas_Close() {
    _shown.Set(false);
    // Removal from the open list also restacks the canvases that remain.
    Master_Canvas_->Try_Remove_CanvasFromOpenCanvasList(*this);
}

void Canvas_Generic_Misc::Set_Stack_Position(int position, bool is_top) {
    _layer.Set(position);
    _takes_input.Set(is_top);
}

void Canvas_Generic_Misc::Update(float /*frame_time*/) {
    if (Get_Is_Shown()) {
        _safe_area->Try_Set_SafeArea();
    }
}

} // namespace settee
