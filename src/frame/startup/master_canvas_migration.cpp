/*
 * Opens and closes the migration pop-up by its canvas name, and records an analytics event just
 * before each.
 */
#include "frame/startup/master_canvas_migration.h"

#include "analytics/master_mixpanel.h"
#include "frame/screens/master_canvas.h"

namespace settee {

void Master_Canvas_Migration::Dev_Force_Open_Canvas() {
    Master_Mixpanel_->Record_Event_Migration_Open();
    Master_Canvas_->Canvas_Open_ViaName("Canvas_Migration_Popup");
}

void Master_Canvas_Migration::Try_Canvas_Click(std::string_view command) {
    // Any other command is ignored, so "Close" is the one click that ends the pop-up.
    if (command == "Close") {
        Close_Canvas();
    }
}

void Master_Canvas_Migration::Close_Canvas() {
    Master_Mixpanel_->Record_Event_Migration_Close();
    Master_Canvas_->Canvas_Close_ViaName("Canvas_Migration_Popup");
}

} // namespace settee
