/*
 * Shows one statistic, hides itself when its record is not usable, and asks for the amount anew at
 * each redraw.
 */
#include "progress/stat/specific_stat_visual.h"

#include "progress/stat/master_stat.h"
#include "records/info_stat.h"

namespace settee {

void Specific_Stat_Visual::Enable_Initiate(Shared<Info_Stat> stat) {
    Info_Stat_ = std::move(stat);
    Set_Active(Get_Passed_Safety());
    Update_Visual();
}

void Specific_Stat_Visual::Update_Visual() {
    // Checked here too, because Update_Visual can be called from outside before a record has been
    // supplied.
    if (Get_Passed_Safety()) {
        _tmp_Description.Enable_Initiate(Info_Stat_->str_Description_Loc);
        _tmp_Amount.Set_Text(Master_Stat_->Get_Amount_AsStr(Info_Stat_->str_Measurement));
    }
}

bool Specific_Stat_Visual::Get_Passed_Safety() const {
    return Is_Usable(Info_Stat_);
}

} // namespace settee
