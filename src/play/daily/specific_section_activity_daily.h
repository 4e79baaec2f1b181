// The section that holds the question of the day. It is named after the kind of today's: a tip, a challenge.
#pragma once

#include "home/section/specific_section_activity.h"

namespace settee {

class Specific_Section_Activity_Daily final : public Specific_Section_Activity {
public:
    using Specific_Section_Activity::Specific_Section_Activity;

    void Try_OfActivity_Update_Is_Complete_Daily() override;
    void Dev_Force_Refresh_Activity_Daily() override;

private:
    void Enable_Initiate_Specific() override;
    void Update_Visual_Specific() override;
};

} // namespace settee
