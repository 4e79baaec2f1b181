/*
 * Shows one feedback record, with its title and description looked up by their text keys.
 */
#include "play/score/specific_score_feedback.h"

#include "frame/texts/master_loc.h"
#include "records/info_score_feedback.h"

namespace settee {

void Specific_Score_Feedback::Enable_Initiate(const Shared<Info_Score_Feedback>& feedback) {
    Set_Active(Is_Usable(feedback));
    // The record is read only past this check, so a missing one is never dereferenced.
    if (Is_Active()) {
        _tmp_Title.Set_Text(Master_Loc_->Get_Value(feedback->str_Title_Loc));
        _tmp_Description.Set_Text(Master_Loc_->Get_Value(feedback->str_Description_Loc));
        _category.Set(engine::Lower(engine::Trim(feedback->str_Category)));
    }
}

} // namespace settee
