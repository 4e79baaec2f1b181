// The score tab of the home screen: the couple's progress page, and the way into the weekly check-in.
// It consists of named blocks, whose order comes from the content.
#pragma once

#include "home/tabs/specific_home_screen.h"
#include "play/score/score_play_button.h"

namespace settee {

class Database_Progression_P_Sort;
class Database_Stat;
class Master_Achievement;
class Master_Achievement_List;
class Master_Portfolio;
class Specific_Progression_Object;

class Specific_Home_Screen_Score final : public Specific_Home_Screen {
public:
    explicit Specific_Home_Screen_Score(engine::World& world);

    void Open_Canvas() override;
    // Besides those of every tab: "Score_Play", "Score_Play_Blocked" and "Achievement_View_All".
    void Try_Canvas_Click(std::string_view command) override;
    // Rebuilds all that the tab shows but the graph, which Master_Score redraws.
    void Update_Visual();

    [[nodiscard]] bool Get_Is_Score_Available() const { return _button->Get_Is_Score_Available(); }
    [[nodiscard]] int Get_Achievement_Visible_Counter() const { return _achievements.Get_Count(); }

private:
    void Start() override;
    void Update(float frame_time) override;
    void Try_Adjust_Threshold_Specific() override;
    void Enable_Initiate_Specific() override;
    void Update_Visual_ViaLanguageChange() override;

    void Update_Visual_Texts();
    void Update_Visual_Stats();
    void Update_Visual_Achievements();
    void Update_Visual_History();
    // Null when no block has that name.
    [[nodiscard]] std::shared_ptr<Specific_Progression_Object> Get_Block(std::string_view name) const;

    engine::Ref<Database_Progression_P_Sort> Database_Progression_P_Sort_{this};
    engine::Ref<Database_Stat> Database_Stat_{this};
    engine::Ref<Database_Threshold> Database_Threshold_{this};
    engine::Ref<Master_Achievement> Master_Achievement_{this};
    engine::Ref<Master_Achievement_List> Master_Achievement_List_{this};
    engine::Ref<Master_Portfolio> Master_Portfolio_{this};
    engine::Ref<Master_Score> Master_Score_{this};
    engine::Ref<Master_Timer> Master_Timer_{this};

    engine::Holder _lst_Specific_Progression_Object{this, "blocks"};
    engine::Text _tmp_Names{this, "names"};
    engine::Text _tmp_Date_Start{this, "since"};
    engine::Text _tmp_Overview{this, "overview"};
    engine::Link _graph{this, "graph"};
    engine::Child<Score_Play_Button> _button{this, "button"};
    engine::Holder _stats{this, "stats"};
    engine::Holder _achievements{this, "achievements"};
    engine::Holder _history{this, "history"};

    float flt_Score_Achievement_Counter_Max = 3;
    float flt_Score_Result_History_Counter_Max = 3;
};

} // namespace settee
