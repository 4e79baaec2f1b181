// The screen on which a couple goes through the cards of a pack or an exercise. It resumes a pack
// where it was left, and after the last card books the completion and leads on to what follows.
#pragma once

#include "play/ambient_confetti.h"
#include "play/card/card_deck.h"
#include "play/finish_step.h"
#include "play/pack/pack_run.h"
#include "play/pack/turn_line.h"
#include "play/play_colors.h"
#include "play/played_activity.h"
#include "play/progression_bar.h"

namespace settee {

class Database_Card;
class Database_Profile;
class Master_Achievement;
class Master_Canvas;
class Master_Home_Screen;
class Master_Loc;
class Master_Mixpanel;
class Master_Navigation_External;
class Master_Pack_Finished;
class Master_RateUs;

class Master_Pack_Play final : public engine::Component {
public:
    using Component::Component;

    // `is_direct` is false after the introduction; only then does it count as the first play.
    // An activity without enabled cards does not open.
    void Try_Pack_Play_ViaActivity(const Specific_Activity* item, bool is_direct);
    void Try_Pack_Play(Played_Activity activity, bool is_direct);

    // These commands do not wait for the input block.
    void Try_Canvas_Click(std::string_view command) override;
    void Try_Share_Question(const Specific_Card& card);

    // The partner whose turn it is; empty until a card has given it to one.
    [[nodiscard]] const std::string& Get_Current_Portfolio() const { return _turn->Get_Current_Portfolio(); }
    [[nodiscard]] bool Get_Is_InGame() const;
    [[nodiscard]] const Shared<Info_Activity>& Get_Info() const { return _activity.info; }

    // Hides the confetti, for screenshots.
    void Dev_Hide_Shape_Holder() { _confetti->Set_Active(false); }

private:
    void Start() override;
    void Try_Set_Has_Played(Info_Activity_Save& save);
    void Update_Visual();
    void Card_Next();
    void Card_Previous();
    void Close_Game();
    void Finish();
    void Trigger_Achievements_Finish();
    void Close_Canvas();

    [[nodiscard]] analytics::Pack_Card Get_Event_Card() const;

    engine::Ref<Database_Card> Database_Card_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Master_Achievement> Master_Achievement_{this};
    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Home_Screen> Master_Home_Screen_{this};
    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Navigation_External> Master_Navigation_External_{this};
    engine::Ref<Master_Pack_Finished> Master_Pack_Finished_{this};
    engine::Ref<Master_RateUs> Master_RateUs_{this};
    engine::Ref<Master_Section> Master_Section_{this};

    Play_Colors _colors{this, "colors"};
    Progression_Bar _bar{this, "bar", [this] { Finish(); }};
    engine::Child<Turn_Line> _turn{this, "turn"};
    Card_Deck _deck{this, "cards"};
    engine::Element _obj_Past_Last_Card{this, "pastLastCard", false};
    engine::Element _obj_Button_Previous{this, "previous"};
    engine::Element _obj_Button_Next{this, "next"};
    engine::Text _tmp_Button_Next{this, "nextLabel"};
    engine::Child<Ambient_Confetti> _confetti{this, "confetti"};

    Played_Activity _activity;
    Pack_Run _run{this};
    Finish_Step _finish_step{this, "Pack-Play"};
};

} // namespace settee
