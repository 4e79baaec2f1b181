// The rules of the relationship check-in, without a screen: which one is offered, what the answers
// add up to, and which feedback they earn. All of its state lives in the profile.
#pragma once

#include "frame/toolkit/specific_graph_ui.h"
#include "records/fwd.h"

namespace settee {

class Database_Profile;
class Database_Score;
class Database_Score_Card;
class Database_Score_Feedback;
class Database_Threshold;
class Master_Mixpanel;
class Master_Score_Introduction;
class Master_Score_Play;
class Master_Timer;

class Master_Score final : public engine::Component {
public:
    explicit Master_Score(engine::World& world);

    // Stands for a skipped answer, and for a result or a difference that cannot be told.
    static constexpr float flt_Skip_Value = -1;

    // Resumes a check-in that has answers, and otherwise introduces a new one. It does not ask whether one is due.
    void Try_Score_Play();
    void Update_Overview_Graph();
    // For the score tab to show.
    [[nodiscard]] Specific_Graph_UI& Get_Graph() const { return *Specific_Graph_UI_; }

    // The first check-in of the store that is enabled and has a card; null, or id 0, when there is none.
    [[nodiscard]] Shared<Info_Score> Get_Info_Score_Applicable() const;
    [[nodiscard]] int Get_Score_ID_Applicable() const;
    [[nodiscard]] bool Get_Is_Applicable_Score_ViaID(int score_id) const;
    [[nodiscard]] bool Get_Has_Score_Save_Unfinished_Applicable_ViaScoreID(int score_id) const;
    [[nodiscard]] bool Get_Has_Previously_Seen_Score() const;
    // The finished check-ins of the score on offer, oldest first.
    [[nodiscard]] List<Info_Score_Save> Get_List_Score_Save_Applicable() const;

    // A score's order is the number of its earlier finished check-ins.
    [[nodiscard]] int Get_Score_Order_ViaScoreID(int score_id) const;
    [[nodiscard]] int Get_Score_Order_ViaScoreSave(const Shared<Info_Score_Save>& save) const;
    [[nodiscard]] float Get_Duration_From_Previous_Finish() const;
    // What stands for a check-in where the weekly goal and the result chain expect an activity.
    [[nodiscard]] static Shared<Info_Activity> Get_Info_Activity_ViaScore(const Info_Score& score);

    // Whole numbers from 0 to 100, rounded up in single precision: an answer of 0.3 gives 31.
    [[nodiscard]] static float Get_Result_Score_Card(const Shared<Info_Score_Card_Save>& card);
    [[nodiscard]] static float Get_Difference_Score_Card(const Shared<Info_Score_Card_Save>& card);
    [[nodiscard]] static float Get_Result_Score(const Shared<Info_Score_Save>& save);

    // Chooses feedback for the highest, the lowest and the most divided cards. Ties are drawn at random.
    [[nodiscard]] std::vector<int> Get_List_Score_Feedback_ID(const Shared<Info_Score_Save>& save) const;
    // The feedback that was chosen for the save in one category, disabled records included.
    [[nodiscard]] List<Info_Score_Feedback> Get_List_Score_Feedback_ViaCategory(const Info_Score_Save& save,
                                                                                std::string_view category) const;
    void Try_Record_Score_Feedback_Final(const Shared<Info_Score_Save>& save) const;

private:
    // How strongly a card speaks for a category; nothing when it does not qualify.
    using Strength = std::function<std::optional<float>(const Info_Score_Card_Save&)>;

    void Start() override;
    [[nodiscard]] List<Info_Score_Card_Save> Pick_Strongest(const Info_Score_Save& save,
                                                            const Strength& strength) const;

    static constexpr float flt_Double_Skip_Result = 50;

    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Database_Score> Database_Score_{this};
    engine::Ref<Database_Score_Card> Database_Score_Card_{this};
    engine::Ref<Database_Score_Feedback> Database_Score_Feedback_{this};
    engine::Ref<Database_Threshold> Database_Threshold_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Score_Introduction> Master_Score_Introduction_{this};
    engine::Ref<Master_Score_Play> Master_Score_Play_{this};
    engine::Ref<Master_Timer> Master_Timer_{this};

    engine::Child<Specific_Graph_UI> Specific_Graph_UI_;

    float flt_Threshold_Score_Feedback_Positive_Min = 70;
    float flt_Threshold_Score_Feedback_Negative_Max = 30;
    float flt_Threshold_Score_Feedback_Difference_Min = 30;
    float flt_Threshold_Score_Feedback_Count = 2;
};

} // namespace settee
