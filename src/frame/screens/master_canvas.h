// The screen manager: it owns a scene's canvases, keeps the open ones as a stack, and runs the
// short input block that keeps a stray tap from reaching a screen that has only just opened.
#pragma once

#include "engine/holder.h"

namespace settee {

class Canvas_Generic_Misc;
class Master_Toast;

class Master_Canvas final : public engine::Component {
public:
    using Component::Component;

    // Places a canvas in the scene. The QML file of the same name draws it from the controller's
    // elements, and sends the commands of its controls to the controller.
    Canvas_Generic_Misc& Add_Canvas(std::string name, engine::Component& controller);

    void Enable_Initiate();

    void Canvas_Open_ViaName(std::string_view name);
    void Canvas_Close_ViaName(std::string_view name);
    void Canvas_Open_ViaMisc(Canvas_Generic_Misc& canvas);
    void Canvas_Close_ViaMisc(Canvas_Generic_Misc& canvas);
    void Try_Remove_CanvasFromOpenCanvasList(const Canvas_Generic_Misc& canvas);
    void Force_Close_All();

    [[nodiscard]] bool Get_Is_Canvas_Open_ViaName(std::string_view name) const;
    // "NA" when no screen is open.
    [[nodiscard]] std::string Get_Latest_Screen_Name_Open() const;
    // Bottom first.
    [[nodiscard]] std::vector<std::string> Get_List_Screen_Name_Open() const;
    [[nodiscard]] Canvas_Generic_Misc* Get_Canvas_ViaName(std::string_view name) const;

    void Reset_Blocker();
    [[nodiscard]] bool Get_Is_Blocked() const { return Is_Blocked_; }
    [[nodiscard]] float Get_Duration_Blocked() const { return _flt_Button_Blocked_Duration_Current; }
    void Try_UnBlock_ViaDuration();

private:
    using Canvas_List = std::vector<std::shared_ptr<Canvas_Generic_Misc>>;

    void Update(float frame_time) override;
    void Initiate_List();
    void Update_Stack_Positions();

    static constexpr float _flt_Button_Blocked_Duration_Max = 0.4f;

    engine::Ref<Master_Toast> Master_Toast_{this};
    engine::Holder _canvases{this, "canvases"};
    Canvas_List lstcgm_CanvasMisc;
    Canvas_List lstcgm_CanvasOpen;
    bool Is_Blocked_ = false;
    float _flt_Button_Blocked_Duration_Current = 0;
};

} // namespace settee
