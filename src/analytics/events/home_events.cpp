/*
 * Builds the home screen's events for scrolling, section taps, browsing, feedback and links that
 * leave the app. Callers hand over a filled struct, or one or two loose values, and the methods
 * turn these into keyed fields and pass them to Record under the event's name. No state is kept
 * between calls, so an event that opens something and the one that closes it are tied together
 * only by the values the caller repeats.
 */
#include "analytics/events/home_events.h"

#include "analytics/fields.h"

namespace settee::analytics {
namespace {

// The direction and the activity in focus are texts chosen by the caller. They are not checked
// against a list of known values, so a new spelling would show up as a new value.
Fields Of(const Section_Scroll& scroll) {
    return {
        {"Section_Name", scroll.Section_Name},
        {"Activity_In_Focus_Name", scroll.Activity_In_Focus_Name},
        {"Scroll_Direction", scroll.Scroll_Direction},
    };
}

Fields Of(const Section_Interaction& interaction) {
    return {{"Section_Name", interaction.Section_Name},
            {"Section_Interaction_Type", interaction.Section_Interaction_Type}};
}

// Used for both opening and closing a detail screen, so the two events always have the same three
// keys.
Fields Of(const Explore_Detail& detail) {
    return {
        {"Section_Name", detail.Section_Name},
        {"Screen_Name", detail.Screen_Name},
        {"Browse_Type", detail.Browse_Type},
    };
}

// The destination and the place it was opened from. The second key is In_Game_From_Location, while
// the share and feedback events use From_Location for theirs.
Fields Of(const Navigation& navigation) {
    return {{"External_Navigation_To", navigation.External_Navigation_To},
            {"In_Game_From_Location", navigation.In_Game_From_Location}};
}

// All four fields are listed even when the description is empty.
Fields Of(const App_Feedback& feedback) {
    return {
        {"Trigger", feedback.Trigger},
        {"Quality", feedback.Quality},
        {"Description", feedback.Description},
        {"From_Location", feedback.From_Location},
    };
}

} // namespace

void Home_Events::Record_Event_Scroll_Stopped(std::string_view tab_name) {
    Record("Scroll_Stopped", {{"Tab_Name", tab_name}});
}

void Home_Events::Record_Event_Section_Scroll(const Section_Scroll& scroll) {
    Record("Section_Scroll", Of(scroll));
}

void Home_Events::Record_Event_Section_Interaction(const Section_Interaction& interaction) {
    Record("Section_Interaction", Of(interaction));
}

void Home_Events::Record_Event_Section_Refresh(std::string_view section_name,
                                               const std::vector<int>& list_activity_id) {
    // The IDs go in as one list field in the order given, repeats included. An empty section still
    // records the event, with an empty list.
    Record("Section_Refresh", {{"Section_Name", section_name}, {"List_Activity_ID", list_activity_id}});
}

void Home_Events::Record_Event_Explore_Detail_Open(const Explore_Detail& detail) {
    Record("Explore-Detail_Open", Of(detail));
}

void Home_Events::Record_Event_Explore_Detail_Close(const Explore_Detail& detail) {
    // Takes the same struct as the opening event. Pass the values used on opening, or the two
    // can't be matched up.
    Record("Explore-Detail_Close", Of(detail));
}

void Home_Events::Record_Event_Share_Application(std::string_view from_location) {
    Record("Share_Application", {{"From_Location", from_location}});
}

void Home_Events::Record_Event_External_Navigation(const Navigation& navigation) {
    Record("External_Navigation", Of(navigation));
}

void Home_Events::Record_Event_Feedback_Open(std::string_view from_location) {
    // Carries the location alone. The trigger, quality and description come with
    // Feedback_Application, which repeats From_Location.
    Record("Feedback_Open", {{"From_Location", from_location}});
}

void Home_Events::Record_Event_Feedback_Application(const App_Feedback& feedback) {
    Record("Feedback_Application", Of(feedback));
}

} // namespace settee::analytics
