// The events of the home screen: tabs, sections, browsing, settings, feedback and outside links.
#pragma once

#include "analytics/gateway.h"

#include <string>
#include <vector>

namespace settee::analytics {

// One stop of a scroll within a section, unlike Scroll_Stopped, which names just the tab.
struct Section_Scroll {
    std::string Section_Name;
    std::string Activity_In_Focus_Name;
    std::string Scroll_Direction;
};

struct Section_Interaction {
    std::string Section_Name;
    std::string Section_Interaction_Type;
};

// Fill it once and use it for both the Open and the Close event of a detail screen, so that they
// agree.
struct Explore_Detail {
    std::string Section_Name;
    std::string Screen_Name;
    std::string Browse_Type;
};

// Where a link leads and where in the app it was followed. Both are free text and start out empty.
struct Navigation {
    std::string External_Navigation_To;
    std::string In_Game_From_Location;
};

// Quality is text like the rest, so a numeric rating has to be turned into a string by the caller.
struct App_Feedback {
    std::string Trigger;
    std::string Quality;
    std::string Description;
    std::string From_Location;
};

// Most of these events are a bare name: the tabs and the settings buttons each have an event of
// their own instead of sharing one with a field. A new button therefore needs a new method.
// Gateway is a virtual base, as in the other event groups, so a class that derives from several of
// them has one Gateway.
class Home_Events : protected virtual Gateway {
public:
    void Record_Event_Home_ThisWeek_Open() { Record("Home_ThisWeek_Open"); }
    void Record_Event_Home_Explore_Open() { Record("Home_Explore_Open"); }
    void Record_Event_Home_Settings_Open() { Record("Home_Settings_Open"); }
    void Record_Event_Home_Score_Open() { Record("Home_Score_Open"); }
    // The tab is a field here, while the Home events above put it in the event's name.
    void Record_Event_Scroll_Stopped(std::string_view tab_name);
    void Record_Event_Section_Scroll(const Section_Scroll& scroll);
    void Record_Event_Section_Interaction(const Section_Interaction& interaction);
    // Takes loose values, not a struct; the list is only read, so the caller's vector stays
    // unchanged.
    void Record_Event_Section_Refresh(std::string_view section_name, const std::vector<int>& list_activity_id);
    void Record_Event_Section_Explore_Click() { Record("Section_Explore_Click"); }
    void Record_Event_Explore_Detail_Open(const Explore_Detail& detail);
    void Record_Event_Explore_Detail_Close(const Explore_Detail& detail);
    void Record_Event_Settings_IG() { Record("Settings_IG"); }
    void Record_Event_Settings_TikTok() { Record("Settings_TikTok"); }
    void Record_Event_Settings_FB() { Record("Settings_FB"); }
    void Record_Event_Settings_Contact() { Record("Settings_Contact"); }
    void Record_Event_Settings_CopyID() { Record("Settings_CopyID"); }
    void Record_Event_Settings_RateUs() { Record("Settings_RateUs"); }
    void Record_Event_Share_Application(std::string_view from_location);
    void Record_Event_External_Navigation(const Navigation& navigation);
    void Record_Event_Feedback_Open(std::string_view from_location);
    void Record_Event_Feedback_Application(const App_Feedback& feedback);
    void Record_Event_Survey_Open() { Record("Survey_Open"); }

    // Start this when the detail screen opens. It goes by the name of the closing event, the one
    // that Record_Event_Explore_Detail_Close records.
    void Timer_Start_Event_Explore_Detail_Close() { Restart_Timer("Explore-Detail_Close"); }
    // Named after the event that sends the feedback, not after Feedback_Open, so recording the
    // opening uses a different name from this timer's.
    void Timer_Start_Event_Feedback_Application() { Restart_Timer("Feedback_Application"); }
};

} // namespace settee::analytics
