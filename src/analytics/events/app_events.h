// The events of starting, updating and leaving the app, and of the language screen.
#pragma once

#include "analytics/gateway.h"

#include <string>

namespace settee::analytics {

// The two counters are sent as whole numbers, rounded down.
struct Launch {
    float Day_Counter = 0;
    float Session_Counter = 0;
    // Unlike the counters, this is not rounded: a fraction goes into the event's fields as it is.
    float Duration_Since_Last_Launch = 0;
    bool Is_New_Day = false;
};

struct Participation {
    std::string AB_Name;
    std::string Group_Name;
};

struct Migration {
    std::string App_Version_From;
    std::string App_Version_To;
    // The caller supplies the jump; it is not worked out from the two version strings, so all
    // three have to be filled in together.
    int App_Version_Jump = 0;
};

struct Language_Change {
    // Set by the caller, not by comparing the two languages below. Left alone, it reports false
    // even when they differ.
    bool Changed = false;
    std::string Language_From;
    std::string Language_To;
};

// Gateway is a virtual base, so a class that combines several of these event groups holds one
// Gateway, not one per group. Protected inheritance keeps Record and the timer calls away from
// outside callers, who go through the named methods.
class App_Events : protected virtual Gateway {
public:
    void Record_Event_Application_Launch(const Launch& launch);
    void Record_Event_Application_Focus_Lost(std::string_view latest_screen_open);
    void Record_Event_Loading_Timeout() { Record("Loading_Timeout"); }
    void Record_Event_AB_Participant_Assigned(const Participation& participation);
    void Record_Event_App_Update_Open() { Record("App-Update_Open"); }
    void Record_Event_App_Update_Now() { Record("App-Update_Now"); }
    void Record_Event_Migration_Occured(const Migration& migration);
    void Record_Event_Migration_Open() { Record("Migration_Open"); }
    void Record_Event_Migration_Close() { Record("Migration_Close"); }
    void Record_Event_Language_Open() { Record("Language_Open"); }
    void Record_Event_Language_Close() { Record("Language_Close"); }
    void Record_Event_Language_Save(const Language_Change& change);

    // The timer goes by the same string that Record_Event_Application_Focus_Lost records, hyphen
    // included, so change the two together.
    void Timer_Start_Event_Application_Focus_Lost() { Restart_Timer("Application_Focus-Lost"); }
    void Timer_Start_Event_Language_Close() { Restart_Timer("Language_Close"); }
};

} // namespace settee::analytics
