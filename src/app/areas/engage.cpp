#include "app/areas.h"

#include "engage/names/master_portfolio.h"
#include "engage/notifications/master_notifications.h"
#include "engage/notifications/master_notifications_prompt.h"
#include "engage/notifications/master_notifications_reminder.h"
#include "engage/notifications/master_notifications_visual.h"
#include "engage/notifications/specific_notification.h"
#include "engage/outside/master_feedback.h"
#include "engage/outside/master_navigation_external.h"
#include "engage/questionnaire/master_personalization.h"
#include "engage/questionnaire/master_update_moreinfo.h"
#include "engage/rating/master_rateus.h"
#include "engage/welcome/master_welcome.h"
#include "engine/world.h"
#include "frame/screens/master_canvas.h"

namespace app {

using namespace settee;

void Add_Notification_Services(engine::World& world) {
    world.Add_Persistent<Master_Notifications>();
}

void Add_Outside_Links(engine::World& world) {
    world.Add<Master_Navigation_External>();
}

void Add_Engage(engine::World& world, Master_Canvas& screens) {
    world.Define_Template<Specific_Notification>("template_Notification");

    world.Add<Master_Personalization>();
    screens.Add_Canvas("Canvas_Update_Name", world.Add<Master_Portfolio>());
    screens.Add_Canvas("Canvas_Welcome", world.Add<Master_Welcome>());
    screens.Add_Canvas("Canvas_Update_MoreInfo", world.Add<Master_Update_MoreInfo>());
    screens.Add_Canvas("Canvas_RateUs_Prompt", world.Add<Master_RateUs>());
    screens.Add_Canvas("Canvas_Feedback", world.Add<Master_Feedback>());
    screens.Add_Canvas("Canvas_Notifications", world.Add<Master_Notifications_Visual>());
    screens.Add_Canvas("Canvas_Notifications_Prompt", world.Add<Master_Notifications_Prompt>());
    screens.Add_Canvas("Canvas_Notifications_Reminder", world.Add<Master_Notifications_Reminder>());
}

} // namespace app
