/*
 * Draws a group for the tests that the player may join, records it in the profile, and feeds the
 * recorded participations to the remote configuration. Joining runs in one go, while applying is a
 * coroutine that waits for each synchronization, so callers learn of its end from the two done
 * flags. After a join the whole list is applied again, under the flag for new participations.
 */
#include "remote/master_ab.h"

#include "analytics/master_mixpanel.h"
#include "engine/random.h"
#include "engine/text.h"
#include "frame/clock/master_timer.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "records/info_ab.h"
#include "records/info_ab_group.h"
#include "records/info_ab_participant.h"
#include "remote/database_remoteconfiguration_ab.h"
#include "stores/database_ab.h"
#include "stores/profile/database_profile.h"

#include <algorithm>

namespace settee {
namespace {

// A negative weight counts as none.
float Weight_Of(const Info_AB_Group& group) {
    // Weights of -2 and 3 total 3, not 1, and the running sum of the draw never falls.
    return std::max(group.flt_Weight, 0.0f);
}

} // namespace

void Master_AB::Try_Update_RemoteConfiguration_AsNew(bool is_new) {
    // The other flag is left alone here, as Try_Set_New_Participation sets it before it starts a
    // pass.
    if (!is_new) {
        _bln_Is_Done_Loading_Existing_Participation = false;
    }
    Start_Step(Try_Update_RemoteConfiguration_WithWait(is_new));
}

engine::Step Master_AB::Try_Update_RemoteConfiguration_WithWait(bool is_new) {
    const List<Info_AB_Participant> participations = Database_Profile_->Get_List_Info_AB_Participant();
    for (const auto& participation : participations) {
        if (Is_Present(participation) && Is_Usable(Database_AB_->Get_Info_ViaID(participation->int_ID))) {
            Database_RemoteConfiguration_AB_->Try_Update_RemoteConfiguration_Specific(participation);
            // The next participation waits until this one has synchronized; otherwise their order,
            // which decides the winner, would be open.
            co_await engine::Until([this] { return Database_RemoteConfiguration_AB_->Get_IsDone_Synchronization(); });
            co_await engine::Delay(_flt_Delay);
        }
    }
    (is_new ? _bln_Is_Done_Loading_New_Participation : _bln_Is_Done_Loading_Existing_Participation) = true;
}

void Master_AB::Try_Set_New_Participation() {
    bool has_new_participation = false;
    for (const auto& test : Database_AB_->Get_List_Info_IsEnabled()) {
        if (!Get_Is_Applicable_AssignToPlayer(test)) {
            continue;
        }
        if (const std::string group = Get_Random_Assign_Group(*test); !group.empty()) {
            Database_Profile_->Add_AB_Participant(Make<Info_AB_Participant>(
                {.int_ID = test->int_ID, .str_AB_Name = test->str_Name, .str_Group_Name = group}));
            Master_Mixpanel_->Set_User_AB(test->str_Name, group);
            has_new_participation = true;
        }
    }
    // Set before the pass starts, so that it cannot overwrite the true that the pass writes at its
    // end. With nothing joined there is no pass to wait for, and the flag is true at once.
    _bln_Is_Done_Loading_New_Participation = !has_new_participation;
    if (has_new_participation) {
        Try_Update_RemoteConfiguration_AsNew(true);
    }
}

bool Master_AB::Get_Is_Applicable_AssignToPlayer(const Shared<Info_AB>& test) const {
    // Is_Usable stays first, because the date and id terms read through the pointer.
    return Is_Usable(test) &&
           Master_Timer_->Get_Is_Now_Within_StartDate_EndDate(test->str_Date_Enroll_Start, test->str_Date_Enroll_End) &&
           !Database_Profile_->Get_Exists_Info_AB_Participant_viaID(test->int_ID) &&
           !Database_Profile_->Get_Is_AB_Excluded();
}

std::string Master_AB::Get_Random_Assign_Group(const Info_AB& test) const {
    float total = 0;
    for (const auto& group : test.lstinfo_AB_Groups) {
        total += Weight_Of(*group);
    }
    if (total == 0) {
        return {};
    }
    // With weights 1 and 3 the total is 4; a draw of 2.5 passes the first sum, 1, and takes the
    // second group at 4.
    const float drawn = Get_Random().Between(0, total);
    float sum = 0;
    for (const auto& group : test.lstinfo_AB_Groups) {
        sum += Weight_Of(*group);
        if (sum >= drawn) {
            return group->str_Name;
        }
    }
    return {};
}

// The weight is given as stored: a negative one is not raised to zero as it is for the draw.
std::string Master_AB::Get_Weight_ViaGroupName(const Shared<Info_AB>& test, std::string_view group_name) const {
    if (!Is_Present(test) || group_name.empty()) {
        return {};
    }
    const auto& groups = test->lstinfo_AB_Groups;
    const auto group = std::ranges::find(groups, group_name, &Info_AB_Group::str_Name);
    if (group == groups.end()) {
        return {};
    }
    return engine::Replace_All(engine::Number((*group)->flt_Weight), ".",
                               Get_Platform().device.Get_Decimal_Separator());
}

} // namespace settee
