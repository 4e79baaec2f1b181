// The store of everything the user has saved. Getters hand out live values, lists and records, whose
// addresses last as long as the store; every change writes the whole file before it returns, except
// inside a Save_Batch. The lists are in profile_saves.h and profile_histories.h, the counts in profile_counts.h.
#pragma once

#include "engine/component.h"
#include "records/info_profile.h"
#include "stores/profile/profile_counts.h"
#include "stores/profile/profile_histories.h"
#include "stores/profile/profile_migration.h"
#include "stores/profile/profile_saves.h"

namespace settee {

class Master_FB;
class Master_JSON;
class Master_Mixpanel;
class Master_Timer;

class Database_Profile final : public engine::Component,
                               public Profile_Saves,
                               public Profile_Histories,
                               public Profile_Counts {
public:
    explicit Database_Profile(engine::World& world) : Component(world), Profile_Counts(this) {}

    // Loads and migrates the profile, or makes a new user. Throws std::runtime_error, with one line
    // that says why, when a saved profile is there but cannot be read.
    void Enable_Initiate();
    // A failed write is logged; the change stays in memory and goes out with the next save.
    void Try_Save_File() override;

    // Never null; its id is 0 until the profile has loaded.
    [[nodiscard]] const Shared<Info_Profile>& Get_Info() const { return Info_Profile_; }
    // Every record of the file, all of which are written back.
    [[nodiscard]] List<Info_Profile>& Get_List_Info() { return lst_Info; }
    [[nodiscard]] static std::string Get_FileName() { return "File_Profile.txt"; }

    [[nodiscard]] const std::string& Get_App_Version_viaBuild() const;
    // These three describe the current start only.
    [[nodiscard]] bool Get_Migration_Occured() const { return _migration.Get_Flags().bln_Migration_Occured; }
    [[nodiscard]] bool Get_Migration_From_102_14_series() const {
        return _migration.Get_Flags().bln_Migration_From_102_14_series_Achievement;
    }
    [[nodiscard]] bool Get_Migration_From_102_20_series() const {
        return _migration.Get_Flags().bln_Migration_From_102_20_series_Achievement;
    }

    [[nodiscard]] const std::string& Get_Date_Installed() const { return Profile().str_Date_Installed; }
    void Try_Set_Date_Installed(std::string_view date) { Set(Profile().str_Date_Installed, date); }

    // Counts a launch, and a day when the date is another than the last launch's.
    void Try_Set_Last_Known_Date_Logged(std::string_view date);
    // Empty before the first launch.
    [[nodiscard]] const std::string& Get_Last_Known_Date_Logged() const { return Profile().str_Last_Known_Date_Logged; }
    [[nodiscard]] float Get_Logged_Session_Counter() const { return Profile().flt_Logged_Session_Counter; }
    [[nodiscard]] float Get_Logged_Date_Counter() const { return Profile().flt_Logged_Date_Counter; }
    // The streak's runs, oldest first.
    [[nodiscard]] List<Info_LstStr>& Get_List_Date_Logged() const { return Profile().lstinfo_Date_Logged; }

    [[nodiscard]] const std::string& Get_Language() const { return Profile().str_Language_Pref; }
    // Raises the profile's On_str_Language_Pref_ValueChange when the language is another.
    void Set_Language(std::string_view language);

    [[nodiscard]] bool Get_Has_Passed_Welcome() const { return Profile().bln_Has_Passed_Welcome; }
    void Set_Has_Passed_Welcome(bool passed) { Set(Profile().bln_Has_Passed_Welcome, passed); }

    [[nodiscard]] bool Get_Has_Passed_Goal_Requirement() const { return Profile().bln_Has_Passed_Goal_Requirement; }
    void Set_Has_Passed_Goal_Requirement(bool passed) { Set(Profile().bln_Has_Passed_Goal_Requirement, passed); }

    [[nodiscard]] bool Get_Has_RateUs_Occured() const { return Profile().bln_Has_RateUs_Occured; }
    void Set_Has_RateUs_Occured(bool occurred) { Set(Profile().bln_Has_RateUs_Occured, occurred); }

    // The wait after "rate later". Null, or id 0, is no wait.
    [[nodiscard]] Shared<Info_Refresh_Rate_Save> Get_Refresh_Rate_Save_RateUs() const {
        return Profile().info_RateUs_Later;
    }
    void Set_Refresh_Rate_Save_RateUs(const Shared<Info_Refresh_Rate_Save>& wait) {
        Set(Profile().info_RateUs_Later, wait);
    }

    [[nodiscard]] bool Get_Has_Passed_Notifications_Prompt() const {
        return Profile().bln_Has_Passed_Notifications_Prompt;
    }
    void Set_Has_Passed_Notifications_Prompt(bool passed) {
        Set(Profile().bln_Has_Passed_Notifications_Prompt, passed);
    }

    [[nodiscard]] bool Get_Has_Requested_Notifications_Permission() const {
        return Profile().bln_Has_Requested_Notifications_Permission;
    }
    void Set_Has_Requested_Notifications_Permission(bool requested) {
        Set(Profile().bln_Has_Requested_Notifications_Permission, requested);
    }

    [[nodiscard]] const std::string& Get_RemoteConfiguration_Last_Update_Version() const {
        return Profile().str_RemoteConfiguration_Last_Update_Version;
    }
    void Set_RemoteConfiguration_Last_Update_Version(std::string_view version);

    [[nodiscard]] bool Get_Is_AB_Excluded() const { return Profile().bln_AB_Excluded; }
    void Set_Is_AB_Excluded(bool excluded);

    // The user's A/B memberships, at most one to a test.
    [[nodiscard]] List<Info_AB_Participant>& Get_List_Info_AB_Participant() const {
        return Profile().lstinfo_AB_Participant;
    }
    [[nodiscard]] Shared<Info_AB_Participant> Get_Info_AB_Participant_viaName(std::string_view test_name) const;
    [[nodiscard]] bool Get_Exists_Info_AB_Participant_viaID(int test_id) const;
    [[nodiscard]] bool Get_Exists_Info_AB_Participant_viaInfoGroupName(const Shared<Info_AB>& test,
                                                                       std::string_view group_name) const;
    void Add_AB_Participant(const Shared<Info_AB_Participant>& membership);
    void Remove_AB_Participant(const Shared<Info_AB_Participant>& membership);

    void Dev_Adjust_Date_Logged(float amount);
    void Dev_Profile_Reset();
    void Dev_RemoteConfiguration_Reset();
    void Dev_AB_RemoteConfiguration_Reset();

private:
    friend class Save_Batch;

    [[nodiscard]] Info_Profile& Profile() const override { return *Info_Profile_; }
    void On_Destroy() override;

    void Load_File();
    // When the analytics client lost the super properties of earlier runs: those that are set only
    // on a change come back from what the profile holds.
    void Try_Register_Kept_Properties();
    void Adopt_Records(List<Info_Profile> records);
    void Set_Profile_As_New_User();
    void Try_App_Version_Updated();
    void Update_Last_Known_App_Version();
    void Write_Unsaved_Changes();

    void Set(auto& field, const auto& value) {
        field = value;
        Try_Save_File();
    }

    engine::Ref<Master_JSON> Master_JSON_{this};
    engine::Ref<Master_Timer> Master_Timer_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_FB> Master_FB_{this};

    List<Info_Profile> lst_Info;
    const Shared<Info_Profile> Info_Profile_ = Make<Info_Profile>();
    Profile_Migration _migration{this};
    bool _bln_Is_New_Day = false;
    bool _has_unsaved_changes = false;
    int _open_batches = 0;
};

// Gathers the saves of a burst, such as a tab build or a finish, into one write at the end of the
// outermost batch: `const Save_Batch batch(*Database_Profile_);`. Never hold one across a wait.
class [[nodiscard]] Save_Batch {
public:
    explicit Save_Batch(Database_Profile& store) : _store(store) { ++_store._open_batches; }
    Save_Batch(const Save_Batch&) = delete;
    Save_Batch& operator=(const Save_Batch&) = delete;
    ~Save_Batch();

private:
    Database_Profile& _store;
};

} // namespace settee
