// The reminders. Every start clears what is shown and pending; every loss of focus schedules each
// kind that the user allows five times ahead, so they fall silent for a couple who has moved on.
#pragma once

#include "engine/component.h"
#include "records/fwd.h"

namespace settee {

class Database_Notification;
class Database_Profile;
class Master_Loc;
class Master_Mixpanel;
class Master_Timer;

class Master_Notifications final : public engine::Component {
public:
    using Component::Component;

    // Nothing is scheduled before this has run.
    void Enable_Initiate();
    void Try_Add_Notification_All_Applicable();
    // Refuses an empty title and a time that is not ahead. It replaces a notification of the same id.
    void Try_Add_Notification(int id, std::string_view title, std::string_view body, float seconds);
    // Saves the kind's defaults as the user's choice.
    void Try_Add_Notification_Permission_ViaDefault(const Shared<Info_Notification>& kind);

    // The system is not asked until the app has requested the permission once.
    void Update_Is_Permission_Permitted();
    [[nodiscard]] bool Get_Is_Permission_Permitted() const { return _bln_Is_Device_Permission_Permitted; }
    void Try_Permission_Request();

    void Try_Mixpanel_Record_Notification_Setup();

    // Days count from Monday and hours from midnight. A name is empty for an index out of range.
    [[nodiscard]] static std::vector<std::string> Get_List_Preference_Day_Loc();
    [[nodiscard]] static std::vector<std::string> Get_List_Preference_Hour_Loc();
    [[nodiscard]] static std::string Get_Name_Preference_Day_ViaIndex(int index);
    [[nodiscard]] static std::string Get_Name_Preference_Hour_ViaIndex(int index);

private:
    void Try_Opened_App_ViaNotification();
    [[nodiscard]] bool Is_Allowed(const Shared<Info_Notification>& kind) const;
    void Try_Add_Notification_Cycle(const Info_Notification& kind);
    [[nodiscard]] float Get_Duration_FromNow_Seconds(const Info_Notification_Permission& choice) const;
    void Schedule(int kind_id, int id, std::string_view title, std::string_view body, float seconds);

    engine::Ref<Database_Notification> Database_Notification_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Timer> Master_Timer_{this};
    bool _bln_Is_Initiated = false;
    bool _bln_Is_Device_Permission_Permitted = false;
};

} // namespace settee
