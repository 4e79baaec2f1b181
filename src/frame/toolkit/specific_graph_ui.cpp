/*
 * Plots the last results of a history as dots joined by a line, over a fixed set of bars, and
 * marks the newest. Enable_Initiate prepares the dot limit and the bars before it plots;
 * Try_Generate_Overview can then be called alone to redraw dots, line and marker. One switch
 * decides whether the bars show numbers or faces, and whether the marker shows its value.
 */
#include "frame/toolkit/specific_graph_ui.h"

#include "engine/text.h"
#include "frame/clock/master_timer.h"
#include "records/info_score_save.h"
#include "stores/database_ab_setup.h"
#include "stores/database_gamesprite.h"
#include "stores/database_template.h"
#include "stores/database_threshold.h"
#include "stores/profile/database_profile.h"

#include <algorithm>
#include <cmath>

namespace settee {

Specific_Graph_UI::Specific_Graph_UI(engine::World& world, std::function<int()> get_score_id)
    : Component(world), _get_score_id(std::move(get_score_id)) {}

void Specific_Graph_UI::Enable_Initiate() {
    _int_Threshold_Score_Graph_Dots_Count =
        Database_Threshold_->Get_Count("Threshold_Score_Graph_Dots_Count", _int_Threshold_Score_Graph_Dots_Count);
    Try_Initiate_Horizontal_Bar();
    // Hidden before plotting, which turns it on only if there is a result.
    Specific_Graph_UI_Indicator_->Set_Active(false);
    Try_Generate_Overview();
}

void Specific_Graph_UI::Try_Initiate_Horizontal_Bar() {
    _bars.Clear();
    for (int i = 0; i < int_Horizontal_Bar_Count; ++i) {
        // Five bars lie at 0, 0.25, 0.5, 0.75 and 1 and get the numbers 0 to 100 in steps of 25.
        // The faces count from 1, so the lowest bar has "Face_1".
        const float share = static_cast<float>(i) / (int_Horizontal_Bar_Count - 1);
        const auto bar = _bars.Emplace<Specific_Graph_UI_Horizontal_Bar>();
        bar->Update_Location({0, share});
        bar->_tmp_Description.Set_Text(engine::Number(std::nearbyint(share * flt_Point_Value_Max)));
        bar->_tmp_Description.Set_Active(!Get_Hides_Numbers());
        bar->_obj_Image_Description.Set_Sprite(
            Database_GameSprite_->Get_Sprite_ViaName("Face_" + std::to_string(i + 1)));
        bar->_obj_Image_Description.Set_Active(Get_Hides_Numbers());
    }
}

void Specific_Graph_UI::Try_Generate_Overview() {
    auto results = Database_Profile_->Get_List_Score_Save_ViaScoreID(_get_score_id());
    // The clamp keeps the erase below within the list. Of 10 results with a limit of 6, the first
    // 4 go, as the newest are taken to be at the end.
    const int kept = std::clamp(_int_Threshold_Score_Graph_Dots_Count, 0, static_cast<int>(results.size()));
    results.erase(results.begin(), results.end() - kept);

    _dots.Clear();
    std::vector<float> line;
    const auto* blueprint = Database_Template_->Get_Template("template_Graph_UI_Dot");
    for (float slot = 1; const auto& result : results) {
        // Dividing by one more than the number kept leaves a gap at both sides: three results lie
        // at 0.25, 0.5 and 0.75. A result of 80 lies at a height of 0.8.
        const Graph_Point point{slot++ / static_cast<float>(kept + 1), result->flt_Result / flt_Point_Value_Max};
        line.insert(line.end(), {point.x, point.y});
        if (const auto dot = _dots.Instantiate<Specific_Graph_UI_Dot>(blueprint)) {
            dot->Update_Location(point);
        }
        if (&result == &results.back()) {
            Try_Plot_Indicator(*result, point);
        }
    }
    Specific_Graph_UI_Line_.Set(std::move(line));
}

void Specific_Graph_UI::Try_Plot_Indicator(const Info_Score_Save& newest, Graph_Point point) {
    auto& indicator = *Specific_Graph_UI_Indicator_;
    indicator.Set_Active(true);
    indicator.Update_Location(point);
    indicator._tmp_Description.Set_Text(Master_Timer_->Try_Convert_Format_To_MonthDay(newest.str_Date_Completed));
    indicator._tmp_Result.Set_Text(engine::Number(newest.flt_Result));
    indicator._tmp_Result.Set_Active(!Get_Hides_Numbers());
}

bool Specific_Graph_UI::Get_Hides_Numbers() const {
    return Database_AB_Setup_->Is_On("AB_Score_Version");
}

} // namespace settee
