/*
 * Shows one A/B test as a row with a fold for each of its groups, and moves the profile between
 * those groups. The constructor finds the saved group and keeps its position in _active, an index
 * into _lst_Specific_AB_Participation. Both group switches end in Try_Set_Active_Participation,
 * which changes the profile, the index and the row labels together. The on/off switch instead
 * edits the shared Info_AB and saves it through Database_AB_.
 */
#include "devpanel/groups/specific_ab.h"

#include "analytics/master_mixpanel.h"
#include "engine/world.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "remote/master_ab.h"
#include "stores/database_ab.h"
#include "stores/profile/database_profile.h"

namespace settee {
namespace {

Dev_Status Out() {
    return {"Out", Color_Neutral};
}

} // namespace

Specific_AB::Specific_AB(engine::Component* owner, Shared<Info_AB> test, Action on_edit)
    : Dev_Row(test->str_Name), Database_AB_(owner), Database_Profile_(owner), Master_AB_(owner),
      Master_Mixpanel_(owner), _world(owner->Get_World()), Info_AB_(std::move(test)), _on_edit(std::move(on_edit)) {
    Add_Button("Next group", "Try_Switch_Group", [this] { Try_Switch_Group(); });
    Add_Button("On / off", "Try_Switch_Enable", [this] { Try_Switch_Enable(); });
    Add_Live_Line("Group",
                  [this] { return Plain(_active ? _lst_Specific_AB_Participation[*_active].group_name : ""); });

    const auto saved = Database_Profile_->Get_Info_AB_Participant_viaName(Info_AB_->str_Name);
    Dev_Row& groups = Add_Fold("Groups", "Extend_All");
    for (const auto& group : Info_AB_->lstinfo_AB_Groups) {
        // The entry is appended after this test, so the current size is the index it will get.
        // With groups A, B, C and a saved B, the size is 1 when B is reached and _active becomes
        // 1. Once _active is set, a later group of the same name is ignored.
        if (!_active && Is_Present(saved) && engine::Same_Name(group->str_Name, saved->str_Group_Name)) {
            _active = _lst_Specific_AB_Participation.size();
        }
        Add_Group_Row(groups, group->str_Name);
    }
    Add_Information(saved);
}

void Specific_AB::Add_Group_Row(Dev_Row& parent, const std::string& group_name) {
    Dev_Row& row = parent.Add_Fold(group_name, "Extend");
    const bool is_saved = Database_Profile_->Get_Exists_Info_AB_Participant_viaInfoGroupName(Info_AB_, group_name);
    row.Show(is_saved ? Dev_Status{"Active", Color_Passed} : Out());
    row.Add_Line("Weight", Plain(Master_AB_->Get_Weight_ViaGroupName(Info_AB_, group_name)));

    // The size is read before the push_back below, so it is this group's own index. Appending
    // first would make every button act on the group after its own.
    row.Add_Button("In / out", "Try_Switch",
                   [this, group = _lst_Specific_AB_Participation.size()] { Try_Set_Active_Participation(group); });
    row.Add_Button("Copy", "Copy", [this, group_name] {
        _world.Get_Platform().device.Copy_To_Clipboard(".Name: " + Info_AB_->str_Name + "   .Group: " + group_name);
    });
    _lst_Specific_AB_Participation.push_back({group_name, &row});
}

void Specific_AB::Add_Information(const Shared<Info_AB_Participant>& saved) {
    Dev_Row& fold = Add_Fold("Information", "Extend_Information");
    fold.Add_Line("Enrols from", Plain(Info_AB_->str_Date_Enroll_Start));
    fold.Add_Line("Enrols until", Plain(Info_AB_->str_Date_Enroll_End));
    fold.Add_Live_Line("Enabled", [this] { return Verdict(Info_AB_->bln_Is_Enabled); });
    fold.Add_Line("Last update", Plain(Is_Present(saved) ? saved->str_RemoteConfiguration_Last_Update_Version : "NA"));
}

// This row has no live source of its own, so the base refresh updates the lines below it and
// leaves the color set here.
void Specific_AB::Update_Visual() {
    Set_Color(Color_Of(Info_AB_->bln_Is_Enabled));
    Dev_Row::Update_Visual();
}

void Specific_AB::Try_Switch_Group() {
    if (const std::size_t count = _lst_Specific_AB_Participation.size(); count > 0) {
        // Wraps after the last group: with three groups, 2 is followed by (2 + 1) % 3 = 0. With a
        // single active group the result is that same group, so the press leaves the test and the
        // next one joins it again. The count check keeps the modulo from dividing by zero.
        Try_Set_Active_Participation(_active ? (*_active + 1) % count : 0);
    }
}

void Specific_AB::Try_Switch_Enable() {
    _on_edit();
    Info_AB_->bln_Is_Enabled = !Info_AB_->bln_Is_Enabled;
    Database_AB_->Try_Save_File();
    Update_Visual();
}

// Needs a valid index. With group 1 active, choosing 2 marks 1 as out and 2 as in; choosing 1
// again removes the participation and adds nothing.
void Specific_AB::Try_Set_Active_Participation(std::size_t group) {
    _on_edit();
    const auto& chosen = _lst_Specific_AB_Participation[group];
    const auto participation = Make<Info_AB_Participant>({.int_ID = Info_AB_->int_ID,
                                                          .str_AB_Name = Info_AB_->str_Name,
                                                          .str_Group_Name = chosen.group_name,
                                                          .str_RemoteConfiguration_Last_Update_Version = "-1"});
    // Lives to the end of the function, so it spans both the removal and the addition.
    const Save_Batch batch(*Database_Profile_);
    // Also when no row is active: the saved participation may name a group that is gone.
    Database_Profile_->Remove_AB_Participant(participation);
    const auto previous = std::exchange(_active, std::nullopt);
    if (previous) {
        _lst_Specific_AB_Participation[*previous].row->Show(Out());
    }
    // An empty optional differs from every index, so with no active group this branch is always
    // taken.
    if (previous != group) {
        _active = group;
        chosen.row->Show({"In", Color_Passed});
        Database_Profile_->Add_AB_Participant(participation);
    }
    Update_Visual();
}

void Specific_AB::Try_Update_Mixpanel() const {
    if (_active) {
        Master_Mixpanel_->Set_User_AB(Info_AB_->str_Name, _lst_Specific_AB_Participation[*_active].group_name);
    }
}

} // namespace settee
