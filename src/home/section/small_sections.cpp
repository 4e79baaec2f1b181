/*
 * Sets the Explore title and handles the clicks of the Explore and check-in sections. Explore goes
 * through the shared Try_Begin_Interaction, which also counts the click for the view rule. The
 * check-in tests the input block itself and only records to analytics, so its answers leave that
 * count alone.
 */
#include "home/section/small_sections.h"

#include "analytics/master_mixpanel.h"
#include "frame/screens/master_canvas.h"
#include "frame/texts/master_loc.h"
#include "home/tabs/section_tabs.h"
#include "stores/database_card.h"

namespace settee {

void Specific_Section_Explore::Update_Visual_Specific() {
    constexpr std::size_t count_without_cards = 300;
    const std::size_t cards = Database_Card_->Get_List_Info_IsEnabled().size();
    // Integer division rounds down to tens, so 347 cards become 340. With no cards at all the
    // title says 300.
    const std::size_t rounded = cards == 0 ? count_without_cards : cards / 10 * 10;
    _tmp_Name.Set_Text(Master_Loc_->Format(Info_Section_->str_Name_Loc, {std::to_string(rounded)}));
}

void Specific_Section_Explore::Try_Canvas_Click(std::string_view command) {
    // Try_Begin_Interaction stands first because it also counts and records; swapped, other
    // commands would go unrecorded.
    if (Try_Begin_Interaction(command) && command == "View_And_Scroll") {
        Master_Mixpanel_->Record_Event_Section_Explore_Click();
        Specific_Home_Screen_Explore_->Force_ScrollView_Top();
        Specific_Home_Screen_Explore_->Open_Canvas();
    }
}

// Each answer arrives twice: its start records it, its finish celebrates and removes the buttons.
void Specific_Section_Check_In::Try_Canvas_Click(std::string_view command) {
    if (Master_Canvas_->Get_Is_Blocked()) {
        return;
    }
    if (command == "Feedback_Negative_Start") {
        Record_Answer("Negative");
    } else if (command == "Feedback_Positive_Start") {
        Record_Answer("Positive");
    } else if (command == "Feedback_Negative_Finish") {
        Celebrate(*_confetti_negative, 5);
    } else if (command == "Feedback_Positive_Finish") {
        Celebrate(*_confetti_positive, 120);
    }
}

void Specific_Section_Check_In::Record_Answer(const std::string& answer) {
    Master_Mixpanel_->Set_User_Section_Check_In(answer);
    Try_Record_Mixpanel_Interaction("Feedback_" + answer);
}

void Specific_Section_Check_In::Celebrate(Specific_UI_Shape_Generator& confetti, int shapes) {
    confetti.Generate_Shape(shapes);
    // Hides both answers, whichever was chosen.
    _obj_Feedback_Button_Holder.Set_Active(false);
}

// The header calls this while the icons are being built; the lambda captures only this and reads
// members when a command comes.
Specific_Section_Check_In::Icon::Transfer Specific_Section_Check_In::Make_Transfer() {
    return [this](std::string_view command) { Try_Canvas_Click(command); };
}

std::function<bool()> Specific_Section_Check_In::Make_Block_Test() {
    return [this] { return Master_Canvas_->Get_Is_Blocked(); };
}

} // namespace settee
