/*
 * Shows the month and day of one saved check-in, and hands that same save on when the row is
 * opened.
 */
#include "play/score/specific_score_result_history.h"

#include "frame/clock/master_timer.h"
#include "play/score/master_score_finished.h"
#include "records/info_score_save.h"

namespace settee {

// The date is read at once, so the save must not be null.
void Specific_Score_Result_History::Enable_Initiate(Shared<Info_Score_Save> save) {
    Info_Score_Save_ = std::move(save);
    _tmp_Date.Set_Text(Master_Timer_->Try_Convert_Format_To_MonthDay(Info_Score_Save_->str_Date_Completed));
}

void Specific_Score_Result_History::Try_Canvas_Click(std::string_view command) {
    if (command == "Open") {
        Master_Score_Finished_->Try_Score_Finished_ViaScoreSave(Info_Score_Save_, false);
    }
}

} // namespace settee
