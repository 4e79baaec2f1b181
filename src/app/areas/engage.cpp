/*
 * Puts the welcome, questionnaire, rating, feedback and notification parts into a world through
 * three entry points with different lifetimes. The notification service is added once as
 * persistent, the outside navigation is added anew for each scene, and the rest is built for the
 * main scene. That last step first defines templates by name, then creates the components and
 * hands those with a screen to the screen manager under their canvas names.
 */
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
#include "engage/questionnaire/specific_moreinfo_dropdown.h"
#include "engage/questionnaire/specific_moreinfo_list.h"
#include "engage/rating/master_rateus.h"
#include "engage/sections/invitations.h"
#include "engage/sections/specific_section_activity_welcome.h"
#include "engage/welcome/master_welcome.h"
#include "engage/welcome/specific_welcome_moreinfo.h"
#include "engine/world.h"
#include "frame/screens/master_canvas.h"

namespace app {

using namespace settee;

// Persistent, unlike the notification screens in Add_Engage, so it is added with the loading scene
// and not again for the main one.
void Add_Notification_Services(engine::World& world) {
    world.Add_Persistent<Master_Notifications>();
}

// Runs from Add_Screen_Manager in both scenes: the component is not persistent, so each scene adds
// its own.
void Add_Outside_Links(engine::World& world) {
    world.Add<Master_Navigation_External>();
}

void Add_Engage(engine::World& world, Master_Canvas& screens) {
    world.Define_Template<Specific_Notification>("template_Notification");
    world.Define_Template<Specific_Welcome_MoreInfo>("template_Welcome_MoreInfo");
    // Template names are free strings that the compiler cannot match with the classes. DropDown
    // here has a capital D that Specific_MoreInfo_Dropdown lacks, so code that asks for the
    // template must copy the string and not the class name.
    world.Define_Template<Specific_MoreInfo_Dropdown>("template_MoreInfo_DropDown");
    world.Define_Template<Specific_MoreInfo_List>("template_MoreInfo_List");
    world.Define_Template<Specific_MoreInfo_Options>("template_MoreInfo_Option");

    world.Define_Template<Specific_Section_Activity_Welcome>("template_Section_Activity_Welcome",
                                                             "template_Section_Activity");
    world.Define_Template<Specific_Section_Feedback>("template_Section_Feedback", "SectionInvitation");
    world.Define_Template<Specific_Section_RateUs>("template_Section_RateUs", "SectionInvitation");
    world.Define_Template<Specific_Section_Share>("template_Section_Share", "SectionInvitation");
    world.Define_Template<Specific_Section_Social_IG>("template_Section_Social_IG", "SectionInvitation");
    world.Define_Template<Specific_Section_Social_TikTok>("template_Section_Social_TikTok", "SectionInvitation");
    world.Define_Template<Specific_Section_Survey>("template_Section_Survey", "SectionInvitation");
    world.Define_Template<Specific_Section_Survey_Premium>("template_Section_Survey_Premium", "SectionInvitation");
    world.Define_Template<Specific_Section_Update_MoreInfo>("template_Section_Update_MoreInfo", "SectionInvitation");

    world.Add<Master_Personalization>();
    // Add returns a reference to the new component, so it already stands in the world when
    // Add_Canvas receives it. Canvas names do not follow from type names: Master_Portfolio belongs
    // to Canvas_Update_Name.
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
