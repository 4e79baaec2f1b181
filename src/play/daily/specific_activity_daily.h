// The home screen's card for the question of the day. It picks a new question for each period,
// lets a calendar entry stand in for it, and shows whether the couple has opened it.
#pragma once

#include "home/activity/specific_activity.h"

namespace settee {

class Database_Daily;
class Database_Refresh_Calendar;
class Master_Daily_Play;
class Master_Portfolio;

class Specific_Activity_Daily final : public Specific_Activity {
public:
    using Specific_Activity::Specific_Activity;

    void Try_Canvas_Click(std::string_view command) override;
    void Try_Refresh_Description() override;
    void Try_Update_Is_Complete_Daily() override;
    [[nodiscard]] Shared<Info_Daily> Get_Info_Daily() const override { return Info_Daily_; }

private:
    void Enable_Initiate_Specific() override;
    void Enable_Initiate_Trailing_Specific() override;
    void Try_Enable_Activity_Specific() override { Animator_Attention_.Play("Remind"); }
    void Try_Populate_Activity_Default() override;
    void Try_Populate_Activity_Refresh() override;
    void Try_RefreshRate_Next_Record_Specific() override;
    void Update_Visual() override;

    // What to show for the picked question: a calendar's stand-in if there is one. Null when none is usable.
    [[nodiscard]] Shared<Info_Daily> Get_Daily_To_Show() const;

    engine::Ref<Database_Daily> Database_Daily_{this};
    engine::Ref<Database_Refresh_Calendar> Database_Refresh_Calendar_{this};
    engine::Ref<Master_Daily_Play> Master_Daily_Play_{this};
    engine::Ref<Master_Portfolio> Master_Portfolio_{this};

    engine::Text _tmp_Title{this, "title"};
    engine::Text _tmp_Description{this, "description"};
    engine::Property<bool> _is_done{this, "done"};
    engine::Animator Animator_Attention_{
        this, "attention", {{.name = "Idle"}, {.name = "Remind", .duration = 1.2f, .next = "Idle"}}};

    Shared<Info_Daily> Info_Daily_;
};

} // namespace settee
