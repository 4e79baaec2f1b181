// Enrols the couple in open A/B tests by a weighted draw, and has each joined test's variant applied.
// A participation stays in the profile for good: it is never drawn again.
#pragma once

#include "engine/component.h"
#include "records/fwd.h"

namespace settee {

class Database_AB;
class Database_Profile;
class Database_RemoteConfiguration_AB;
class Master_Mixpanel;
class Master_Timer;

class Master_AB final : public engine::Component {
public:
    using Component::Component;

    // Applies the profile's participations one after another, so that the latest wins. The argument
    // says which done flag the pass sets; it sets none while the A/B environment does not answer.
    void Try_Update_RemoteConfiguration_AsNew(bool is_new);
    // Joins every open test, and applies all participations again if any was joined.
    void Try_Set_New_Participation();

    [[nodiscard]] bool Get_Is_Done_Loading_Existing_Participation() const {
        return _bln_Is_Done_Loading_Existing_Participation;
    }
    [[nodiscard]] bool Get_Is_Done_Loading_New_Participation() const { return _bln_Is_Done_Loading_New_Participation; }

    // The weight of the group of exactly that name, as number text; empty when there is none.
    [[nodiscard]] std::string Get_Weight_ViaGroupName(const Shared<Info_AB>& test, std::string_view group_name) const;

private:
    engine::Step Try_Update_RemoteConfiguration_WithWait(bool is_new);
    [[nodiscard]] bool Get_Is_Applicable_AssignToPlayer(const Shared<Info_AB>& test) const;
    // Empty when no group is drawn.
    [[nodiscard]] std::string Get_Random_Assign_Group(const Info_AB& test) const;

    static constexpr float _flt_Delay = 0.1f;

    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Database_AB> Database_AB_{this};
    engine::Ref<Master_Timer> Master_Timer_{this};
    engine::Ref<Database_RemoteConfiguration_AB> Database_RemoteConfiguration_AB_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    bool _bln_Is_Done_Loading_Existing_Participation = false;
    bool _bln_Is_Done_Loading_New_Participation = false;
};

} // namespace settee
