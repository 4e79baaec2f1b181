/*
 * Leads from the home section to the score tab.
 */
#include "play/score/specific_section_score_reminder.h"

#include "play/score/specific_home_screen_score.h"

namespace settee {

void Specific_Section_Score_Reminder::Try_Canvas_Click(std::string_view command) {
    // Try_Begin_Interaction stands first, so it gets every command, not just the one handled here.
    if (Try_Begin_Interaction(command) && command == "Open_Score_Screen") {
        Specific_Home_Screen_Score_->Open_Canvas();
    }
}

} // namespace settee
