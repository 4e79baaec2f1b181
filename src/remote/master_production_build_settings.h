// The feature switches, each with a build value and a run-time value, and who this device is.
// Every run starts from the build values; a remote configuration may then replace the run-time ones.
#pragma once

#include "engine/component.h"

namespace settee {

class Master_Production_Build_Settings final : public engine::Component {
public:
    using Component::Component;

    void Enable_Initiate();

    [[nodiscard]] bool Get_Is_ProductionBuild() const { return Is_Production_Build_; }
    [[nodiscard]] bool Get_Is_AB_Allowed() const { return Is_AB_Allowed_; }
    [[nodiscard]] bool Get_Is_Mixpanel_Allowed() const { return Is_Mixpanel_Allowed_; }
    [[nodiscard]] bool Get_Is_MoreInfo_Allowed() const { return Is_MoreInfo_Allowed_; }
    [[nodiscard]] bool Get_Is_Notifications_Allowed() const { return Is_Notifications_Allowed_; }
    [[nodiscard]] bool Get_Is_RateUs_Allowed() const { return Is_RateUs_Allowed_; }
    [[nodiscard]] bool Get_Is_Survey_Allowed() const { return Is_Survey_Allowed_; }
    [[nodiscard]] bool Get_Is_Misc_Allowed() const { return Is_Misc_Allowed_; }

    void Set_Is_AB_Allowed(bool allowed) { Is_AB_Allowed_ = allowed; }
    void Set_Is_Mixpanel_Allowed(bool allowed) { Is_Mixpanel_Allowed_ = allowed; }
    void Set_Is_MoreInfo_Allowed(bool allowed) { Is_MoreInfo_Allowed_ = allowed; }
    void Set_Is_Notifications_Allowed(bool allowed) { Is_Notifications_Allowed_ = allowed; }
    void Set_Is_RateUs_Allowed(bool allowed) { Is_RateUs_Allowed_ = allowed; }
    void Set_Is_Survey_Allowed(bool allowed) { Is_Survey_Allowed_ = allowed; }
    void Set_Is_Misc_Allowed(bool allowed) { Is_Misc_Allowed_ = allowed; }

    [[nodiscard]] bool Get_IsBuild_ProductionBuild() const { return Get_Flag("IsBuild_Production_Build"); }
    [[nodiscard]] bool Get_IsBuild_AB_Allowed() const { return Get_Flag("IsBuild_AB_Allowed"); }
    [[nodiscard]] bool Get_IsBuild_Mixpanel_Allowed() const { return Get_Flag("IsBuild_Mixpanel_Allowed"); }
    [[nodiscard]] bool Get_IsBuild_MoreInfo_Allowed() const { return Get_Flag("IsBuild_MoreInfo_Allowed"); }
    [[nodiscard]] bool Get_IsBuild_Notifications_Allowed() const { return Get_Flag("IsBuild_Notifications_Allowed"); }
    [[nodiscard]] bool Get_IsBuild_RateUs_Allowed() const { return Get_Flag("IsBuild_RateUs_Allowed"); }
    [[nodiscard]] bool Get_IsBuild_Survey_Allowed() const { return Get_Flag("IsBuild_Survey_Allowed"); }
    [[nodiscard]] bool Get_IsBuild_Misc_Allowed() const { return Get_Flag("IsBuild_Misc_Allowed"); }

    // No build can turn the testing switches off.
    [[nodiscard]] bool Get_Is_Testing_Mixpanel_Allowed() const { return true; }
    [[nodiscard]] bool Get_Is_Testing_RemoteConfiguration_Allowed() const { return true; }
    [[nodiscard]] bool Get_Is_Testing_AB_RemoteConfiguration_Allowed() const { return true; }
    [[nodiscard]] bool Get_Is_Testing_Screenshot_Disabled() const { return true; }
    [[nodiscard]] bool Get_Is_Testing_Welcome_Flow_Allowed() const { return true; }
    [[nodiscard]] bool Get_Is_Testing_Device_Notification_Permission_Granted() const { return true; }
    [[nodiscard]] bool Get_Is_Testing_Loc_Backup_Allowed() const { return true; }

    // Set after repeated refused openings of the developer panel; lasts for the run.
    [[nodiscard]] bool Get_Is_AntiMonkey_Blocked() const { return Is_AntiMonkey_Blocked_; }
    void Set_Is_AntiMonkey_Blocked(bool blocked) { Is_AntiMonkey_Blocked_ = blocked; }

    // The device id, which is the user id of the whole app.
    [[nodiscard]] std::string Get_User_ID() const;
    // Whether the build lists this device as a developer's.
    [[nodiscard]] bool Get_Is_User_Exception() const;

private:
    void Initiate_Variable();
    void Set_User_Exception_Client();
    [[nodiscard]] bool Get_Flag(const std::string& key) const;

    std::vector<std::string> _lst_str_userid_exception_client;
    bool Is_AntiMonkey_Blocked_ = false;
    bool Is_Production_Build_ = false;
    bool Is_AB_Allowed_ = false;
    bool Is_Mixpanel_Allowed_ = false;
    bool Is_MoreInfo_Allowed_ = false;
    bool Is_Notifications_Allowed_ = false;
    bool Is_RateUs_Allowed_ = false;
    bool Is_Survey_Allowed_ = false;
    bool Is_Misc_Allowed_ = false;
};

} // namespace settee
