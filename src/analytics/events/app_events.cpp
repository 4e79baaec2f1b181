/*
 * Packs launch, A/B group, migration and language reports into keyed fields and hands them to
 * Record, each under a fixed event name. The overloads of Of do the packing, one for each struct
 * of the header, and the Record_Event methods pair the result with its name. Values go in as the
 * caller set them, apart from the two launch counters, which pass through Floor first.
 */
#include "analytics/events/app_events.h"

#include "analytics/fields.h"

#include <cmath>
#include <limits>

namespace settee::analytics {
namespace {

// The counters come from a saved file, so they may lie outside the range of an int.
int Floor(float counter) {
    using Limits = std::numeric_limits<int>;
    // The clamp has to come before the cast, because casting an out-of-range value to int is
    // undefined. Mixing a float with an int makes fmax and fmin work in double, which holds both
    // limits exactly. So 3.7 gives 3, -0.5 gives -1, 1e10 gives 2147483647, and NaN gives the
    // lowest int, since fmax drops a NaN.
    return static_cast<int>(std::fmin(std::fmax(std::floor(counter), Limits::min()), Limits::max()));
}

Fields Of(const Launch& launch) {
    return {
        {"Day_Counter", Floor(launch.Day_Counter)},
        {"Session_Counter", Floor(launch.Session_Counter)},
        {"Duration_Since_Last_Launch", launch.Duration_Since_Last_Launch},
        {"Is_New_Day", launch.Is_New_Day},
    };
}

Fields Of(const Participation& participation) {
    return {{"AB_Name", participation.AB_Name}, {"Group_Name", participation.Group_Name}};
}

Fields Of(const Migration& migration) {
    // These keys are spelled with hyphens where the members have underscores, so renaming a member
    // must not touch its key.
    return {
        {"App-Version-From", migration.App_Version_From},
        {"App-Version-To", migration.App_Version_To},
        {"App-Version-Jump", migration.App_Version_Jump},
    };
}

Fields Of(const Language_Change& change) {
    return {
        {"Changed", change.Changed},
        {"Language_From", change.Language_From},
        {"Language_To", change.Language_To},
    };
}

} // namespace

void App_Events::Record_Event_Application_Launch(const Launch& launch) {
    Record("Application_Launch", Of(launch));
}

void App_Events::Record_Event_Application_Focus_Lost(std::string_view latest_screen_open) {
    Record("Application_Focus-Lost", {{"Latest_Screen_Open", latest_screen_open}});
}

void App_Events::Record_Event_AB_Participant_Assigned(const Participation& participation) {
    Record("AB_Participant_Assigned", Of(participation));
}

void App_Events::Record_Event_Migration_Occured(const Migration& migration) {
    Record("Migration_Occured", Of(migration));
}

void App_Events::Record_Event_Language_Save(const Language_Change& change) {
    Record("Language_Save", Of(change));
}

} // namespace settee::analytics
