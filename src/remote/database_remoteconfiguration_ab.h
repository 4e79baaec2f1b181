// Applies the variant of one A/B participation at a time: the content overrides that the A/B
// environment holds for its test and group. That environment is fetched at most once per run.
#pragma once

#include "engine/component.h"
#include "records/fwd.h"
#include "remote/remote_document.h"

namespace platform {
struct Remote_Response;
}

namespace settee {

class Database_AB;
class Database_Profile;
class Master_Database_Loader;
class Master_Online_Services;
class Master_Persistent_Scene_Loading;
class Master_Production_Build_Settings;

class Database_RemoteConfiguration_AB final : public engine::Component {
public:
    using Component::Component;

    // Takes the profile's own record, and notes in it the version applied. The caller waits for the
    // done flag before the next call; the flag stays false when the fetch fails or it is too late for one.
    void Try_Update_RemoteConfiguration_Specific(Shared<Info_AB_Participant> participation);
    [[nodiscard]] bool Get_IsDone_Synchronization() const { return _bln_IsDone_Synchronization; }

private:
    engine::Step Set_RemoteSettings();
    void ApplyRemoteConfig(const platform::Remote_Response& response);
    void Try_Apply_Variables_FromCache();
    [[nodiscard]] bool Get_Is_Remote_Configuration_Needed_viaDB(std::string_view version) const;

    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Database_AB> Database_AB_{this};
    engine::Ref<Master_Database_Loader> Master_Database_Loader_{this};
    engine::Ref<Master_Production_Build_Settings> Master_Production_Build_Settings_{this};
    engine::Ref<Master_Online_Services> Master_Online_Services_{this};
    engine::Ref<Master_Persistent_Scene_Loading> Master_Persistent_Scene_Loading_{this};
    Shared<Info_AB_Participant> Info_AB_Participant_;
    std::optional<Remote_Document> _cached;
    bool _bln_IsDone_Synchronization = false;
};

} // namespace settee
