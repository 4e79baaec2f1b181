// The screen on which a check-in is answered, with one scale for each responder. The answers go into
// the profile's unfinished save as they are given, so a check-in that is left half-way resumes later.
#pragma once

#include "engine/inputs.h"
#include "play/scale/scale_play.h"

namespace settee {

namespace analytics {
struct Score;
struct Score_Card;
} // namespace analytics

class Database_Score_Card;
class Master_Canvas_Flow;
class Master_Portfolio;
class Master_Score;
class Master_Score_Finished;
class Specific_Home_Screen_Score;

class Master_Score_Play final : public Scale_Play {
public:
    explicit Master_Score_Play(engine::World& world);

    // Does nothing for a missing or disabled check-in. One that was begun opens on the last card answered.
    void Try_Score_Play_ViaInfoScore(const Shared<Info_Score>& score);

private:
    void Update_Visual_Specific() override;
    void Add_Duration(float seconds) override;
    void Store_Answer() override;
    void Record_Previous() override;
    void Record_Close() override;
    void Close_Canvas_Specific() override;
    void Finish() override;

    void Initiate_Save_Unfinished();
    [[nodiscard]] int Get_Index_Resumed() const;
    void Update_Visual_Scales();
    void Record_Card_Final(const Info_Score_Card_Save& answer);
    void Save_As_Finished();

    // One for each responder.
    [[nodiscard]] std::vector<engine::Scale*> Get_Scales();
    [[nodiscard]] float Get_Position(int step) const;
    // What was answered to the card on screen, if anything.
    [[nodiscard]] Shared<Info_Score_Card_Save> Get_Card_Save_Active() const;
    [[nodiscard]] analytics::Score Describe_Score() const;
    [[nodiscard]] analytics::Score_Card Describe_Card() const;

    engine::Ref<Database_Score_Card> Database_Score_Card_{this};
    engine::Ref<Master_Canvas_Flow> Master_Canvas_Flow_{this};
    engine::Ref<Master_Portfolio> Master_Portfolio_{this};
    engine::Ref<Master_Score> Master_Score_{this};
    engine::Ref<Master_Score_Finished> Master_Score_Finished_{this};
    engine::Ref<Specific_Home_Screen_Score> Specific_Home_Screen_Score_{this};

    engine::Scale _first_scale{this, "firstScale"};
    engine::Scale _second_scale{this, "secondScale"};
    engine::Text _tmp_Name_1{this, "firstName"};
    engine::Text _tmp_Name_2{this, "secondName"};

    Shared<Info_Score> Info_Score_;
    List<Info_Score_Card> _lst_Info_Score_Card;
    Shared<Info_Score_Card> Info_Score_Card_Active_;
    // The profile's own record, not a copy.
    Shared<Info_Score_Save> Info_Score_Save_Unfinished_;
    int _int_Score_Order = 0;
};

} // namespace settee
