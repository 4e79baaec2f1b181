// The A/B tests, the participations in tests that are gone, and the A/B switches. The app follows an edit after
// the next restart.
#include "devpanel/groups/groups.h"

#include "devpanel/dev_group.h"
#include "devpanel/groups/specific_ab.h"
#include "devpanel/master_dev.h"
#include "engine/holder.h"
#include "stores/database_ab.h"
#include "stores/database_ab_setup.h"
#include "stores/master_database_loader.h"
#include "stores/profile/database_profile.h"

namespace settee {
namespace {

// One row for a participation whose test is no longer in the A/B store, with a button that deletes
// it.
class Specific_AB_Participation_Old final : public Dev_Row {
public:
    Specific_AB_Participation_Old(Database_Profile& profile, const Shared<Info_AB_Participant>& participation)
        : Dev_Row(participation->str_AB_Name) {
        Make_Fold("Extend");
        Add_Line("Group", Plain(participation->str_Group_Name));
        // Captures the record by value, so the action has its own handle to it, but the profile by
        // reference. The record leaves the profile before the row goes.
        Add_Button("Delete", "Delete", [this, &profile, participation] {
            profile.Remove_AB_Participant(participation);
            Remove();
        });
    }
};

class AB_Group final : public Dev_Group {
public:
    explicit AB_Group(engine::World& world) : Dev_Group(world, "A/B tests") {
        // Takes the form with a source because the setting sits in the profile behind a getter and
        // a setter, not in a bool that could be bound. The action writes the opposite of what it
        // reads at that moment. This row is added after the folds and the reload button, since
        // member initializers run before the constructor's body.
        Add_Switch(
            "Excluded from tests", "AB_Excluded", [this] { return Alarm(Database_Profile_->Get_Is_AB_Excluded()); },
            [this] { Database_Profile_->Set_Is_AB_Excluded(!Database_Profile_->Get_Is_AB_Excluded()); });
    }

private:
    // Runs on the first opening, so these rows reflect the stores and the profile as they are
    // then.
    void Generate_Rows() override {
        for (const auto& test : Database_AB_->Get_List_Info_Sorted()) {
            if (Is_Present(test)) {
                // Each test row gets a callback that colours the reload button as a warning.
                _tests.Add<Specific_AB>(this, test, [this] { _reload.Set_Color(Color_Warning); });
            }
        }
        for (const auto& participation : Database_Profile_->Get_List_Info_AB_Participant()) {
            // Keeps participations whose test id the A/B store does not know. With participations
            // 3 and 7 and a store that holds 3, only 7 gets a row.
            if (Is_Present(participation) && !Database_AB_->Get_Exists_Info_ViaID(participation->int_ID)) {
                _old.Add<Specific_AB_Participation_Old>(*Database_Profile_, participation);
            }
        }
        for (const auto& setup : Database_AB_Setup_->Get_List_Info()) {
            if (Is_Present(setup)) {
                // The values are written as plain text and have no button or command, so a switch
                // can be read here but not edited.
                Dev_Row& row = _setups.Add_Line(setup->str_Name);
                row.Add_Line("Id", Plain(setup->int_ID));
                row.Add_Line("Enabled", Plain(setup->bln_Is_Enabled));
                row.Add_Line("Flag", Plain(setup->bln_Value));
                row.Add_Line("Number", Plain(setup->flt_Value));
            }
        }
    }

    // The A/B store is left as it is, so that it keeps the edits made here.
    void Reload() {
        Master_Database_Loader_->Force_Reload_File_IncludingAB(false);
        Database_Profile_->Dev_RemoteConfiguration_Reset();
        Database_Profile_->Dev_AB_RemoteConfiguration_Reset();
        // Goes through the rows, not the store, so it reaches the tests that were given a row. If
        // the panel made none, the loop does nothing.
        for (const auto& test : _tests.Get_Rows<Specific_AB>()) {
            test->Try_Update_Mixpanel();
        }
        // Comes last, when the stores and the profile, which are persistent and outlast the scene,
        // have been brought up to date.
        Panel().Try_Load_Scene_Loading();
    }

    engine::Ref<Database_AB> Database_AB_{this};
    engine::Ref<Database_AB_Setup> Database_AB_Setup_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Master_Database_Loader> Master_Database_Loader_{this};

    // Declaration order matters from here on: these initializers add rows to the body as they run,
    // so it decides the order in which the rows are added. They can call Add_Fold because the base
    // class, which makes the header, is constructed first.
    Dev_Row& _tests = Add_Fold("Current tests", "AB_Show_Test");
    Dev_Row& _old = Add_Fold("Old participations", "AB_Show_Old");
    Dev_Row& _setups = Add_Fold("Switches", "AB_Show_Setup");
    // Kept as a reference so that the callbacks of the test rows can colour it. The button sits in
    // an empty row added for it.
    Dev_Control& _reload = Add_Button(Body().Add(), "Reload and restart", "AB_Reload", [this] { Reload(); });
};

} // namespace

void Add_AB_Group(engine::Holder& groups) {
    groups.Emplace<AB_Group>();
}

} // namespace settee
