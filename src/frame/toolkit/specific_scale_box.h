// An answer scale as a row of numbered boxes, of which one is chosen. Values run from 0 to 1.
// Drawn by `ScaleBoxes { element: view.boxes }`.
#pragma once

#include "engine/holder.h"

namespace settee {

class Database_Template;
class Specific_Scale_Box_Individual;

class Specific_Scale_Box final : public engine::Component {
public:
    // `on_chosen` is called whenever a box becomes the chosen one.
    explicit Specific_Scale_Box(engine::World& world, std::function<void()> on_chosen = {});

    // Builds the row anew, with none chosen. A count of 0 or less keeps the row as it is.
    void Enable_Initiate(int count);

    // Chooses the nearest box; the middle one for a value beyond the last.
    void Set_Responder_Value(float value);
    void Set_Specific_Scale_Box_Active(const Specific_Scale_Box_Individual& box);
    void Reset_Specific_Scale_Box_Active() { Show_Chosen(nullptr); }

    // 0.5 while no box is chosen.
    [[nodiscard]] float Get_Responder_Value() const { return _chosen_value.value_or(0.5f); }
    [[nodiscard]] bool Get_Is_Made_Response() const { return _chosen_value.has_value(); }
    [[nodiscard]] std::vector<std::shared_ptr<Specific_Scale_Box_Individual>> Get_Boxes() const;

private:
    void Show_Chosen(const Specific_Scale_Box_Individual* chosen);

    engine::Ref<Database_Template> Database_Template_{this};
    engine::Holder _boxes{this, "boxes"};
    std::function<void()> _on_chosen;
    std::optional<float> _chosen_value;
};

class Specific_Scale_Box_Individual final : public engine::Component {
public:
    using Component::Component;

    void Enable_Initiate(Specific_Scale_Box& owner, int index, float value);
    void Set_Is_Chosen(bool chosen) { _chosen.Set(chosen); }
    void Try_Canvas_Click(std::string_view command) override;

    [[nodiscard]] bool Get_Is_Chosen() const { return _chosen.Get(); }
    [[nodiscard]] float Get_Responder_Value() const { return _flt_Responder_Value; }

private:
    Specific_Scale_Box* Specific_Scale_Box_ = nullptr;
    engine::Text _tmp_Description{this, "number"};
    engine::Property<bool> _chosen{this, "chosen"};
    float _flt_Responder_Value = 0;
};

} // namespace settee
