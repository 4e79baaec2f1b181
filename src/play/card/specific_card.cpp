/*
 * Renders one deck entry as text and slides it between the resting places -1, 0 and 1.
 * Enable_Initiate has to run first, because the rendering and the movement read the entry that it
 * stores. A new position in the entry starts a slide, Update carries it on frame by frame, and
 * Move_To decides at each step whether the card is still moving and whether it is active. The
 * rendered text is also kept as a string for sharing.
 */
#include "play/card/specific_card.h"

#include "engage/names/master_portfolio.h"
#include "frame/texts/master_loc.h"
#include "play/daily/daily_feedback.h"
#include "play/daily/daily_texts.h"
#include "play/daily/master_daily_play.h"
#include "play/pack/master_pack_play.h"
#include "records/info_card_usable.h"

#include <algorithm>
#include <array>

namespace settee {
namespace {

constexpr std::array daily_kinds{"Question", "Quote", "Challenge", "Tip"};

// A daily of another kind never reaches Show_Text, the step that activates the text
// Enable_Initiate looks for before it adds the rating foot.
bool Is_Known_Kind(const Info_Daily& daily) {
    return std::ranges::any_of(daily_kinds, [&](const char* kind) { return engine::Same_Name(daily.str_Type, kind); });
}

} // namespace

void Specific_Card::Enable_Initiate(Shared<Info_Card_Usable> entry) {
    Info_Card_Usable_ = std::move(entry);
    Listen(Master_Loc_->On_Language_Changed(), [this] { Update_Visual(); });
    Listen(Info_Card_Usable_->On_str_Position_Identifier_ValueChange(), [this] { On_Position_Changed(); });
    // The card is put straight at its resting place, so it does not slide in when made, and unless
    // it is the current one it starts inactive.
    Move_To(Get_Resting_Place());
    Update_Visual();

    // Decided once: the question counts as done right after its card is made.
    if (Get_Is_Type_Daily() && _tmp_Text.Is_Active() &&
        !Master_Daily_Play_->Get_Is_Specific_Activity_Daily_Complete()) {
        _obj_Feedback_Daily.Emplace<Daily_Feedback>(Info_Card_Usable_->info_Daily_Base->str_Type_Loc);
    }
}

// A pack's card takes precedence: an entry that holds both is not treated as a daily.
bool Specific_Card::Get_Is_Type_Daily() const {
    return !Is_Present(Info_Card_Usable_->info_Card_Base) && Is_Present(Info_Card_Usable_->info_Daily_Base);
}

// The names are kept once chosen, so a card that comes back later still speaks of the same person,
// even if the turn has passed since. Only the rendering is repeated.
void Specific_Card::Force_Update_Visual() {
    if (!_names) {
        // Nobody has the turn yet when a pack opens with cards for both.
        const std::string& turn = Master_Pack_Play_->Get_Current_Portfolio();
        const std::string me = turn.empty() ? Master_Portfolio_->Get_Portfolio_Random() : turn;
        _names = {.me = me, .babe = Master_Portfolio_->Get_Portfolio_Other(me)};
    }
    Update_Visual();
}

void Specific_Card::Update_Visual() {
    if (Get_Is_Type_Daily()) {
        Update_Visual_Daily(*Info_Card_Usable_->info_Daily_Base);
    } else if (Is_Present(Info_Card_Usable_->info_Card_Base)) {
        Update_Visual_Card(*Info_Card_Usable_->info_Card_Base);
    }
}

// "Choice" and "Gradiant" cards have no face.
void Specific_Card::Update_Visual_Card(const Info_Card& card) {
    const bool is_spinner = engine::Same_Lowered(card.str_Card_Type, "Spinner");
    if (!is_spinner && !engine::Same_Lowered(card.str_Card_Type, "Question")) {
        return;
    }
    // Until Force_Update_Visual has chosen the names, both placeholders are filled with empty
    // text. A language change in that time renders the card the same way.
    const Partner_Names names = _names.value_or(Partner_Names{});
    Show_Text(names.Fill(Master_Loc_->Get_Value(card.str_Main_Description_Loc)));
    if (!is_spinner || card.lststr_S_Options_Text_Loc.empty()) {
        return;
    }

    std::vector<std::string> options;
    for (const std::string& key : card.lststr_S_Options_Text_Loc) {
        // An option whose text comes out empty is dropped, so the spinner has no blank to land on.
        if (std::string option = names.Fill(Master_Loc_->Get_Value(key)); !option.empty()) {
            options.push_back(std::move(option));
        }
    }
    // The shared text lists all the options, not just the one on show: "Who cooks?" with "Ann" and
    // "Ben" becomes "Who cooks? Ann, Ben." It has to come after Show_Text, which overwrites the
    // string, and before the options are moved away.
    _str_Card_Description_WithLoc += " " + engine::Join(options, ", ") + ".";
    Specific_Card_Spinner_->Show_Next(std::move(options));
}

void Specific_Card::Update_Visual_Daily(const Info_Daily& daily) {
    if (Is_Known_Kind(daily)) {
        Show_Text(Get_Daily_Text(daily, *Master_Loc_, *Master_Portfolio_));
    }
}

void Specific_Card::Show_Text(std::string text) {
    _tmp_Text.Set_Active(true);
    // The element gets the text before the next line moves it out of the parameter.
    _tmp_Text.Set_Text(text);
    _str_Card_Description_WithLoc = std::move(text);
}

void Specific_Card::Try_Canvas_Click(std::string_view command) {
    if (command != "Share_Question" || _bln_IsIn_Transition) {
        return;
    }
    if (Get_Is_Type_Daily()) {
        Master_Daily_Play_->Try_Share_Question(*this);
    } else {
        Master_Pack_Play_->Try_Share_Question(*this);
    }
}

float Specific_Card::Get_Resting_Place() const {
    const std::string& position = Info_Card_Usable_->str_Position_Identifier;
    // Any value other than the first two counts as next and rests on the right.
    return position == str_Current ? 0 : position == str_Previous ? -1 : 1;
}

void Specific_Card::On_Position_Changed() {
    // The place itself stays the same here. Measured against the new resting place, it marks the
    // card as sliding and activates it, and Update does the rest.
    Move_To(_place.Get());
    if (Info_Card_Usable_->str_Position_Identifier == str_Current) {
        Force_Update_Visual();
    }
}

// A card that rests off the screen is inactive, so its view is not built until it first comes in.
void Specific_Card::Move_To(float place) {
    _place.Set(place);
    // The exact comparison of floats works because the clamp in Update returns the resting place
    // itself once it is within reach.
    _bln_IsIn_Transition = place != Get_Resting_Place();
    Set_Active(_bln_IsIn_Transition || place == 0);
}

void Specific_Card::Update(float frame_time) {
    if (_bln_IsIn_Transition) {
        // This turns canvas units into places: 1200 / 390 is about 3.08 places a second, so
        // sliding from 1 to 0 takes about a third of a second.
        const float reach = flt_Card_Transition_Speed * frame_time / flt_Card_Spacing;
        Move_To(std::clamp(Get_Resting_Place(), _place.Get() - reach, _place.Get() + reach));
    }
}

} // namespace settee
