// Adds, deletes and edits finished check-ins. A slider changes the live record only; the next save of the profile
// takes it along.
#include "devpanel/groups/groups.h"

#include "devpanel/dev_group.h"
#include "devpanel/master_dev.h"
#include "engine/holder.h"
#include "engine/inputs.h"
#include "engine/random.h"
#include "frame/clock/master_timer.h"
#include "play/score/master_score.h"
#include "play/score/specific_home_screen_score.h"
#include "stores/database_score.h"
#include "stores/database_score_card.h"
#include "stores/profile/database_profile.h"

#include <cmath>

namespace settee {
namespace {

// Lists finished check-ins under their scores and lets a tester add, delete or edit them.
// Generate_Rows makes a fold for each usable score, Add_Result_Row a row for a save with sliders
// for its cards, and a moved slider calls back into Work_Out, which renews the feedback and the
// result. Rows and callbacks share the save through shared pointers, so an edit changes the record
// itself and not a copy. Adding, deleting and editing all finish with Update_Score_Tab. Card
// results are measured against best_result.
constexpr float best_result = 100;

class Specific_Score_Card_Dev final : public Dev_Row {
public:
    Specific_Score_Card_Dev(engine::World& world, const Shared<Info_Score_Card_Save>& card, Action on_change)
        : Dev_Row("Card " + std::to_string(card->int_Score_Card_ID), Plain(card->flt_Result)) {
        Make_Fold("Extend");
        engine::Scale& slider = Add("Result").Add_Slider(world);
        // Set before the handler is subscribed, so placing the slider at the stored value does not
        // count as an edit.
        slider.Set_Value(card->flt_Result / best_result);
        _on_moved = slider.On_Moved.Subscribe([this, card, &slider, on_change = std::move(on_change)] {
            // The slider works in fractions of best_result and the card in whole steps: a card at
            // 75 puts the slider at 0.75, and a slider moved to 0.333 stores 33. The card is
            // written before on_change runs, because the owner works out the total from it.
            card->flt_Result = std::nearbyint(slider.Get_Value() * best_result);
            Show(Plain(card->flt_Result));
            on_change();
        });
    }

private:
    // The handler captures this row and its slider, so the row itself holds the subscription.
    engine::Subscription _on_moved;
};

class Specific_Score_Result_Dev final : public Dev_Row {
public:
    // The base is initialised before the member, so the date and result are read from save before
    // it is moved from. Moving it any earlier would leave a null pointer to read through.
    explicit Specific_Score_Result_Dev(Shared<Info_Score_Save> save)
        : Dev_Row(save->str_Date_Completed, Plain(save->flt_Result)), Info_Score_Save_(std::move(save)) {
        Make_Fold("Extend");
    }

    [[nodiscard]] const Shared<Info_Score_Save>& Get_Info() const { return Info_Score_Save_; }

private:
    Shared<Info_Score_Save> Info_Score_Save_;
};

class Score_Group final : public Dev_Group {
public:
    explicit Score_Group(engine::World& world) : Dev_Group(world, "Check-ins") {
        Add_Switch("Bypass the wait", "Score_ByPass_Timeout", Panel().Get_Switches()._bln_Score_ByPass_Timeout,
                   Verdict);
    }

private:
    void Generate_Rows() override {
        Dev_Row& scores = Add_Fold("Scores and their results", "Score_Show_All");
        for (const auto& score : Database_Score_->Get_List_Info()) {
            if (Is_Usable(score)) {
                Add_Score_Row(scores, *score);
            }
        }
    }

    void Add_Score_Row(Dev_Row& scores, const Info_Score& score) {
        // Copied so that the button's lambda does not depend on the reference to score after this
        // call.
        const int id = score.int_ID;
        Dev_Row& row = scores.Add_Fold(score.str_Mixpanel_Name, "Extend");
        row.Show(Plain("Id " + std::to_string(id)));
        row.Add_Button("Add a random result", "Add_Random", [this, &row, id] { Add_Random(row, id); });
        // The rows are collected when the button is pressed, so results added since the fold was
        // built are deleted too.
        row.Add_Button("Delete all", "Delete_All", [this, &row] { Delete(row.Get_Rows<Specific_Score_Result_Dev>()); });
        for (const auto& save : Database_Profile_->Get_List_Score_Save_ViaScoreID(id)) {
            Add_Result_Row(row, save);
        }
    }

    void Add_Result_Row(Dev_Row& score_row, const Shared<Info_Score_Save>& save) {
        auto& row = score_row.Add<Specific_Score_Result_Dev>(save);
        row.Add_Button("Delete", "Delete", [this, &row] {
            // The list holds a shared pointer to the row, which keeps it alive through Delete even
            // after Remove has taken it from its parent. The cast is needed because
            // shared_from_this() gives a pointer to a base type.
            Delete({std::static_pointer_cast<Specific_Score_Result_Dev>(row.shared_from_this())});
        });
        for (const auto& card : save->lstinfo_Score_Card_Save) {
            // A card with ID 0 gets no slider, but it stays in the save that Work_Out receives.
            if (card->int_Score_Card_ID != 0) {
                row.Add<Specific_Score_Card_Dev>(Get_World(), card, [this, &row, save] {
                    Work_Out(save);
                    row.Show(Plain(save->flt_Result));
                    Update_Score_Tab();
                });
            }
        }
    }

    void Add_Random(Dev_Row& score_row, int score_id) {
        constexpr int quarters = 4;
        const auto save = Make<Info_Score_Save>({.int_Score_ID = score_id,
                                                 .str_Version = "dev",
                                                 .str_Date_Completed = Master_Timer_->Get_Now_withTime(true)});
        for (const auto& card : Database_Score_Card_->Get_List_Info_IsEnabled_ViaScoreID(score_id)) {
            // The + 1 lets the draw reach quarters itself, so that the best result can occur. A
            // draw of 3 gives 3 * 100 / 4 = 75, and a draw of 4 gives 100. The cast keeps the
            // division in floating point.
            const float result = static_cast<float>(Get_Random().Below(quarters + 1)) * best_result / quarters;
            save->lstinfo_Score_Card_Save.push_back(
                Make<Info_Score_Card_Save>({.int_Score_Card_ID = card->int_ID, .flt_Result = result}));
        }
        // Must come after the cards are filled in and before the next two steps: the profile then
        // receives a complete save, and the new row reads flt_Result for its caption in its
        // constructor.
        Work_Out(save);
        Database_Profile_->Try_Save_Score(save);
        Add_Result_Row(score_row, save);
        Update_Score_Tab();
    }

    void Delete(const std::vector<std::shared_ptr<Specific_Score_Result_Dev>>& rows) {
        if (rows.empty()) {
            return;
        }
        // Declared outside the loop, so that one batch spans the removal of several saves. It ends
        // when the function returns.
        const Save_Batch batch(*Database_Profile_);
        for (const auto& row : rows) {
            Database_Profile_->Try_Remove_Score_Save(row->Get_Info());
            row->Remove();
        }
        Update_Score_Tab();
    }

    // Changes the save in place, so the profile and the rows that share the pointer see the new
    // values. The const covers this group's members, not the record pointed to.
    void Work_Out(const Shared<Info_Score_Save>& save) const {
        save->lstint_Score_Feedback_ID = Master_Score_->Get_List_Score_Feedback_ID(save);
        save->flt_Result = Master_Score::Get_Result_Score(save);
    }

    void Update_Score_Tab() const {
        Specific_Home_Screen_Score_->Update_Visual();
        Master_Score_->Update_Overview_Graph();
    }

    engine::Ref<Database_Score> Database_Score_{this};
    engine::Ref<Database_Score_Card> Database_Score_Card_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Master_Timer> Master_Timer_{this};
    engine::Ref<Master_Score> Master_Score_{this};
    engine::Ref<Specific_Home_Screen_Score> Specific_Home_Screen_Score_{this};
};

} // namespace

void Add_Score_Group(engine::Holder& groups) {
    groups.Emplace<Score_Group>();
}

} // namespace settee
