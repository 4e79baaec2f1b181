/*
 * Runs the update screen: opening refreshes its picture and texts, records the events and shows
 * the canvas, and its button leads to the app store.
 */
#include "frame/startup/master_app_update.h"

#include "analytics/master_mixpanel.h"
#include "engage/outside/master_navigation_external.h"
#include "frame/screens/master_canvas.h"

namespace settee {

void Master_App_Update::Open_Canvas() {
    Update_Visual();
    Master_Mixpanel_->Record_Event_Application_Load(str_Mixpanel_ScreenName);
    Master_Mixpanel_->Record_Event_App_Update_Open();
    // Starts the block that Try_Canvas_Click checks, so taps in the first 0.4 seconds are dropped,
    // not queued.
    Master_Canvas_->Reset_Blocker();
    Master_Canvas_->Canvas_Open_ViaName("Canvas_App_Update");
}

void Master_App_Update::Update_Visual() {
    _illustration->Try_Update_Visual();
    Specific_Loc_Header_.Re_Enable_Initiate();
    Specific_Loc_Description_.Re_Enable_Initiate();
    Specific_Loc_Button_Update_.Re_Enable_Initiate();
}

void Master_App_Update::Try_Canvas_Click(std::string_view command) {
    if (command == "App_Update" && !Master_Canvas_->Get_Is_Blocked()) {
        Try_App_Update();
    }
}

void Master_App_Update::Try_App_Update() {
    // The event is recorded before the call that leads out to the store.
    Master_Mixpanel_->Record_Event_App_Update_Now();
    Master_Navigation_External_->Open_App_Store(str_Mixpanel_ScreenName);
}

} // namespace settee
