// The line chart of the newest check-in results. Drawn by `ScoreGraph { element: view.graph }`.
#pragma once

#include "engine/holder.h"
#include "frame/toolkit/graph_parts.h"
#include "records/fwd.h"

namespace settee {

class Database_AB_Setup;
class Database_GameSprite;
class Database_Profile;
class Database_Template;
class Database_Threshold;
class Master_Timer;

class Specific_Graph_UI final : public engine::Component {
public:
    // `get_score_id` names the check-in whose history is drawn.
    Specific_Graph_UI(engine::World& world, std::function<int()> get_score_id);

    void Enable_Initiate();
    // Redraws from the history. Without results the marker stays as it was.
    void Try_Generate_Overview();

    [[nodiscard]] const engine::Holder& Get_Bars() const { return _bars; }
    [[nodiscard]] const engine::Holder& Get_Dots() const { return _dots; }
    [[nodiscard]] const Specific_Graph_UI_Indicator& Get_Indicator() const { return *Specific_Graph_UI_Indicator_; }

private:
    void Try_Initiate_Horizontal_Bar();
    void Try_Plot_Indicator(const Info_Score_Save& newest, Graph_Point point);
    [[nodiscard]] bool Get_Hides_Numbers() const;

    static constexpr int int_Horizontal_Bar_Count = 5;
    static constexpr float flt_Point_Value_Max = 100;

    engine::Ref<Database_AB_Setup> Database_AB_Setup_{this};
    engine::Ref<Database_GameSprite> Database_GameSprite_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Database_Template> Database_Template_{this};
    engine::Ref<Database_Threshold> Database_Threshold_{this};
    engine::Ref<Master_Timer> Master_Timer_{this};
    std::function<int()> _get_score_id;
    engine::Holder _bars{this, "bars"};
    engine::Holder _dots{this, "dots"};
    // x, y, x, y ...
    engine::Property<std::vector<float>> Specific_Graph_UI_Line_{this, "line"};
    engine::Child<Specific_Graph_UI_Indicator> Specific_Graph_UI_Indicator_{this, "indicator"};
    int _int_Threshold_Score_Graph_Dots_Count = 6;
};

} // namespace settee
