// The profile's way from the file and back: loading, the new user, the version check and saving.
#include "stores/profile/database_profile.h"

#include "analytics/master_fb.h"
#include "analytics/master_mixpanel.h"
#include "analytics/property_keys.h"
#include "engine/text.h"
#include "frame/clock/master_timer.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "stores/master_json.h"
#include "stores/profile/list_search.h"
#include "stores/profile/profile_recovery.h"

#include <tuple>

namespace settee {
namespace {

// The version of a profile that has never been run.
constexpr std::string_view str_NewBuild = "newbuild";

} // namespace

// Loading comes first, so a new user's install event is recorded before the launch event.
void Database_Profile::Enable_Initiate() {
    Load_File();
    Master_FB_->Record_FB_Event_Launch();
}

void Database_Profile::Load_File() {
    // An empty result is what makes a new user. If Load throws instead, nothing has been adopted,
    // the list stays empty, and later saves cannot overwrite the file.
    auto saved = Profile_Recovery(*Master_JSON_, Get_Platform()).Load(Get_FileName());
    if (!saved) {
        Set_Profile_As_New_User();
        return;
    }
    // Opened before the first change, so that the recovered copy, the migration and the version
    // stamp go out as one write when this method returns.
    const Save_Batch batch(*this);
    Adopt_Records(std::move(saved->records));
    if (saved->is_recovered) {
        // Recovered records must be marked for saving by hand, because the version check below
        // saves nothing when the version is unchanged.
        Try_Save_File();
    }
    Try_App_Version_Updated();
    // Runs after the migration, since it reads the language, the A/B groups and the counts from
    // the profile in use.
    Try_Register_Kept_Properties();
}

void Database_Profile::Try_Register_Kept_Properties() {
    analytics::User_Properties::Kept_Properties kept{
        .language = Profile().str_Language_Pref,
        .version = Get_App_Version_viaBuild(),
        .is_ab_excluded = Profile().bln_AB_Excluded,
        .all_packs = {.introductions = Get_Activity_Pack_Introduction_Count(),
                      .plays = Get_Activity_Pack_Play_Count(),
                      .finishes = Get_Activity_Pack_Finish_Count()},
    };
    // A membership without a test name is left out, as the name is the key its group is registered
    // under.
    for (const auto& participant : Profile().lstinfo_AB_Participant) {
        if (Is_Present(participant) && !participant->str_AB_Name.empty()) {
            kept.ab_groups.emplace_back(participant->str_AB_Name, participant->str_Group_Name);
        }
    }
    for (const auto type : analytics::keys::activity_types) {
        kept.packs[std::string(type)] = {.introductions = Get_Activity_Pack_Introduction_Count_viaType(type),
                                         .plays = Get_Activity_Pack_Play_Count_viaType(type),
                                         .finishes = Get_Activity_Pack_Finish_Count_viaType(type)};
    }
    if (const int count = Master_Mixpanel_->Try_Register_Kept(kept); count > 0) {
        Get_Platform().log.Write(engine::Format(
            "analytics: the super properties of earlier runs were damaged; {0} were registered again from the profile",
            {std::to_string(count)}));
    }
}

// The profile in use stays the same object, so its subscribers and the addresses of its lists hold.
void Database_Profile::Adopt_Records(List<Info_Profile> records) {
    // Finds the user's own record, or appends a fresh one, so the list is never empty afterwards
    // and saving is enabled. The loaded content must be moved into the lasting object before the
    // list entry is pointed at it; the other way round the loaded values would be lost. Other
    // records stay in the list and are written back with it.
    auto user = std::ranges::find_if(records, list_search::With(&Info_Profile::int_ID, int_ProfileID));
    if (user == records.end()) {
        user = records.insert(user, Make<Info_Profile>({.int_ID = int_ProfileID}));
    }
    *Info_Profile_ = std::move(**user);
    *user = Info_Profile_;
    lst_Info = std::move(records);
}

void Database_Profile::Set_Profile_As_New_User() {
    const Save_Batch batch(*this);
    Master_Mixpanel_->Set_User_As_New_User();
    // A template that fails to load is logged, and leaves the user an empty profile.
    List<Info_Profile> records;
    // The result can be ignored because a failed load leaves the list empty, and Adopt_Records
    // then supplies a blank record.
    std::ignore = Master_JSON_->JSON_Load(Get_FileName(), List_Ref(records));
    Adopt_Records(std::move(records));
    Master_Mixpanel_->Set_User_Version_Download(Get_App_Version_viaBuild());
    Master_Mixpanel_->Force_Record();
    // The install date and the version must follow Adopt_Records, which overwrites the whole
    // profile and would wipe them.
    Try_Set_Date_Installed(Master_Timer_->Get_Now_withTime(true));
    Update_Last_Known_App_Version();
    Master_FB_->Record_FB_Event_Install();
}

void Database_Profile::Dev_Profile_Reset() {
    Master_Mixpanel_->Dev_Force_Reset_User();
    Set_Profile_As_New_User();
}

const std::string& Database_Profile::Get_App_Version_viaBuild() const {
    return Get_Platform().settings.Get_Text("version");
}

// Any difference in version runs the migration, a step back included. With "1.0" stored and "1.1"
// running, Run still sees "1.0" in the profile, and the stamp follows. A profile marked as never
// run is only stamped, and an equal version changes nothing.
void Database_Profile::Try_App_Version_Updated() {
    if (!engine::Same_Name(Profile().str_App_Version, str_NewBuild)) {
        if (Profile().str_App_Version == Get_App_Version_viaBuild()) {
            return;
        }
        _migration.Run(Profile(), Get_App_Version_viaBuild());
    }
    Update_Last_Known_App_Version();
}

void Database_Profile::Update_Last_Known_App_Version() {
    Set(Profile().str_App_Version, Get_App_Version_viaBuild());
    Master_Mixpanel_->Set_User_Version_Current(Get_App_Version_viaBuild());
}

void Database_Profile::Try_Save_File() {
    // Before the load there is nothing to save, and the file must not be overwritten.
    _has_unsaved_changes = !lst_Info.empty();
    // Inside a batch this leaves only the mark, and the write follows when the outermost batch
    // ends.
    Write_Unsaved_Changes();
}

// The mark is cleared only by a successful write, so a failed one is tried again at the next save,
// at the end of the next batch or on destruction.
void Database_Profile::Write_Unsaved_Changes() {
    if (_has_unsaved_changes && _open_batches == 0) {
        _has_unsaved_changes = !Master_JSON_->JSON_Save(List_Ref(lst_Info), Get_FileName());
    }
}

// The last chance for a change whose write failed.
void Database_Profile::On_Destroy() {
    Write_Unsaved_Changes();
}

Save_Batch::~Save_Batch() {
    // The count must drop before the write is attempted. With two nested batches the inner one
    // takes it from 2 to 1 and writes nothing; the outer one reaches 0 and writes.
    --_store._open_batches;
    _store.Write_Unsaved_Changes();
}

} // namespace settee
