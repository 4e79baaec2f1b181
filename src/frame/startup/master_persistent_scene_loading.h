// Runs the start-up processes: loads the content and, when online, waits a limited time for the
// remote configuration and the A/B tests. It survives the change to the main scene.
#pragma once

#include "engine/component.h"

namespace settee {

class Database_Profile;
class Database_RemoteConfiguration;
class Master_AB;
class Master_Database_Loader;
class Master_Loc;
class Master_Mixpanel;
class Master_Notifications;
class Master_Online_Services;
class Master_Production_Build_Settings;

class Master_Persistent_Scene_Loading final : public engine::Component {
public:
    using Component::Component;

    // A loader placed while another is live destroys itself instead.
    void Enable_Initiate();
    // Ends the wait and sets up what depends on the final content. Acts once per launch.
    void Enable_Processes_Post_RemoteConfiguration();

    [[nodiscard]] bool Get_Is_Finished_Loading() const { return _bln_Is_Finished_Loading; }
    // Once true, it stays so for the run.
    [[nodiscard]] bool Get_Is_Finished_Loading_DueToMaxTime() const {
        return _flt_WaitTime_Current >= _flt_WaitTime_Max;
    }
    [[nodiscard]] float Dev_Get_Total_WaitTime() const { return _flt_WaitTime_Current; }

private:
    void Update(float frame_time) override;
    void Enable_Processes();
    engine::Step Run_Online_Sequence();
    void Try_Set_AB_Exclusion();

    static constexpr float _flt_WaitTime_Max = 10;
    static constexpr float _flt_Delay = 0.1f;

    engine::Ref<Master_Production_Build_Settings> Master_Production_Build_Settings_{this};
    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Notifications> Master_Notifications_{this};
    engine::Ref<Master_Database_Loader> Master_Database_Loader_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Database_RemoteConfiguration> Database_RemoteConfiguration_{this};
    engine::Ref<Master_Online_Services> Master_Online_Services_{this};
    engine::Ref<Master_AB> Master_AB_{this};
    bool _bln_Is_Finished_Loading = false;
    bool _bln_WaitTime_Active = false;
    float _flt_WaitTime_Current = 0;
};

} // namespace settee
