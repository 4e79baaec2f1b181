/*
 * Fills the score tab, orders its blocks and routes its taps. Start creates the blocks once, and
 * Enable_Initiate_Specific moves them to the positions given by the sort records. Opening the tab
 * and changing the language both go through Update_Visual, which switches blocks by whether a
 * result has been seen and refills the stat, achievement and history lists. The frame update
 * leaves all that alone and just asks the button whether its wait has ended. Blocks are found by
 * name, so a name has to match between the array below, the sort records and the calls to
 * Get_Block.
 */
#include "play/score/specific_home_screen_score.h"

#include "analytics/master_mixpanel.h"
#include "devpanel/master_dev.h"
#include "engage/names/master_portfolio.h"
#include "frame/clock/master_timer.h"
#include "frame/screens/master_canvas.h"
#include "frame/texts/master_loc.h"
#include "frame/toolkit/specific_progression_object.h"
#include "play/score/master_score.h"
#include "play/score/specific_score_result_history.h"
#include "progress/achievement/master_achievement.h"
#include "progress/achievement/master_achievement_list.h"
#include "progress/achievement/specific_achievement_visual.h"
#include "progress/stat/specific_stat_visual.h"
#include "stores/database_progression_p_sort.h"
#include "stores/database_stat.h"
#include "stores/database_template.h"
#include "stores/database_threshold.h"
#include "stores/profile/database_profile.h"

namespace settee {
namespace {

// Update_Visual and Update_Visual_Achievements use what Get_Block returns without a null check, so
// "Score-Empty", "Score-Overview", "Score-History" and "Achievement" must stay in this list.
constexpr std::array block_names{"Header", "Personalize", "Score-Empty", "Score-Overview",
                                 "Button", "Stat",        "Achievement", "Score-History"};
constexpr std::string_view str_Mixpanel_From_Screen = "Home-Score";

// The count is taken before the next item is added: with a limit of 3, a holder of 2 takes one
// more and a holder of 3 takes none. A limit of zero or less keeps the holder empty.
bool Has_Room(const engine::Holder& holder, float most) {
    return static_cast<float>(holder.Get_Count()) < most;
}

} // namespace

Specific_Home_Screen_Score::Specific_Home_Screen_Score(engine::World& world)
    : Specific_Home_Screen(world, "Canvas_Home_Score", "Score") {}

void Specific_Home_Screen_Score::Start() {
    for (const char* name : block_names) {
        const auto block = _lst_Specific_Progression_Object.Emplace<Specific_Progression_Object>(name);
        Specific_ScrollRect_Visible_Record_Misc_->Watch(*block);
    }
    _graph.Set(&Master_Score_->Get_Graph());
}

void Specific_Home_Screen_Score::Try_Adjust_Threshold_Specific() {
    // Each limit is both input and output: the first call passes the 3 from the header, a later
    // one passes what the call before it returned.
    flt_Score_Achievement_Counter_Max =
        Database_Threshold_->Get_Value("Threshold_Score_Achievement_Counter_Max", flt_Score_Achievement_Counter_Max);
    flt_Score_Result_History_Counter_Max = Database_Threshold_->Get_Value("Threshold_Score_Result_History_Counter_Max",
                                                                          flt_Score_Result_History_Counter_Max);
}

void Specific_Home_Screen_Score::Enable_Initiate_Specific() {
    // A record that moves nothing still takes up its position.
    for (int position = 0; const auto& order : Database_Progression_P_Sort_->Get_List_Info_Sorted()) {
        // With three records of which the second is unusable or names no block, the first block
        // goes to position 0 and the third to 2.
        if (const auto block = Is_Usable(order) ? Get_Block(order->str_Name) : nullptr) {
            _lst_Specific_Progression_Object.Set_Sibling_Index(*block, position);
        }
        ++position;
    }
}

void Specific_Home_Screen_Score::Open_Canvas() {
    // First, because opening records which blocks are in sight.
    Update_Visual();
    Specific_Home_Screen::Open_Canvas();
    Master_Mixpanel_->Record_Event_Home_Score_Open();
    Show_Canvas();
    Master_Mixpanel_->Timer_Start_Event_Score_Introduction_Open();
}

void Specific_Home_Screen_Score::Try_Canvas_Click(std::string_view command) {
    // A blocked canvas drops every command, also those that the base class would handle.
    if (Master_Canvas_->Get_Is_Blocked()) {
        return;
    }
    if (command == "Score_Play") {
        Master_Score_->Try_Score_Play();
    } else if (command == "Score_Play_Blocked") {
        _button->Record_Blocked();
    } else if (command == "Achievement_View_All") {
        Master_Achievement_List_->Open_Canvas();
    } else {
        Specific_Home_Screen::Try_Canvas_Click(command);
    }
}

void Specific_Home_Screen_Score::Update(float frame_time) {
    Specific_Home_Screen::Update(frame_time);
    // Try_Unblock compares the clock with the end date kept by the button's last evaluation, so
    // the score history is not read again in each frame of the wait.
    if (Master_Canvas_->Get_Is_Canvas_Open_ViaName(_str_Canvas_Name)) {
        _button->Try_Unblock();
    }
}

void Specific_Home_Screen_Score::Update_Visual_ViaLanguageChange() {
    Update_Visual();
    // Update_Visual does not touch the graph, so it has to be asked for separately.
    Master_Score_->Update_Overview_Graph();
}

void Specific_Home_Screen_Score::Update_Visual() {
    const bool has_results = Master_Score_->Get_Has_Previously_Seen_Score();
    Get_Block("Score-Empty")->Set_Active(!has_results);
    Get_Block("Score-Overview")->Set_Active(has_results);
    Get_Block("Score-History")->Set_Active(has_results);
    Update_Visual_Texts();
    Update_Visual_Stats();
    Update_Visual_Achievements();
    Update_Visual_History();
    // Evaluates the waiting rule afresh, which also renews the dates that Try_Unblock and
    // Record_Blocked rely on.
    _button->Update_Visual();
}

void Specific_Home_Screen_Score::Update_Visual_Texts() {
    const std::string first = Master_Portfolio_->Get_Portfolio_1();
    const std::string second = Master_Portfolio_->Get_Portfolio_2();
    const std::string installed =
        Master_Timer_->Try_Convert_Format_To_YearMonth(Database_Profile_->Get_Date_Installed());
    _tmp_Names.Set_Text(Master_Loc_->Format("Home_Score_Personalized_Header"_loc, {first, second}));
    _tmp_Date_Start.Set_Text(Master_Loc_->Format("Home_Score_Personalized_Date_Start"_loc, {installed}));
    _tmp_Overview.Set_Text(Master_Loc_->Format("Home_Score_Overview_Description"_loc, {first, second}));
}

void Specific_Home_Screen_Score::Update_Visual_Stats() {
    // Without this, each refresh would add a second set of tiles behind the first.
    _stats.Clear();
    const auto* blueprint = Database_Template_->Get_Template("template_Stat_Visual");
    for (const auto& stat : Database_Stat_->Get_List_Info_Active()) {
        if (const auto tile = _stats.Instantiate<Specific_Stat_Visual>(blueprint)) {
            tile->Enable_Initiate(stat);
        }
    }
}

void Specific_Home_Screen_Score::Update_Visual_Achievements() {
    _achievements.Clear();
    const auto* blueprint = Database_Template_->Get_Template("template_Achievement_Visual");
    for (const auto& save : Master_Achievement_->Get_List_Info_Achievement_Save_Active()) {
        if (save->int_Requirement_Completed <= 0 || !Has_Room(_achievements, flt_Score_Achievement_Counter_Max)) {
            continue;
        }
        // Read before the tile is added, so the first tile gets index 0. Saves that were skipped
        // leave no gap in the numbering.
        const int index = _achievements.Get_Count();
        if (const auto tile = _achievements.Instantiate<Specific_Achievement_Visual>(blueprint)) {
            tile->Enable_Initiate(save, std::string(str_Mixpanel_From_Screen), index);
        }
    }
    // Has to follow the loop, as it goes by the tiles that were really made. The developer setting
    // keeps the block in sight even when there are none.
    Get_Block("Achievement")
        ->Set_Active(_achievements.Get_Count() > 0 || Master_Dev_->Get_Is_Achievement_Force_Show_Section_Home());
}

void Specific_Home_Screen_Score::Update_Visual_History() {
    _history.Clear();
    const auto* blueprint = Database_Template_->Get_Template("template_Score_Result_History_Specific");
    const auto saves = Master_Score_->Get_List_Score_Save_Applicable();
    // Runs from the back, where Score_Play_Button also looks for the last check-in. Of five saves
    // with a limit of 3, the fifth, fourth and third get a row, in that order.
    for (auto save = saves.rbegin(); save != saves.rend() && Has_Room(_history, flt_Score_Result_History_Counter_Max);
         ++save) {
        if (const auto row = _history.Instantiate<Specific_Score_Result_History>(blueprint)) {
            row->Enable_Initiate(*save);
        }
    }
}

std::shared_ptr<Specific_Progression_Object> Specific_Home_Screen_Score::Get_Block(std::string_view name) const {
    for (auto& block : _lst_Specific_Progression_Object.Get_Items<Specific_Progression_Object>()) {
        if (engine::Same_Name(block->Get_Name(), name)) {
            return block;
        }
    }
    return nullptr;
}

} // namespace settee
