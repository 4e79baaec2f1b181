// The profile's keyed lists. A lookup answers the first live record with the key, or null.
// Saving a record drops the first one with its key, appends the record itself and writes the file;
// null is ignored. Records are taken by value, as the one passed is often the one that is dropped.
#pragma once

#include "stores/profile/profile_access.h"

#include <string_view>

namespace settee {

class Profile_Saves : public virtual Profile_Access {
public:
    // Most recently played first; an activity that was never played stands at the end.
    [[nodiscard]] List<Info_Activity_Save>& Get_List_Info_Activity_Save() const;
    [[nodiscard]] Shared<Info_Activity_Save> Get_Activity_Save_ViaID(int id) const;
    [[nodiscard]] bool Get_Exists_Activity_Save_ViaID(int id) const { return !!Get_Activity_Save_ViaID(id); }
    void Try_Add_Activity_Save(Shared<Info_Activity_Save> save);
    void Set_Info_Activity_Save_Latest(Shared<Info_Activity_Save> save);

    // Question names are compared trimmed and lower-cased; an answer without one is not saved.
    [[nodiscard]] List<Info_MoreInfo_Save>& Get_List_MoreInfo_Save() const;
    [[nodiscard]] Shared<Info_MoreInfo_Save> Get_MoreInfo_Save_viaQuestionName(std::string_view name) const;
    [[nodiscard]] bool Get_Exists_MoreInfo_Save_ViaQuestionName(std::string_view name) const {
        return !!Get_MoreInfo_Save_viaQuestionName(name);
    }
    void Save_MoreInfo_Save(Shared<Info_MoreInfo_Save> answer);

    [[nodiscard]] List<Info_Portfolio>& Get_List_Portfolio() const;
    void Set_List_Portfolio(List<Info_Portfolio> names);

    [[nodiscard]] Shared<Info_Section_Save> Get_Section_Save_ViaID(int id) const;
    [[nodiscard]] bool Get_Exists_Section_Save_ViaID(int id) const { return !!Get_Section_Save_ViaID(id); }
    void Try_Save_Section_Save(Shared<Info_Section_Save> save);

    [[nodiscard]] Shared<Info_Section_View_Save> Get_Section_View_Save_ViaID(int id) const;
    [[nodiscard]] bool Get_Exists_Section_View_Save_ViaID(int id) const { return !!Get_Section_View_Save_ViaID(id); }
    void Try_Save_Section_View_Save(Shared<Info_Section_View_Save> save);

    [[nodiscard]] Shared<Info_Refresh_Rate_Save> Get_RefreshRate_Save_Section_ViaID(int id) const;
    [[nodiscard]] bool Get_Exists_RefreshRate_Save_Section_ViaID(int id) const {
        return !!Get_RefreshRate_Save_Section_ViaID(id);
    }
    void Try_Save_RefreshRate_Save_Section_Save(Shared<Info_Refresh_Rate_Save> save);

    [[nodiscard]] Shared<Info_Refresh_Rate_Save> Get_RefreshRate_Save_Activity_ViaID(int id) const;
    [[nodiscard]] bool Get_Exists_RefreshRate_Save_Activity_ViaID(int id) const {
        return !!Get_RefreshRate_Save_Activity_ViaID(id);
    }
    void Try_Save_RefreshRate_Save_Activity_Save(Shared<Info_Refresh_Rate_Save> save);

    // A daily id of 0 matches any rating of the activity, when saving too.
    [[nodiscard]] Shared<Info_Activity_Feedback_Save>
    Get_Activity_Feedback_Save_ViaActivityIDAndDailyID(int activity_id, int daily_id) const;
    [[nodiscard]] bool Get_Exists_Activity_Feedback_Save_ViaActivityIDAndDailyID(int activity_id, int daily_id) const {
        return !!Get_Activity_Feedback_Save_ViaActivityIDAndDailyID(activity_id, daily_id);
    }
    void Try_Save_Activity_Feedback_Save(Shared<Info_Activity_Feedback_Save> rating);
    // Adds a rating that replaces none.
    void Dev_Adjust_Rating_Score(float amount);

    // In these last two lists, id 0 is neither found nor saved.
    [[nodiscard]] List<Info_Achievement_Save>& Get_List_Info_Achievement_Save() const;
    [[nodiscard]] Shared<Info_Achievement_Save> Get_Info_Achievement_Save_ViaID(int id) const;

    [[nodiscard]] Shared<Info_Notification_Permission> Get_Notification_Permission(int id) const;
    [[nodiscard]] bool Get_Exists_Notification_Permission(int id) const { return !!Get_Notification_Permission(id); }
    void Add_Notification_Permission(Shared<Info_Notification_Permission> choice);

private:
    template <class Record> void Replace(List<Record>& list, const Shared<Record>& old, Shared<Record> record);
    template <class Record> void Upsert(List<Record>& list, int Record::*key, Shared<Record> record);
};

} // namespace settee
