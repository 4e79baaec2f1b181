// The screen on which a quiz is taken, one statement at a time. Every opening is a new take, which
// reaches the profile only when it is finished; the time spent is kept either way.
#pragma once

#include "play/play_colors.h"
#include "play/quiz/quiz_scale.h"
#include "play/scale/scale_play.h"

namespace settee {

namespace analytics {
struct Quiz_Card;
struct Quiz_Take;
} // namespace analytics

class Database_Quiz_Card;
class Database_Quiz_Feedback;
class Master_Quiz;
class Master_Quiz_Finished;
class Master_Portfolio;

class Master_Quiz_Play final : public Scale_Play {
public:
    explicit Master_Quiz_Play(engine::World& world);

    // Does nothing unless the activity is an enabled quiz.
    void Try_Quiz_Play_ViaInfoActivity(const Shared<Info_Activity>& activity);

private:
    void Update_Visual_Specific() override;
    void Add_Duration(float seconds) override;
    void Store_Answer() override;
    void Record_Previous() override;
    void Record_Close() override;
    void Close_Canvas_Specific() override;
    void Finish() override;

    void Begin_Activity_Save();
    void Finish_Activity_Save();
    void Record_Final_Results();
    void Try_Update_Button_Next_Blocker();

    // What was answered to the card on screen, if anything.
    [[nodiscard]] Shared<Info_Quiz_Card_Save> Get_Card_Save_Active() const;
    [[nodiscard]] analytics::Quiz_Take Describe_Take() const;
    [[nodiscard]] analytics::Quiz_Card Describe_Card() const;

    engine::Ref<Database_Quiz_Card> Database_Quiz_Card_{this};
    engine::Ref<Database_Quiz_Feedback> Database_Quiz_Feedback_{this};
    engine::Ref<Master_Quiz> Master_Quiz_{this};
    engine::Ref<Master_Quiz_Finished> Master_Quiz_Finished_{this};
    engine::Ref<Master_Portfolio> Master_Portfolio_{this};

    Play_Colors _colors{this, "colors"};
    engine::Child<Quiz_Scale> _scale{this, "scale", [this] { Try_Update_Button_Next_Blocker(); }};
    engine::Element _obj_Button_Next_Blocker{this, "blocker", false};
    // Whose turn it is, which no line shows: a reader hears it with the answer.
    engine::Property<std::string> _turn{this, "turn"};

    Shared<Info_Activity> Info_Activity_;
    // Null for a quiz that no tile has shown yet.
    Shared<Info_Activity_Save> Info_Activity_Save_;
    List<Info_Quiz_Card> _lst_Info_Quiz_Card;
    Shared<Info_Quiz_Card> Info_Quiz_Card_Active_;
    Shared<Info_Quiz_Save> Info_Quiz_Save_Unfinished_;
    // The takes completed before this one.
    int _int_Quiz_Take_Count = 0;
};

} // namespace settee
