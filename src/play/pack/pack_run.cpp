/*
 * Books a run as two lists in the save: a visit adds its time to the last duration, and a
 * completion closes that slot. Begin_Visit has to come before the methods that write to the save,
 * because it sets the save and makes sure there is a last duration.
 */
#include "play/pack/pack_run.h"

#include "home/id_list.h"
#include "records/info_activity_save.h"

namespace settee {

void Pack_Run::Begin_Visit(Shared<Info_Activity_Save> save) {
    Info_Activity_Save_ = save ? std::move(save) : Make<Info_Activity_Save>();
    // With fewer completions than durations, the last duration is that of an unfinished run.
    auto& durations = Info_Activity_Save_->lstflt_Completed_Duration;
    // With 2 completions and 2 durations a third slot is opened; with 2 and 3 this visit goes on
    // filling the third.
    if (Info_Activity_Save_->lstint_Completed_Applicable_ID.size() >= durations.size()) {
        durations.push_back(0);
    }
    _flt_Daily_Pack_Score_Duration = 0;
    _visit_timer.Restart();
    _card_timer.Restart();
}

void Pack_Run::Set_Index(int index) {
    Info_Activity_Save_->int_Last_Known_Index_wEvent(index);
}

void Pack_Run::Record_Card_Time() {
    const float seconds = _card_timer.Get_Seconds();
    _flt_Daily_Pack_Score_Duration += seconds;
    Info_Activity_Save_->lstflt_Completed_Duration.back() += seconds;
    _card_timer.Restart();
}

bool Pack_Run::Complete(int activity_id) {
    auto& completions = Info_Activity_Save_->lstint_Completed_Applicable_ID;
    // Looked up before the push, since afterwards the ID would always be found.
    const bool is_first = !Has_ID(completions, activity_id);
    completions.push_back(activity_id);
    Set_Index(0);
    return is_first;
}

float Pack_Run::Get_Run_Seconds() const {
    return Info_Activity_Save_->lstflt_Completed_Duration.back();
}

} // namespace settee
