// The result of one take of a quiz: whose it is, the text that their answers led to, and the way to
// a new take. A quiz's first completion is counted towards the achievements here.
#pragma once

#include "play/play_colors.h"
#include "play/scale/result_screen.h"

namespace settee {

namespace analytics {
struct Quiz_Feedback;
struct Quiz_Take;
} // namespace analytics

class Database_Activity;
class Database_GameSprite;
class Database_Profile;
class Database_Quiz_Feedback;
class Master_Achievement;
class Master_Portfolio;
class Master_Quiz;
class Master_Quiz_Play;
class Master_Section;

class Master_Quiz_Finished final : public Result_Screen {
public:
    explicit Master_Quiz_Finished(engine::World& world);

    // Does nothing unless the take has an enabled result text, and its quiz exists and has a save.
    void Try_Quiz_Finished_ViaQuizSave(const Shared<Info_Quiz_Save>& take, bool with_loading);
    // "Close" and "Retake".
    void Try_Canvas_Click(std::string_view command) override;

private:
    void Update_Visual() override;
    void Trigger_Achievements_First_Completion();
    void Leave();

    [[nodiscard]] analytics::Quiz_Take Describe_Take() const;
    [[nodiscard]] analytics::Quiz_Feedback Describe_Feedback() const;

    engine::Ref<Database_Activity> Database_Activity_{this};
    engine::Ref<Database_GameSprite> Database_GameSprite_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Database_Quiz_Feedback> Database_Quiz_Feedback_{this};
    engine::Ref<Master_Achievement> Master_Achievement_{this};
    engine::Ref<Master_Portfolio> Master_Portfolio_{this};
    engine::Ref<Master_Quiz> Master_Quiz_{this};
    engine::Ref<Master_Quiz_Play> Master_Quiz_Play_{this};
    engine::Ref<Master_Section> Master_Section_{this};

    Play_Colors _colors{this, "colors"};
    engine::Image Image_Illustration_{this, "illustration"};
    engine::Text _tmp_Whose{this, "whose"};
    engine::Text _tmp_Header{this, "header"};
    engine::Text _tmp_Description{this, "description"};
    engine::Text _tmp_Retake{this, "retake"};

    Shared<Info_Quiz_Save> Info_Quiz_Save_;
    Shared<Info_Quiz_Feedback> Info_Quiz_Feedback_;
    Shared<Info_Activity> Info_Activity_;
    // The take shown is one of them.
    int _int_Quiz_Take_Count = 0;
};

} // namespace settee
