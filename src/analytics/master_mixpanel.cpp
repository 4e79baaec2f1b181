/*
 * Supplies the event classes with the platform's client and the switch that lets events through.
 * Enable_Initiate sets the token, then the identity, then marks the sections unseen for the
 * session and starts the load timer. The remaining recordings keep their own limits in two members
 * that last as long as the component.
 */
#include "analytics/master_mixpanel.h"

#include "analytics/fields.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "remote/master_production_build_settings.h"
#include "stores/database_deviceexception.h"

namespace settee {

void Master_Mixpanel::Enable_Initiate() {
    Try_Enable_Service();
    Try_User_Identify();
    Try_Section_Saw_Session_Reset();
    Restart_Timer("Application_Load");
}

void Master_Mixpanel::Try_Enable_Service() {
    Get_Client().Initialize();
    // Comes before the exception check, which replaces this token; in the other order a
    // developer's device would end on the production one.
    Get_Client().Set_Token(Get_Platform().settings.Get_Text("token_production"));
    Try_Set_User_Exception();
}

void Master_Mixpanel::Try_User_Identify() {
    Get_Client().Identify(Master_Production_Build_Settings_->Get_User_ID());
}

bool Master_Mixpanel::Get_Is_Initialized() const {
    return Get_Client().Is_Initialized();
}

void Master_Mixpanel::Try_Set_User_Exception() {
    if (Database_DeviceException_->Get_Is_DeviceId_Exception() ||
        Master_Production_Build_Settings_->Get_Is_User_Exception()) {
        Get_Client().Set_Token(Get_Platform().settings.Get_Text("token_development"));
    }
}

void Master_Mixpanel::Force_Record() {
    Get_Client().Flush();
}

void Master_Mixpanel::Record_Event_Application_Load(std::string_view screen) {
    // The flag is set only when events are allowed, so a call made while they are off leaves the
    // one recording to a later call.
    if (Get_Is_Allowed() && !_bln_Event_Application_Load_Recorded) {
        Record("Application_Load", {{"Screen", screen}});
        _bln_Event_Application_Load_Recorded = true;
    }
}

void Master_Mixpanel::Record_Event_Dev_Open(bool opened) {
    if (!Get_Is_Allowed() || Master_Production_Build_Settings_->Get_Is_AntiMonkey_Blocked()) {
        return;
    }
    if (!opened) {
        Add_AntiMonkey_Counter();
    }
    Record("Dev_Open", {{"Opened_Successfully", opened}});
}

void Master_Mixpanel::Add_AntiMonkey_Counter() {
    // Failures 1 to 4 only count. The fifth sets the block and records AntiMonkey, then the caller
    // still records its own Dev_Open, because it checked the block before counting.
    if (++_int_AntiMonkey_Counter >= int_AntiMonkey_Max) {
        Master_Production_Build_Settings_->Set_Is_AntiMonkey_Blocked(true);
        Record_Event_AntiMonkey();
    }
}

platform::Analytics& Master_Mixpanel::Get_Client() const {
    return Get_Platform().analytics;
}

bool Master_Mixpanel::Get_Is_Allowed() const {
    return Master_Production_Build_Settings_->Get_Is_Mixpanel_Allowed();
}

} // namespace settee
