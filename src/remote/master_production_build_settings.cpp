/*
 * Copies the build flags into the run-time switches and loads the list of developer devices.
 * Enable_Initiate has to run before the getters mean anything: until then the switches read false
 * and the list is empty. Running it again overwrites whatever the setters have put in.
 */
#include "remote/master_production_build_settings.h"

#include "platform/device.h"
#include "platform/platform.h"
#include "platform/settings.h"

#include <algorithm>

namespace settee {

void Master_Production_Build_Settings::Enable_Initiate() {
    Initiate_Variable();
    Set_User_Exception_Client();
}

std::string Master_Production_Build_Settings::Get_User_ID() const {
    return Get_Platform().device.Get_Id();
}

// Compares whole ids, so an empty list makes no device an exception.
bool Master_Production_Build_Settings::Get_Is_User_Exception() const {
    return std::ranges::find(_lst_str_userid_exception_client, Get_User_ID()) != _lst_str_userid_exception_client.end();
}

void Master_Production_Build_Settings::Initiate_Variable() {
    Is_Production_Build_ = Get_IsBuild_ProductionBuild();
    Is_AB_Allowed_ = Get_IsBuild_AB_Allowed();
    Is_Mixpanel_Allowed_ = Get_IsBuild_Mixpanel_Allowed();
    Is_MoreInfo_Allowed_ = Get_IsBuild_MoreInfo_Allowed();
    Is_Notifications_Allowed_ = Get_IsBuild_Notifications_Allowed();
    Is_RateUs_Allowed_ = Get_IsBuild_RateUs_Allowed();
    Is_Survey_Allowed_ = Get_IsBuild_Survey_Allowed();
    Is_Misc_Allowed_ = Get_IsBuild_Misc_Allowed();
}

void Master_Production_Build_Settings::Set_User_Exception_Client() {
    _lst_str_userid_exception_client = Get_Platform().settings.Get_List("developer_devices");
}

// Read from the settings at each call, so the Get_IsBuild getters are untouched by the setters.
bool Master_Production_Build_Settings::Get_Flag(const std::string& key) const {
    return Get_Platform().settings.Get_Flag(key);
}

} // namespace settee
