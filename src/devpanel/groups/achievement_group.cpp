// Edits the value and the levels of each achievement. The edits raise the records' change events, so the app
// answers them as it answers play.
#include "devpanel/groups/groups.h"

#include "devpanel/dev_group.h"
#include "devpanel/master_dev.h"
#include "engine/holder.h"
#include "frame/texts/master_loc.h"
#include "play/score/specific_home_screen_score.h"
#include "progress/achievement/master_achievement.h"
#include "progress/achievement/master_achievement_earned.h"
#include "stores/database_achievement.h"
#include "stores/profile/database_profile.h"

#include <algorithm>

namespace settee {
namespace {

// One achievement's row. Its buttons only write to the save; the two subscriptions then call
// Update_Visual, so a change made by play and one made here refresh the ticks in the same way.
// Everything beyond the details needs a save, and the constructor builds those parts only when one
// is present.
class Specific_Achievement_Dev final : public Dev_Row {
public:
    // Without a save the row shows its details only.
    Specific_Achievement_Dev(engine::Component* owner, Shared<Info_Achievement> definition,
                             Shared<Info_Achievement_Save> save)
        : Dev_Row(definition->str_Mixpanel_Name), Master_Achievement_(owner), Info_Achievement_(std::move(definition)),
          _save(std::move(save)) {
        Add_Details(*engine::Ref<Master_Loc>(owner));
        if (Is_Present(_save)) {
            Add_Button("Reset", "Achievement_Reset", [this] { Reset(); });
            Add_Amount();
            Add_Levels();
            // Subscribed after Add_Levels, so the list of level lines is complete before a change
            // event can run Update_Visual.
            _on_value = _save->On_flt_Value_Current_ValueChange().Subscribe([this](float) { Update_Visual(); });
            _on_level = _save->On_int_Requirement_Completed_ValueChange().Subscribe([this](int) { Update_Visual(); });
        }
    }

    // Puts the save back to zero progress. A row without a save ignores the call, so the group can
    // call it on every row.
    void Reset() {
        if (Is_Present(_save)) {
            // Written first because the next line raises a change event, and its listeners would
            // otherwise find the old previous value beside the new current one.
            _save->flt_Value_Previous = 0;
            _save->flt_Value_Current_wEvent(0);
            _save->int_Requirement_Completed_wEvent(0);
        }
    }

private:
    // Ticks the levels that count as reached. Without a save the list of level lines is empty, so
    // the loop never touches _save.
    void Update_Visual() override {
        Dev_Row::Update_Visual();
        int level = 0;
        for (Dev_Row* row : _lst_Specific_Achievement_Requirement_Dev) {
            // Levels count from 1, hence the increment before the comparison. With 2 completed out
            // of 3, the tests are 2 >= 1, 2 >= 2 and 2 >= 3, so the first two lines are ticked.
            row->Set_Ticked(_save->int_Requirement_Completed >= ++level);
        }
    }

    // The texts are requested in English, whatever language the app is set to.
    void Add_Details(const Master_Loc& texts) {
        Dev_Row& fold = Add_Fold("Details", "Extend_Achievement_Detail");
        fold.Add_Line("Title", Plain(texts.Get_Value(Info_Achievement_->str_Title_Loc, "English")));
        fold.Add_Line("Description", Plain(texts.Get_Value(Info_Achievement_->str_Description_Detail_Loc, "English")));
        fold.Add_Line("Enabled", Verdict(Info_Achievement_->bln_Is_Enabled));
    }

    // The two buttons differ: adding also raises the completed levels to match the new value,
    // while subtracting leaves the completed levels alone.
    void Add_Amount() {
        Dev_Row& fold = Add_Live_Line("Value", [this] { return Plain(_save->flt_Value_Current); });
        fold.Make_Fold("Extend_Achievement_Amount");
        Dev_Row& buttons = fold.Add();
        buttons.Add_Button("− 1", "Achievement_Amount_Subtract", [this] {
            if (_save->flt_Value_Current > 0) {
                Move_Value(-1);
            }
        });
        buttons.Add_Button("+ 1", "Achievement_Amount_Add", [this] {
            // The value has to move first, since the count on the next line is taken from the
            // save.
            Move_Value(1);
            const int met = Master_Achievement_->Get_Requirement_Met_Count(_save);
            // The larger of the two wins, so adding never takes a level away. If the value meets 1
            // level but 3 are already completed, 3 stays.
            _save->int_Requirement_Completed_wEvent(std::max(met, _save->int_Requirement_Completed));
        });
    }

    // Moves the completed levels directly and leaves the value as it is, so the two can be set
    // apart from each other.
    void Add_Levels() {
        Dev_Row& fold = Add_Live_Line("Levels reached", [this] { return Plain(_save->int_Requirement_Completed); });
        fold.Make_Fold("Extend_Achievement_Requirement");
        Dev_Row& buttons = fold.Add();
        buttons.Add_Button("− Level", "Achievement_Requirement_Complete_Subtract", [this] {
            if (const int reached = _save->int_Requirement_Completed; reached > 0) {
                _save->int_Requirement_Completed_wEvent(reached - 1);
            }
        });
        buttons.Add_Button("+ Level", "Achievement_Requirement_Complete_Add", [this] {
            const int reached = _save->int_Requirement_Completed;
            // Keeps the level within the number of amounts: with 3 amounts the button works at 0,
            // 1 and 2 and does nothing at 3. std::ssize gives a signed size, so it compares
            // cleanly with the int.
            if (reached < std::ssize(Info_Achievement_->lstflt_Requirement_Amount)) {
                _save->int_Requirement_Completed_wEvent(reached + 1);
            }
        });
        // A disabled achievement gets no level lines and so no ticks, but both level buttons still
        // work.
        if (Info_Achievement_->bln_Is_Enabled) {
            for (const float amount : Info_Achievement_->lstflt_Requirement_Amount) {
                // The order of insertion matters, because Update_Visual derives the level number
                // from the position in this list.
                _lst_Specific_Achievement_Requirement_Dev.push_back(&fold.Add_Line(engine::Number(amount)));
            }
        }
    }

    // Records the old value before the setter raises its event. From 4 with a step of 1, listeners
    // see previous 4 and current 5.
    void Move_Value(float step) {
        _save->flt_Value_Previous = _save->flt_Value_Current;
        _save->flt_Value_Current_wEvent(_save->flt_Value_Current + step);
    }

    engine::Ref<Master_Achievement> Master_Achievement_;
    Shared<Info_Achievement> Info_Achievement_;
    // May be absent. The constructor checks it once, and the callbacks that read it exist only
    // when it is present.
    Shared<Info_Achievement_Save> _save;
    std::vector<Dev_Row*> _lst_Specific_Achievement_Requirement_Dev;
    engine::Subscription _on_value;
    engine::Subscription _on_level;
};

// The switch is made in the constructor, the rows in Generate_Rows, which reads the achievement
// definitions and the profile.
class Achievement_Group final : public Dev_Group {
public:
    explicit Achievement_Group(engine::World& world) : Dev_Group(world, "Achievements") {
        Add_Switch("Always on the score tab", "Achievement_Force_Show_Section_Home",
                   Panel().Get_Switches()._bln_Is_Achievement_Force_Show_Section_Home, Verdict,
                   [this] { Specific_Home_Screen_Score_->Update_Visual(); });
    }

private:
    void Generate_Rows() override {
        Dev_Row& buttons = Body().Add();
        Dev_Row& achievements = Add_Fold("All achievements", "Achievement_Show_Holder");
        // The button row was added ahead of the fold, but the button itself is made after it,
        // because its action needs a reference to the fold.
        Add_Button(buttons, "Reset all", "Achievement_Reset_All", [this, &achievements] {
            // The rows are looked up at the press, so the ones added by the loop below are
            // included.
            for (const auto& row : achievements.Get_Rows<Specific_Achievement_Dev>()) {
                row->Reset();
            }
            Master_Achievement_Earned_->Dev_Clear_Old();
        });
        for (const auto& definition : Database_Achievement_->Get_List_Info()) {
            // The save is found by the definition's id. If there is none, the row is still added
            // and shows details only.
            achievements.Add<Specific_Achievement_Dev>(
                this, definition, Database_Profile_->Get_Info_Achievement_Save_ViaID(definition->int_ID));
        }
    }

    engine::Ref<Database_Achievement> Database_Achievement_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Master_Achievement_Earned> Master_Achievement_Earned_{this};
    engine::Ref<Specific_Home_Screen_Score> Specific_Home_Screen_Score_{this};
};

} // namespace

void Add_Achievement_Group(engine::Holder& groups) {
    groups.Emplace<Achievement_Group>();
}

} // namespace settee
