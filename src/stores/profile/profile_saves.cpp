/*
 * Looks up, replaces and reorders records in the lists of the live profile. Most saves run through
 * Upsert, which finds the old record by an integer key, and then Replace, which swaps it for the
 * new one and writes the file. Answers and ratings need their own way of matching, so they do the
 * lookup themselves and call Replace directly. The list getters hand out references into the same
 * profile, and a change made through one reaches the file only with a later save.
 */
#include "stores/profile/profile_saves.h"

#include "engine/text.h"
#include "records/info_profile.h"
#include "stores/profile/list_search.h"

namespace settee {

using namespace list_search;

// The new record goes to the end, not into the old one's place: saving key 7 into keys 3, 7, 9
// leaves 3, 9, 7. Both arguments may be the same object; record holds its own reference, which
// keeps it alive through the removal.
template <class Record>
void Profile_Saves::Replace(List<Record>& list, const Shared<Record>& old, Shared<Record> record) {
    Remove(list, old);
    list.push_back(std::move(record));
    Try_Save_File();
}

template <class Record> void Profile_Saves::Upsert(List<Record>& list, int Record::*key, Shared<Record> record) {
    if (record) {
        // The record is copied, not moved, into the call. The order in which arguments are
        // evaluated is unspecified, so a move could empty it before its key is read.
        Replace(list, First(list, With(key, (*record).*key)), record);
    }
}

List<Info_Activity_Save>& Profile_Saves::Get_List_Info_Activity_Save() const {
    return Profile().lstinfo_Activity_Save;
}

Shared<Info_Activity_Save> Profile_Saves::Get_Activity_Save_ViaID(int id) const {
    return First(Profile().lstinfo_Activity_Save, With(&Info_Activity_Save::int_ActivityID, id));
}

void Profile_Saves::Try_Add_Activity_Save(Shared<Info_Activity_Save> save) {
    Upsert(Profile().lstinfo_Activity_Save, &Info_Activity_Save::int_ActivityID, std::move(save));
}

// Unlike Upsert, this removes the very record passed, without a lookup by id, and inserts it at
// the front, which keeps the list in order of latest play.
void Profile_Saves::Set_Info_Activity_Save_Latest(Shared<Info_Activity_Save> save) {
    if (save) {
        auto& saves = Profile().lstinfo_Activity_Save;
        Remove(saves, save);
        saves.insert(saves.begin(), std::move(save));
        Try_Save_File();
    }
}

List<Info_MoreInfo_Save>& Profile_Saves::Get_List_MoreInfo_Save() const {
    return Profile().lstinfo_MoreInfo_Save;
}

Shared<Info_MoreInfo_Save> Profile_Saves::Get_MoreInfo_Save_viaQuestionName(std::string_view name) const {
    return First(Profile().lstinfo_MoreInfo_Save,
                 [name](const auto& answer) { return answer && engine::Same_Name(answer->str_Question_Name, name); });
}

void Profile_Saves::Save_MoreInfo_Save(Shared<Info_MoreInfo_Save> answer) {
    if (answer && !answer->str_Question_Name.empty()) {
        // The lookup needs a statement of its own: inside the call below, the move could empty the
        // answer before its name is read.
        const auto old = Get_MoreInfo_Save_viaQuestionName(answer->str_Question_Name);
        Replace(Profile().lstinfo_MoreInfo_Save, old, std::move(answer));
    }
}

List<Info_Portfolio>& Profile_Saves::Get_List_Portfolio() const {
    return Profile().lstinfo_InfoPortfolio;
}

// Replaces the whole list, so an empty argument clears it.
void Profile_Saves::Set_List_Portfolio(List<Info_Portfolio> names) {
    Profile().lstinfo_InfoPortfolio = std::move(names);
    Try_Save_File();
}

Shared<Info_Section_Save> Profile_Saves::Get_Section_Save_ViaID(int id) const {
    return First(Profile().lstinfo_Section_Save, With(&Info_Section_Save::int_SectionID, id));
}

void Profile_Saves::Try_Save_Section_Save(Shared<Info_Section_Save> save) {
    Upsert(Profile().lstinfo_Section_Save, &Info_Section_Save::int_SectionID, std::move(save));
}

Shared<Info_Section_View_Save> Profile_Saves::Get_Section_View_Save_ViaID(int id) const {
    return First(Profile().lstinfo_Section_View_Save, With(&Info_Section_View_Save::int_Section_View_ID, id));
}

void Profile_Saves::Try_Save_Section_View_Save(Shared<Info_Section_View_Save> save) {
    Upsert(Profile().lstinfo_Section_View_Save, &Info_Section_View_Save::int_Section_View_ID, std::move(save));
}

Shared<Info_Refresh_Rate_Save> Profile_Saves::Get_RefreshRate_Save_Section_ViaID(int id) const {
    return First(Profile().lstinfo_Section_Refresh_Rate_Save, With(&Info_Refresh_Rate_Save::int_ID, id));
}

void Profile_Saves::Try_Save_RefreshRate_Save_Section_Save(Shared<Info_Refresh_Rate_Save> save) {
    Upsert(Profile().lstinfo_Section_Refresh_Rate_Save, &Info_Refresh_Rate_Save::int_ID, std::move(save));
}

Shared<Info_Refresh_Rate_Save> Profile_Saves::Get_RefreshRate_Save_Activity_ViaID(int id) const {
    return First(Profile().lstinfo_Activity_Refresh_Rate_Save, With(&Info_Refresh_Rate_Save::int_ID, id));
}

void Profile_Saves::Try_Save_RefreshRate_Save_Activity_Save(Shared<Info_Refresh_Rate_Save> save) {
    Upsert(Profile().lstinfo_Activity_Refresh_Rate_Save, &Info_Refresh_Rate_Save::int_ID, std::move(save));
}

// With ratings of activity 5 for daily ids 3 and 8, in that order, daily id 0 finds the one for 3,
// 8 finds the second and 4 finds none. Saving a rating of activity 5 with daily id 0 therefore
// drops the one for 3.
Shared<Info_Activity_Feedback_Save>
Profile_Saves::Get_Activity_Feedback_Save_ViaActivityIDAndDailyID(int activity_id, int daily_id) const {
    return First(Profile().lstinfo_Activity_Feedback_Save, [=](const auto& rating) {
        return rating && rating->int_ActivityID == activity_id && (daily_id == 0 || rating->int_DailyID == daily_id);
    });
}

void Profile_Saves::Try_Save_Activity_Feedback_Save(Shared<Info_Activity_Feedback_Save> rating) {
    if (rating) {
        const auto old =
            Get_Activity_Feedback_Save_ViaActivityIDAndDailyID(rating->int_ActivityID, rating->int_DailyID);
        Replace(Profile().lstinfo_Activity_Feedback_Save, old, std::move(rating));
    }
}

// Appends without Replace, so that repeated adjustments stand side by side under id 99 instead of
// overwriting one another.
void Profile_Saves::Dev_Adjust_Rating_Score(float amount) {
    constexpr int no_real_activity = 99;
    Profile().lstinfo_Activity_Feedback_Save.push_back(
        Make<Info_Activity_Feedback_Save>({.int_ActivityID = no_real_activity, .flt_Numeric_Sentiment = amount}));
    Try_Save_File();
}

List<Info_Achievement_Save>& Profile_Saves::Get_List_Info_Achievement_Save() const {
    return Profile().lstinfo_Achievement_Save;
}

Shared<Info_Achievement_Save> Profile_Saves::Get_Info_Achievement_Save_ViaID(int id) const {
    return id != 0 ? First(Profile().lstinfo_Achievement_Save, With(&Info_Achievement_Save::int_ID, id)) : nullptr;
}

Shared<Info_Notification_Permission> Profile_Saves::Get_Notification_Permission(int id) const {
    return id != 0 ? First(Profile().lstinfo_Notification_Permission, With(&Info_Notification_Permission::int_ID, id))
                   : nullptr;
}

void Profile_Saves::Add_Notification_Permission(Shared<Info_Notification_Permission> choice) {
    // Upsert itself refuses only null, so the id of 0 has to be stopped here.
    if (Is_Present(choice)) {
        Upsert(Profile().lstinfo_Notification_Permission, &Info_Notification_Permission::int_ID, std::move(choice));
    }
}

} // namespace settee
