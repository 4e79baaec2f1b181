// Brings the main remote configuration into the app, once per run: the tier of the running version,
// its feature switches, the developer devices, the forced update and the content overrides.
#pragma once

#include "engine/component.h"

namespace platform {
struct Remote_Response;
}

namespace settee {

class Database_DeviceException;
class Database_Profile;
class Master_Database_Loader;
class Master_Mixpanel;
class Master_Online_Services;
class Master_Persistent_Scene_Loading;
class Master_Production_Build_Settings;
class Remote_Document;

class Database_RemoteConfiguration final : public engine::Component {
public:
    // The version texts of each record in a tier's list.
    using Version_List = std::vector<std::vector<std::string>>;

    using Component::Component;

    // Chooses the environment once the online services are ready, unless start-up has given up by then.
    void Enable_Initiate();
    // Fetches that environment. Its answer is applied however late it comes; a failure is never reported.
    void Try_Update_RemoteSettings_Variables();

    [[nodiscard]] bool Get_IsDone_Synchronization() const { return _bln_IsDone_Synchronization; }
    [[nodiscard]] bool Get_Is_Remote_Configuration_Connected() const {
        return !_str_Global_Remote_Configuration_Version.empty();
    }
    [[nodiscard]] bool Get_Is_App_Update_Needed() const;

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
    // "high", "live" or "sec"; empty when no list holds the running version.
    [[nodiscard]] const std::string& Dev_Get_App_Version_Environment() const { return _str_App_Version_Environment; }
    [[nodiscard]] std::string Dev_Get_Platform() const { return "android"; }
    // The list of that tier; empty without one.
    [[nodiscard]] const Version_List& Dev_Get_App_Versions() const { return _app_versions; }

private:
    engine::Step Set_RemoteSettings();
    void ApplyRemoteConfig(const platform::Remote_Response& response);
    // False, with nothing changed, when one of the version lists does not parse.
    [[nodiscard]] bool Set_App_Version_Environment(const Remote_Document& document);
    void Try_Override_Json_File_DeviceException(const Remote_Document& document);
    void Read_Switches(const Remote_Document& document);
    void Copy_Switches_To_Build_Settings();
    void Try_Override_Json_Files(const Remote_Document& document);
    [[nodiscard]] bool Get_Is_Remote_Configuration_Needed_viaDB(std::string_view version) const;

    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Database_DeviceException> Database_DeviceException_{this};
    engine::Ref<Master_Database_Loader> Master_Database_Loader_{this};
    engine::Ref<Master_Production_Build_Settings> Master_Production_Build_Settings_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Online_Services> Master_Online_Services_{this};
    engine::Ref<Master_Persistent_Scene_Loading> Master_Persistent_Scene_Loading_{this};

    std::optional<std::string> _environment_id;
    bool _bln_IsDone_Synchronization = false;
    std::string _str_Global_Remote_Configuration_Version;
    std::string _str_App_Version_Environment;
    Version_List _app_versions;
    bool _bln_Global_Is_Force_Update_Allowed = false;

    // A version without a tier runs with these values.
    bool _bln_Current_Is_MoreInfo_Allowed = false;
    bool _bln_Current_Is_Mixpanel_Allowed = false;
    bool _bln_Current_Is_Notifications_Allowed = true;
    bool _bln_Current_Is_RateUs_Allowed = true;
    bool _bln_Current_Is_Survey_Allowed = false;
    bool _bln_Current_Is_AB_Allowed = false;
    bool _bln_Current_Is_Misc_Allowed = false;
};

} // namespace settee
