/*
 * Draws the headline, the description and the week from the run it is given, and celebrates when
 * that run fills whole weeks.
 */
#include "progress/streak/streak_panel.h"

#include "engage/names/master_portfolio.h"
#include "frame/texts/master_loc.h"

namespace settee {

void Streak_Panel::Update_Visual(streak::Run run) {
    _is_burning.Set(!run.empty());
    _tmp_Streak.Set_Text(Master_Loc_->Format(streak::Headline_Key(run), {std::to_string(run.size())}));
    _tmp_Description.Set_Text(Get_Description(run));
    _week->Update_Visual_Days(run);
}

std::string Streak_Panel::Get_Description(streak::Run run) const {
    // A run of 14 days is described as 2 weeks; other lengths use the texts with the two portfolio
    // names.
    if (streak::Is_Whole_Weeks(run)) {
        return Master_Loc_->Format("Streak_Description_Week"_loc, {std::to_string(run.size() / streak::days_in_week)});
    }
    return Master_Loc_->Format(run.empty() ? "Streak_Description_0"_loc : "Streak_Description_X"_loc,
                               {Master_Portfolio_->Get_Portfolio_1(), Master_Portfolio_->Get_Portfolio_2()});
}

void Streak_Panel::Try_Celebrate(streak::Run run) {
    // Shapes from an earlier opening are cleared first, so they also go when this run earns none.
    _celebration->Clear_Old();
    if (streak::Is_Whole_Weeks(run)) {
        _celebration->Generate_Shape(int_Spawn_Shape_Count);
    }
}

} // namespace settee
