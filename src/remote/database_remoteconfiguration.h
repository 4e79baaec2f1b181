// Brings the main remote configuration into the app, once per run: the tier of the running version,
// its feature switches, the developer devices, the forced update and the content overrides.
#pragma once

#include "engine/component.h"

namespace settee {

class Database_RemoteConfiguration final : public engine::Component {
public:
    using Component::Component;

    void Enable_Initiate() {}
    void Try_Update_RemoteSettings_Variables() {}

    [[nodiscard]] bool Get_IsDone_Synchronization() const { return _bln_IsDone_Synchronization; }
    [[nodiscard]] bool Get_Is_Remote_Configuration_Connected() const {
        return !_str_Global_Remote_Configuration_Version.empty();
    }
    [[nodiscard]] bool Get_Is_App_Update_Needed() const { return false; }

    // What was received, for the developer panel.
    [[nodiscard]] bool Dev_Get_Is_MoreInfo_Allowed() const { return _bln_Current_Is_MoreInfo_Allowed; }
    [[nodiscard]] bool Dev_Get_Is_Mixpanel_Allowed() const { return _bln_Current_Is_Mixpanel_Allowed; }
    [[nodiscard]] bool Dev_Get_Is_Notifications_Allowed() const { return _bln_Current_Is_Notifications_Allowed; }
    [[nodiscard]] bool Dev_Get_Is_RateUs_Allowed() const { return _bln_Current_Is_RateUs_Allowed; }
    [[nodiscard]] bool Dev_Get_Is_Survey_Allowed() const { return _bln_Current_Is_Survey_Allowed; }
    [[nodiscard]] bool Dev_Get_Is_AB_Allowed() const { return _bln_Current_Is_AB_Allowed; }
    [[nodiscard]] bool Dev_Get_Is_Misc_Allowed() const { return _bln_Current_Is_Misc_Allowed; }
    [[nodiscard]] bool Dev_Get_Force_Update_To_Current() const { return _bln_Global_Is_Force_Update_Allowed; }
    [[nodiscard]] const std::string& Dev_Get_App_Remote_Configuration_Version() const {
        return _str_Global_Remote_Configuration_Version;
    }
    [[nodiscard]] const std::string& Dev_Get_App_Version_Environment() const { return _str_App_Version_Environment; }
    [[nodiscard]] std::string Dev_Get_Platform() const { return "android"; }
    // The version texts of each record in the list of the running version's tier; empty without a tier.
    [[nodiscard]] std::vector<std::vector<std::string>> Dev_Get_App_Versions() const { return {}; }

private:
    bool _bln_IsDone_Synchronization = false;
    std::string _str_Global_Remote_Configuration_Version;
    std::string _str_App_Version_Environment;
    bool _bln_Global_Is_Force_Update_Allowed = false;
    bool _bln_Current_Is_MoreInfo_Allowed = false;
    bool _bln_Current_Is_Mixpanel_Allowed = false;
    bool _bln_Current_Is_Notifications_Allowed = true;
    bool _bln_Current_Is_RateUs_Allowed = true;
    bool _bln_Current_Is_Survey_Allowed = false;
    bool _bln_Current_Is_AB_Allowed = false;
    bool _bln_Current_Is_Misc_Allowed = false;
};

} // namespace settee
