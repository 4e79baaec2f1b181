// What check-ins and quizzes share in play: statements answered one by one on a scale, the way back and
// forth between them, the time spent, and the bar whose arrival at the end finishes the play.
#pragma once

#include "engine/holder.h"
#include "play/progression_bar.h"
#include "records/fwd.h"

#include <string>
#include <vector>

namespace settee {

class Database_Profile;
class Master_Achievement;
class Master_Canvas;
class Master_Home_Screen;
class Master_Loc;
class Master_Mixpanel;
class Master_RateUs;
class Master_Timer;

class Scale_Play : public engine::Component {
public:
    // "Card_Next", "Card_Previous" and "Close". The input block does not hold them back.
    void Try_Canvas_Click(std::string_view command) final;

protected:
    // All three are literals.
    struct Names {
        std::string_view canvas;
        std::string_view str_Button_Next_Next_Loc;
        std::string_view str_Button_Next_Finish_Loc;
    };

    Scale_Play(engine::World& world, Names names) : Component(world), _names(names) {}

    void Open_Canvas(int index, int count);
    void Close_Canvas();
    void Show_Statement(std::string_view key, const List<Info_Gradient_Step_Description>& labels, int positions);
    void Trigger_Achievement_Duration();

    // Equals the count once the last card is answered, while that card stays on screen.
    [[nodiscard]] int Get_Index() const { return _int_Index_Card_Current; }
    [[nodiscard]] bool Get_Is_On_Card() const { return _int_Index_Card_Current < _int_Card_Count; }

    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Master_Achievement> Master_Achievement_{this};
    engine::Ref<Master_Home_Screen> Master_Home_Screen_{this};
    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Timer> Master_Timer_{this};

    engine::Text _tmp_Title{this, "title"};

private:
    // Runs on every move, also on the one past the last card, and when the language changes.
    virtual void Update_Visual_Specific() = 0;
    virtual void Add_Duration(float seconds) = 0;
    // Keeps the answer on screen, and records the step.
    virtual void Store_Answer() = 0;
    virtual void Record_Previous() = 0;
    virtual void Record_Close() = 0;
    virtual void Close_Canvas_Specific() = 0;
    virtual void Finish() = 0;

    void Start() final;
    void Card_Next();
    void Card_Previous();
    void End_Interval();
    void Update_Visual();

    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_RateUs> Master_RateUs_{this};

    Progression_Bar _bar{this, "bar", [this] { Finish(); }};
    engine::Text _tmp_Statement{this, "statement"};
    engine::Holder _step_labels{this, "steps"};
    engine::Property<bool> _has_neighbouring_labels{this, "crowded"};
    // What the labels call each position, "" where none is worded: a reader hears the answer so.
    engine::Property<std::vector<std::string>> _step_words{this, "words"};
    engine::Element _obj_Button_Previous{this, "previous"};
    engine::Element _obj_Button_Next{this, "next"};
    engine::Text _tmp_Button_Next{this, "nextLabel"};

    Names _names;
    bool _is_open = false;
    int _int_Index_Card_Current = 0;
    int _int_Card_Count = 0;
    std::string _str_DateTime_Start;
    float _flt_Daily_Pack_Score_Duration = 0;
};

} // namespace settee
