// The parts of the score history graph. Positions are shares of its area, from the bottom left.
#pragma once

#include "engine/elements.h"

namespace settee {

struct Graph_Point {
    float x = 0;
    float y = 0;
};

class Specific_Graph_UI_Dot : public engine::Component {
public:
    using Component::Component;

    void Update_Location(Graph_Point point) {
        _x.Set(point.x);
        _y.Set(point.y);
    }
    [[nodiscard]] Graph_Point Get_Location() const { return {_x.Get(), _y.Get()}; }

private:
    engine::Property<float> _x{this, "x"};
    engine::Property<float> _y{this, "y"};
};

// A line across the graph, marked with its value or with a face.
class Specific_Graph_UI_Horizontal_Bar final : public Specific_Graph_UI_Dot {
public:
    using Specific_Graph_UI_Dot::Specific_Graph_UI_Dot;

    engine::Text _tmp_Description{this, "number"};
    engine::Image _obj_Image_Description{this, "picture"};
};

// Marks the newest result with its date and its value.
class Specific_Graph_UI_Indicator final : public Specific_Graph_UI_Dot {
public:
    using Specific_Graph_UI_Dot::Specific_Graph_UI_Dot;

    engine::Text _tmp_Description{this, "date"};
    engine::Text _tmp_Result{this, "result"};
};

} // namespace settee
