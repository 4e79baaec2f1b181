/*
 * Keeps two lists: the canvases known by name and, in opening order, those now open. Opening
 * pushes a canvas on the stack and shows it; closing goes through the canvas, which hides itself
 * and calls back to be removed. Both end by renumbering the stack, so that only the last canvas
 * takes input. The input block is just a timed flag: callers have to ask Get_Is_Blocked before
 * acting on a tap.
 */
#include "frame/screens/master_canvas.h"

#include "frame/screens/canvas_generic_misc.h"
#include "frame/toast/master_toast.h"

#include <algorithm>

namespace settee {
namespace {

Canvas_Generic_Misc* First_Named(const std::vector<std::shared_ptr<Canvas_Generic_Misc>>& canvases,
                                 std::string_view name) {
    const auto found = std::ranges::find(canvases, name, &Canvas_Generic_Misc::Get_CanvasName);
    return found == canvases.end() ? nullptr : found->get();
}

} // namespace

Canvas_Generic_Misc& Master_Canvas::Add_Canvas(std::string name, engine::Component& controller) {
    return *_canvases.Emplace<Canvas_Generic_Misc>(std::move(name), controller);
}

void Master_Canvas::Enable_Initiate() {
    Initiate_List();
    if (Master_Toast_) {
        Master_Toast_->Enable_Initiate();
    }
}

void Master_Canvas::Initiate_List() {
    // The list is a snapshot, so a canvas added later is not found by name until this runs again.
    lstcgm_CanvasMisc = _canvases.Get_Items<Canvas_Generic_Misc>();
    lstcgm_CanvasOpen.clear();
    for (const auto& canvas : lstcgm_CanvasMisc) {
        canvas->Enable_Initiate();
    }
}

void Master_Canvas::Canvas_Open_ViaName(std::string_view name) {
    if (auto* canvas = Get_Canvas_ViaName(name)) {
        Canvas_Open_ViaMisc(*canvas);
    }
}

void Master_Canvas::Canvas_Close_ViaName(std::string_view name) {
    if (auto* canvas = First_Named(lstcgm_CanvasOpen, name)) {
        Canvas_Close_ViaMisc(*canvas);
    }
}

void Master_Canvas::Canvas_Open_ViaMisc(Canvas_Generic_Misc& canvas) {
    // The check goes by name, so a second canvas of the same name is also refused while the first
    // is open.
    if (Get_Is_Canvas_Open_ViaName(canvas.Get_CanvasName())) {
        return;
    }
    lstcgm_CanvasOpen.push_back(std::static_pointer_cast<Canvas_Generic_Misc>(canvas.shared_from_this()));
    // The size is read after the push, so the first canvas gets 1.
    canvas.Canvas_Open(static_cast<int>(lstcgm_CanvasOpen.size()));
    Update_Stack_Positions();
}

void Master_Canvas::Canvas_Close_ViaMisc(Canvas_Generic_Misc& canvas) {
    canvas.Canvas_Close();
}

void Master_Canvas::Try_Remove_CanvasFromOpenCanvasList(const Canvas_Generic_Misc& canvas) {
    std::erase_if(lstcgm_CanvasOpen, [&canvas](const auto& open) { return open.get() == &canvas; });
    Update_Stack_Positions();
}

void Master_Canvas::Force_Close_All() {
    // Ends because each close calls back into Try_Remove_CanvasFromOpenCanvasList, which shortens
    // the list.
    while (!lstcgm_CanvasOpen.empty()) {
        Canvas_Close_ViaMisc(*lstcgm_CanvasOpen.back());
    }
}

// Drawing orders are never renumbered, so two can tie after a screen below the top has closed.
// Drawing and hit-testing therefore go by the position in the stack.
void Master_Canvas::Update_Stack_Positions() {
    // With A, B and C open at orders 1, 2 and 3, closing B and opening D gives D order 3 as well;
    // the positions become A 1, C 2 and D 3.
    int position = 0;
    for (const auto& canvas : lstcgm_CanvasOpen) {
        canvas->Set_Stack_Position(++position, canvas == lstcgm_CanvasOpen.back());
    }
}

bool Master_Canvas::Get_Is_Canvas_Open_ViaName(std::string_view name) const {
    return First_Named(lstcgm_CanvasOpen, name) != nullptr;
}

std::string Master_Canvas::Get_Latest_Screen_Name_Open() const {
    if (lstcgm_CanvasOpen.empty()) {
        return "NA";
    }
    const auto& top = lstcgm_CanvasOpen.back();
    return top->Is_Destroyed() ? std::string() : top->Get_CanvasName();
}

std::vector<std::string> Master_Canvas::Get_List_Screen_Name_Open() const {
    std::vector<std::string> names;
    std::ranges::transform(lstcgm_CanvasOpen, std::back_inserter(names), &Canvas_Generic_Misc::Get_CanvasName);
    return names;
}

Canvas_Generic_Misc* Master_Canvas::Get_Canvas_ViaName(std::string_view name) const {
    return First_Named(lstcgm_CanvasMisc, name);
}

// Calling this during a block starts the full wait again.
void Master_Canvas::Reset_Blocker() {
    Is_Blocked_ = true;
    _flt_Button_Blocked_Duration_Current = 0;
}

void Master_Canvas::Try_UnBlock_ViaDuration() {
    if (_flt_Button_Blocked_Duration_Current >= _flt_Button_Blocked_Duration_Max) {
        Is_Blocked_ = false;
    }
}

void Master_Canvas::Update(float frame_time) {
    if (Is_Blocked_) {
        // With frames of 0.15 seconds the block lifts on the third, at 0.45.
        _flt_Button_Blocked_Duration_Current += frame_time;
        Try_UnBlock_ViaDuration();
    }
}

} // namespace settee
