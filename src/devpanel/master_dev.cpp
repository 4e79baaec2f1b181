/*
 * Decides whether the developer panel may open, redraws it and passes its commands to the groups.
 * Opening refreshes every group first and shows the canvas afterwards, so the panel appears with
 * current values. Drawing, commands and log texts all reach the groups through Get_Groups, which
 * builds them on the first call.
 */
#include "devpanel/master_dev.h"

#include "analytics/master_mixpanel.h"
#include "devpanel/groups/groups.h"
#include "devpanel/groups/logger_group.h"
#include "engine/world.h"
#include "frame/screens/master_canvas.h"
#include "frame/startup/master_persistent_scene_loading.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "remote/master_production_build_settings.h"
#include "stores/database_deviceexception.h"

#include <array>

namespace settee {
namespace {

constexpr std::string_view canvas_name = "Canvas_Dev";
constexpr int gesture_touches = 4;

// Top to bottom, which is also the order of a refresh.
constexpr std::array group_makers{
    Add_Game_Group,         Add_Time_Group,        Add_Screens_Group,      Add_AB_Group,
    Add_RateUs_Group,       Add_Score_Group,       Add_MoreInfo_Group,     Add_Personalization_Group,
    Add_Notification_Group, Add_Settings_Groups,   Add_Environment_Groups, Add_Language_Group,
    Add_Streak_Group,       Add_Achievement_Group, Add_Goal_Group,         Add_SectionView_Group,
    Add_Screenshot_Group,   Add_Logger_Group,      Add_Data_Group,
};

} // namespace

void Master_Dev::Update(float /*frame_time*/) {
    // Polled each frame, so it stays true while the fingers rest on the screen. Try_Open_Canvas
    // does nothing on a listed device whose panel is already open.
    if (Get_Platform().device.Get_Touch_Count() >= gesture_touches) {
        Try_Open_Canvas();
    }
}

// Either list is enough.
bool Master_Dev::Get_Passed_Safety_Check() const {
    return Database_DeviceException_->Get_Is_DeviceId_Exception() ||
           Master_Production_Build_Settings_->Get_Is_User_Exception();
}

// The panel is modal, so nothing under it takes a tap, not even a link in a text.
void Master_Dev::Try_Open_Canvas() {
    if (!Get_Passed_Safety_Check()) {
        Master_Mixpanel_->Record_Event_Dev_Open(false);
    } else if (!Get_Is_Open()) {
        Master_Mixpanel_->Record_Event_Dev_Open(true);
        Master_Mixpanel_->Force_Record();
        Update_Visual();
        Master_Canvas_->Canvas_Open_ViaName(canvas_name);
    }
}

void Master_Dev::Close_Canvas() {
    Master_Canvas_->Canvas_Close_ViaName(canvas_name);
}

bool Master_Dev::Get_Is_Open() const {
    return Master_Canvas_->Get_Is_Canvas_Open_ViaName(canvas_name);
}

void Master_Dev::Try_Canvas_Click(std::string_view command) {
    // The check is repeated for every command, so a device that loses its listing while the panel
    // is open cannot go on using it. "Close" is handled before the groups are asked, so no group
    // can take it.
    if (command == "Close" || !Get_Passed_Safety_Check()) {
        Close_Canvas();
        return;
    }
    for (const auto& group : Get_Groups()) {
        // The first group that accepts the command ends the search, so when two groups know the
        // same command, the one earlier in group_makers gets it.
        if (group->Try_Run(command)) {
            return;
        }
    }
}

// The cast gives null for every other kind of group. A text logged before the panel was ever
// opened makes the groups here.
void Master_Dev::Try_Add_Text_Log(std::string_view text) {
    for (const auto& group : Get_Groups()) {
        if (auto* logger = dynamic_cast<Logger_Group*>(group.get())) {
            logger->Try_Add_Text_Log(text);
        }
    }
}

void Master_Dev::Try_Load_Scene_Loading() {
    if (Master_Persistent_Scene_Loading_) {
        Get_World().Restart();
    }
}

void Master_Dev::Update_Visual() {
    const Dev_Status banner = Environment_Banner(Master_Production_Build_Settings_->Get_Is_ProductionBuild());
    _tmp_Environment.Set_Text(banner.text);
    _tmp_Environment.Set_Color(banner.color);
    // The list is built anew at each refresh. A group is updated before its rows are checked, so
    // the check sees its state after the update.
    _rows.Clear_Old();
    for (const auto& group : Get_Groups()) {
        group->Update_Visual();
        // A group without rows is not shown.
        if (group->Get_Header()->Has_Rows()) {
            _rows.Adopt(group->Get_Header());
        }
    }
}

std::vector<std::shared_ptr<Dev_Group>> Master_Dev::Get_Groups() {
    // An empty holder means that the groups were not made yet; later calls reuse them along with
    // their state.
    if (_groups.Get_Count() == 0) {
        for (const auto add : group_makers) {
            add(_groups);
        }
    }
    return _groups.Get_Items<Dev_Group>();
}

} // namespace settee
