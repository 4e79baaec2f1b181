// Makes confetti and moves it. The shapes are plain values and reach the view as one list of numbers,
// which keeps a burst cheap. Drawn by `Confetti { element: view.confetti }`, which fills its parent.
#pragma once

#include "engine/component.h"
#include "frame/toolkit/shape_ranges.h"

namespace settee {

class Specific_UI_Shape_Generator final : public engine::Component {
public:
    explicit Specific_UI_Shape_Generator(engine::World& world, Shape_Ranges ranges = Shape_Ranges::Burst());

    // Checks the ranges; a generator with unsound ones makes nothing. It also runs at the start.
    void Enable_Initiate();
    void Generate_Shape(int amount);
    void Clear_Old();

    [[nodiscard]] const std::vector<Specific_UI_Shape>& Get_Shapes() const { return _shapes; }

private:
    void Start() override { Enable_Initiate(); }
    void Update(float frame_time) override;
    void Generate_Shape_Specific();
    void Publish();

    Shape_Ranges _ranges;
    std::vector<Specific_UI_Shape> _shapes;
    // For each shape: sprite, spawn x and y, moved x and y, scale, angle, red, green, blue and alpha.
    engine::Property<std::vector<float>> _numbers{this, "shapes"};
    bool _bln_Passed_Safety = false;
};

} // namespace settee
