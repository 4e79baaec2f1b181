// The small badge on a tile or a section: "New", or the days that are left. Hidden until it is set up.
// Drawn by `LabelChip { element: view.label }`.
#pragma once

#include "engine/elements.h"
#include "records/fwd.h"

namespace settee {

class Database_GameSprite;
class Master_Color;
class Master_Loc;

class Specific_Label final : public engine::Component {
public:
    explicit Specific_Label(engine::World& world);

    // Acts once. A missing or disabled record leaves the chip hidden.
    void Enable_Initiate(Shared<Info_Label> label, bool dark_mode);
    // Shows the time as whole days, rounded up and at least 1. Cheap enough to call in every frame.
    void Update_Visual_Description(float seconds_left);
    void Clear_Old() { Destroy(); }

    [[nodiscard]] bool Get_Is_Legit() const;
    [[nodiscard]] const Shared<Info_Label>& Get_Info() const { return Info_Label_; }
    [[nodiscard]] const engine::Text& Get_Description() const { return _tmp_Description; }

private:
    void Update_Border();
    void Update_Visual();
    [[nodiscard]] engine::Color Get_Part_Color(bool dark_mode, bool has_own, std::string_view own) const;

    static constexpr std::string_view str_Description_Trailing_Days = "_Days";
    static constexpr std::string_view str_Description_Trailing_Day = "_Day";

    engine::Ref<Database_GameSprite> Database_GameSprite_{this};
    engine::Ref<Master_Color> Master_Color_{this};
    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Element Image_Background_{this, "background"};
    engine::Image Image_Icon_{this, "icon"};
    engine::Text _tmp_Description{this, "description"};
    engine::Property<bool> _obj_Border_Left{this, "borderLeft"};
    engine::Property<bool> _obj_Border_Right{this, "borderRight"};
    engine::Property<bool> _obj_Spacing{this, "spaced"};
    Shared<Info_Label> Info_Label_;
    // 0 while the plain text is shown.
    float _flt_Days_Shown = 0;
    bool _bln_Is_DarkMode = false;
    bool _bln_Is_Initiated = false;
};

} // namespace settee
