/*
 * Leads through a run of cards by one index, which goes from 0 to the card count. Each command
 * that moves it first ends the running time interval, then lets the derived class store or record,
 * and only then changes the index and redraws. Update_Visual passes the index to the bar and hands
 * over to the derived class for the card itself. Once the index equals the count, no card is left
 * to answer and the bar's arrival calls Finish.
 */
#include "play/scale/scale_play.h"

#include "engage/rating/master_rateus.h"
#include "frame/clock/master_timer.h"
#include "frame/screens/master_canvas.h"
#include "frame/texts/master_loc.h"
#include "frame/toolkit/specific_gradient_step_description.h"
#include "progress/achievement/master_achievement.h"
#include "progress/achievement/triggers.h"
#include "records/info_gradient_step_description.h"
#include "stores/profile/database_profile.h"

namespace settee {

void Scale_Play::Start() {
    Listen(Master_Loc_->On_Language_Changed(), [this] {
        // A closed screen needs no redraw, as Open_Canvas draws everything anew.
        if (_is_open) {
            Update_Visual();
        }
    });
}

void Scale_Play::Open_Canvas(int index, int count) {
    _is_open = true;
    _int_Index_Card_Current = index;
    _int_Card_Count = count;
    _flt_Daily_Pack_Score_Duration = 0;
    // The first interval starts here; every later one starts where End_Interval ends the one
    // before.
    _str_DateTime_Start = Master_Timer_->Get_Now_withTime(true);
    _tmp_Statement.Set_Active(count > 0);
    _bar.Reset();
    Update_Visual();
    Master_RateUs_->Reset_Triggers();
    Master_Canvas_->Reset_Blocker();
    Master_Canvas_->Canvas_Open_ViaName(_names.canvas);
}

void Scale_Play::Close_Canvas() {
    _is_open = false;
    _bar.Reset();
    Database_Profile_->Try_Save_File();
    Close_Canvas_Specific();
    Master_Canvas_->Canvas_Close_ViaName(_names.canvas);
}

void Scale_Play::Try_Canvas_Click(std::string_view command) {
    if (!_is_open) {
        return;
    }
    if (command == "Card_Next") {
        Card_Next();
    } else if (command == "Card_Previous") {
        Card_Previous();
    } else if (command == "Close") {
        // Ended first, so that the achievement and the close record include the time since the
        // last move.
        End_Interval();
        Trigger_Achievement_Duration();
        Record_Close();
        Close_Canvas();
    }
}

void Scale_Play::Card_Next() {
    // With 3 cards, index 3 means that the last answer is stored. Another "Card_Next" while the
    // bar is still moving must not store it twice.
    if (!Get_Is_On_Card()) {
        return;
    }
    End_Interval();
    // Has to come before the increment, while Get_Index still names the card being answered.
    Store_Answer();
    ++_int_Index_Card_Current;
    Update_Visual();
}

void Scale_Play::Card_Previous() {
    End_Interval();
    // The button is hidden on the first card, so a "Card_Previous" that arrives here closes the
    // screen.
    if (_int_Index_Card_Current == 0) {
        Close_Canvas();
        return;
    }
    // Recorded while the index is still that of the card being left. From index 3 of 3 the step
    // leads back to the last card, index 2.
    Record_Previous();
    --_int_Index_Card_Current;
    Update_Visual();
}

void Scale_Play::End_Interval() {
    // The old start is taken out and the present moment put in its place in one step, so no time
    // is lost or counted twice between intervals.
    const std::string start = std::exchange(_str_DateTime_Start, Master_Timer_->Get_Now_withTime(true));
    // A clock that was put back must not take time off what was played before.
    const float seconds =
        std::max(0.0f, Master_Timer::Get_Duration_Between_FromDate_ToDate(start, _str_DateTime_Start));
    _flt_Daily_Pack_Score_Duration += seconds;
    Add_Duration(seconds);
}

void Scale_Play::Trigger_Achievement_Duration() {
    Master_Achievement_->Try_Trigger_Achievement_WithAmount(trigger::Daily_Pack_Score_Duration,
                                                            _flt_Daily_Pack_Score_Duration);
}

void Scale_Play::Update_Visual() {
    _bar.Move_To(_int_Index_Card_Current, _int_Card_Count);
    _obj_Button_Previous.Set_Active(_int_Index_Card_Current > 0);
    _obj_Button_Next.Set_Active(Get_Is_On_Card());
    // With 3 cards this holds at index 2. At index 3 it no longer does, but the button is hidden
    // by then.
    const bool is_last = _int_Index_Card_Current == _int_Card_Count - 1;
    _tmp_Button_Next.Set_Text(
        Master_Loc_->Get_Value(is_last ? _names.str_Button_Next_Finish_Loc : _names.str_Button_Next_Next_Loc));
    Update_Visual_Specific();
}

void Scale_Play::Show_Statement(std::string_view key, const List<Info_Gradient_Step_Description>& labels,
                                int positions) {
    _tmp_Statement.Set_Text(Master_Loc_->Get_Value(key));

    // The views are kept from card to card and rebuilt only when the number of positions changes.
    if (_step_labels.Get_Count() != positions) {
        _step_labels.Clear();
        for (int position = 0; position < positions; ++position) {
            _step_labels.Emplace<Specific_Gradient_Step_Description>();
        }
    }
    const auto views = _step_labels.Get_Items<Specific_Gradient_Step_Description>();
    for (const auto& view : views) {
        // Kept views may still show labels of the previous card, so all are hidden before the new
        // ones are set.
        view->Set_Visible(false);
    }
    for (const auto& label : labels) {
        // Steps count from 0: with 5 positions, 0 to 4 are accepted. Other labels are skipped, as
        // they would index past the views.
        if (label->int_Step_Index >= 0 && label->int_Step_Index < positions) {
            views[static_cast<std::size_t>(label->int_Step_Index)]->Enable_Initiate(label);
        }
    }
    const auto both_shown = [](const auto& left, const auto& right) {
        return left->Get_Is_Visible() && right->Get_Is_Visible();
    };
    // Labels at positions 1 and 2 count as neighbours; labels at 0, 2 and 4 do not.
    _has_neighbouring_labels.Set(std::ranges::adjacent_find(views, both_shown) != views.end());
    std::vector<std::string> words;
    words.reserve(views.size());
    for (const auto& view : views) {
        // A position without words still adds an empty entry, so that the index in the list
        // remains the position on the scale.
        const bool worded = view->Get_Is_Visible() && view->Get_Text().Is_Active();
        words.push_back(worded ? view->Get_Text().Get_Text() : std::string());
    }
    _step_words.Set(std::move(words));
}

} // namespace settee
