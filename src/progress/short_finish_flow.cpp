/*
 * Asks the A/B setup whether the short flow is on and, at its end, opens at most one prompt.
 */
#include "progress/short_finish_flow.h"

#include "engage/notifications/master_notifications_prompt.h"
#include "engage/rating/master_rateus.h"
#include "stores/database_ab_setup.h"

namespace settee {

// This class is not a component itself, so its references are bound through the owner.
Short_Finish_Flow::Short_Finish_Flow(const engine::Component* owner)
    : Database_AB_Setup_(owner), Master_RateUs_(owner), Master_Notifications_Prompt_(owner) {}

bool Short_Finish_Flow::Is_On() const {
    return Database_AB_Setup_->Is_On("AB_Finish_Flow");
}

// If both are due, only the rating prompt opens in this call.
void Short_Finish_Flow::Try_Open_Prompt(const Shared<Info_Activity>& activity) const {
    if (Master_RateUs_->Get_Passed_Criteria()) {
        Master_RateUs_->Try_Open_RateUs(activity);
    } else if (Master_Notifications_Prompt_->Get_Passed_Condition()) {
        Master_Notifications_Prompt_->Try_Open_Canvas();
    }
}

} // namespace settee
