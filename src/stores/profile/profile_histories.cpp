/*
 * Keeps quiz results, check-ins and unfinished check-ins in lists of the profile in use. New
 * records go to the end, so the last match is the latest saved. A record that is null or has id 0
 * is turned away before it reaches a list, and each accepted change is followed by Try_Save_File.
 */
#include "stores/profile/profile_histories.h"

#include "records/info_profile.h"
#include "stores/profile/list_search.h"

namespace settee {
namespace {

using namespace list_search;

bool Has_Score(const Shared<Info_Score_Save>& check_in) {
    return check_in && check_in->int_Score_ID != 0;
}

// Score id 0 matches nothing, because Has_Score rules such entries out first.
auto Of_Score(int score_id) {
    return [score_id](const auto& check_in) { return Has_Score(check_in) && check_in->int_Score_ID == score_id; };
}

} // namespace

void Profile_Histories::Try_Save_Quiz(Shared<Info_Quiz_Save> result) {
    if (result && result->int_Activity_ID_Quiz != 0) {
        Profile().lstinfo_Quiz_Save.push_back(std::move(result));
        Try_Save_File();
    }
}

Shared<Info_Quiz_Save> Profile_Histories::Get_Save_Quiz_ViaActivityIDQuiz(int activity_id) const {
    // Id 0 is answered with null at once, so a stored entry without an activity is never returned.
    return activity_id != 0
               ? Last(Profile().lstinfo_Quiz_Save, With(&Info_Quiz_Save::int_Activity_ID_Quiz, activity_id))
               : nullptr;
}

void Profile_Histories::Try_Save_Score(Shared<Info_Score_Save> check_in) {
    if (Has_Score(check_in)) {
        Profile().lstinfo_Score_Save.push_back(std::move(check_in));
        Try_Save_File();
    }
}

// The list is a new one, but its records are shared with the profile.
List<Info_Score_Save> Profile_Histories::Get_List_Score_Save_ViaScoreID(int score_id) const {
    return All(Profile().lstinfo_Score_Save, Of_Score(score_id));
}

float Profile_Histories::Get_Score_Finish_Count() const {
    return static_cast<float>(Profile().lstinfo_Score_Save.size());
}

// A copy: the record may be one that is taken out of the very list it came from.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Profile_Histories::Try_Remove_Score_Save(Shared<Info_Score_Save> check_in) {
    if (Has_Score(check_in)) {
        // Matches the very object, so another record with the same score id stays.
        Remove(Profile().lstinfo_Score_Save, check_in);
        Try_Save_File();
    }
}

void Profile_Histories::Try_Save_Score_Unfinished(Shared<Info_Score_Save> check_in) {
    if (Has_Score(check_in)) {
        auto& unfinished = Profile().lstinfo_Score_Save_Unfinished;
        // Keeps one unfinished check-in to a score. Erasing must come before the append, or the
        // new record would be erased too; the parameter holds its own reference, so it survives
        // even if it was already in the list.
        std::erase_if(unfinished, Of_Score(check_in->int_Score_ID));
        unfinished.push_back(std::move(check_in));
        Try_Save_File();
    }
}

List<Info_Score_Save> Profile_Histories::Get_List_Score_Save_Unfinished_ViaScoreID(int score_id) const {
    return All(Profile().lstinfo_Score_Save_Unfinished, Of_Score(score_id));
}

// A copy: the record may be one that is taken out of the very list it came from.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Profile_Histories::Try_Remove_Score_Save_Unfinished(Shared<Info_Score_Save> check_in) {
    if (Has_Score(check_in)) {
        auto& unfinished = Profile().lstinfo_Score_Save_Unfinished;
        // Goes by score id, so the caller may pass a different object than the stored one.
        Remove(unfinished, Last(unfinished, Of_Score(check_in->int_Score_ID)));
        Try_Save_File();
    }
}

} // namespace settee
