// Keeps the achievements: passes on the triggers that play fires, and answers for tiers and amounts.
#pragma once

#include "engine/component.h"
#include "records/fwd.h"

namespace settee {

class Master_Achievement final : public engine::Component {
public:
    using Component::Component;

    void Enable_Initiate();
    void Try_Trigger_Achievement(std::string_view name);
    void Try_Trigger_Achievement_WithAmount(std::string_view name, float amount);
    // For a trigger that holds a record: fires it with what the value exceeds the present one by, if anything.
    void Try_Raise_Achievement_To(std::string_view name, float value);
    // Fires the trigger that counts the first finishes in that section, if it has one.
    void Try_Trigger_Achievement_ViaSectionName(std::string_view section_name);
    [[nodiscard]] float Get_Amount_Current_ViaTrigger(std::string_view name) const;
    void Try_Clear_Achievement_Made_Progress();
    [[nodiscard]] List<Info_Achievement_Save> Get_List_Info_Achievement_Save_Active() const;
    [[nodiscard]] Shared<Info_Achievement_Save> Get_Info_Achievement_Save_ViaID(int id) const;
    [[nodiscard]] int Get_Achievement_Earned_Count() const;
};

} // namespace settee
