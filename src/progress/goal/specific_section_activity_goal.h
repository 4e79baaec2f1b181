// The home section that holds the weekly goal's item. It stays hidden until the goal has been
// explained once; its item counts all the same.
#pragma once

#include "home/section/specific_section_activity.h"

namespace settee {

class Specific_Section_Activity_Goal final : public Specific_Section_Activity {
public:
    using Specific_Section_Activity::Specific_Section_Activity;

    void Try_ReEnable_Section_Activity_Goal() override;
    void Try_OfActivity_Update_Goal(const Shared<Info_Activity>& finished) override;
    void Try_OfActivity_Reset_Progress_Made_Goal() override;
    [[nodiscard]] bool Get_OfActivity_Has_Progression_Made_Goal() const override;

    void Dev_Force_Refresh_Activity_Goal() override;
    void Dev_Try_Goal_Subtract_Point() override;

private:
    void Enable_Initiate_Specific() override;
    void Set_Is_Legit_Specifics_Trailing() override;
    // Null while the section is hidden.
    [[nodiscard]] std::shared_ptr<Specific_Activity> Get_Shown_Goal() const;
};

} // namespace settee
