/*
 * Passes goal calls on to the items of the one home section whose type matches. Updates, resets
 * and the question about progress go through the whole item list, whether or not the section is
 * shown, while the developer calls go through Get_Shown_Goal and do nothing when it is hidden.
 */
#include "progress/goal/specific_section_activity_goal.h"

#include "home/activity/master_activity.h"
#include "home/activity/specific_activity.h"
#include "stores/profile/database_profile.h"

namespace settee {
namespace {

constexpr std::string_view kind = "Activity_Goal";

} // namespace

void Specific_Section_Activity_Goal::Enable_Initiate_Specific() {
    _bln_Is_Legit_Initiate_Specific = Get_Is_Type_Section(kind);
}

void Specific_Section_Activity_Goal::Set_Is_Legit_Specifics_Trailing() {
    _bln_Is_Legit_Specfics_Trailing = Database_Profile_->Get_Has_Passed_Goal_Requirement();
}

// Initiates again with the section already held, so it does nothing until a first initiation has
// supplied one.
void Specific_Section_Activity_Goal::Try_ReEnable_Section_Activity_Goal() {
    if (Info_Section_ && Get_Is_Type_Section(kind)) {
        Enable_Initiate(Info_Section_);
    }
}

void Specific_Section_Activity_Goal::Try_OfActivity_Update_Goal(const Shared<Info_Activity>& finished) {
    // An absent finish stops here, so the items keep the latest activity they had.
    if (Is_Present(finished)) {
        for (const auto& item : Get_List_Specific_Activity()) {
            item->Try_Update_Goal(finished);
        }
    }
}

void Specific_Section_Activity_Goal::Try_OfActivity_Reset_Progress_Made_Goal() {
    std::ranges::for_each(Get_List_Specific_Activity(), &Specific_Activity::Try_Reset_Progress_Made_Goal);
}

// One item with progress is enough, and an empty list gives false.
bool Specific_Section_Activity_Goal::Get_OfActivity_Has_Progression_Made_Goal() const {
    return std::ranges::any_of(Get_List_Specific_Activity(), &Specific_Activity::Get_Has_Progression_Made_Goal);
}

std::shared_ptr<Specific_Activity> Specific_Section_Activity_Goal::Get_Shown_Goal() const {
    return Get_Is_Section_Legit() ? Get_OfActivity_Specific_Activity_ViaActivityID(Master_Activity::int_ActivityID_Goal)
                                  : nullptr;
}

void Specific_Section_Activity_Goal::Dev_Force_Refresh_Activity_Goal() {
    if (const auto goal = Get_Shown_Goal()) {
        goal->Try_RefreshRate_Next();
    }
}

void Specific_Section_Activity_Goal::Dev_Try_Goal_Subtract_Point() {
    if (const auto goal = Get_Shown_Goal()) {
        goal->Dev_Try_Goal_Subtract_Point();
    }
}

} // namespace settee
