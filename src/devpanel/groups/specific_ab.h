// The developer panel's row for one A/B test: its groups, the one the couple is in, and the switches
// that move them between groups. Every edit goes to the profile or the A/B store at once.
#pragma once

#include "devpanel/rows/dev_row.h"
#include "engine/component.h"
#include "records/fwd.h"

namespace settee {

class Database_AB;
class Database_Profile;
class Master_AB;
class Master_Mixpanel;

class Specific_AB final : public Dev_Row {
public:
    // `on_edit` runs at every switch.
    Specific_AB(engine::Component* owner, Shared<Info_AB> test, Action on_edit);

    // Sets the analytics property of the active group, if there is one.
    void Try_Update_Mixpanel() const;

private:
    struct Specific_AB_Participation {
        std::string group_name;
        Dev_Row* row;
    };

    void Add_Group_Row(Dev_Row& parent, const std::string& group_name);
    void Add_Information(const Shared<Info_AB_Participant>& saved);
    void Try_Switch_Group();
    void Try_Switch_Enable();
    // Joins the group, or leaves the test when it is the active one.
    void Try_Set_Active_Participation(std::size_t group);
    void Update_Visual() override;

    engine::Ref<Database_AB> Database_AB_;
    engine::Ref<Database_Profile> Database_Profile_;
    engine::Ref<Master_AB> Master_AB_;
    engine::Ref<Master_Mixpanel> Master_Mixpanel_;
    engine::World& _world;
    Shared<Info_AB> Info_AB_;
    Action _on_edit;
    std::vector<Specific_AB_Participation> _lst_Specific_AB_Participation;
    std::optional<std::size_t> _active;
};

} // namespace settee
