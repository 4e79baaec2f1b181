// Keeps the achievements: passes the triggers that play fires (see triggers.h) to one logic item for
// each save, remembers which saves have moved, and answers for tiers and amounts.
#pragma once

#include "engine/holder.h"
#include "progress/achievement/trigger_counts.h"

namespace settee {

class Database_Achievement;
class Database_Template;
class Master_Loc;
struct Achievement_Binding;
struct Time_Unit;

class Master_Achievement final : public engine::Component {
public:
    using Save = Shared<Info_Achievement_Save>;

    using Component::Component;

    void Enable_Initiate();

    void Try_Trigger_Achievement(std::string_view name) { Try_Trigger_Achievement_WithAmount(name, 1); }
    void Try_Trigger_Achievement_WithAmount(std::string_view name, float amount);
    // For a trigger that holds a record: fires it with what the value exceeds the present one by, if anything.
    void Try_Raise_Achievement_To(std::string_view name, float value);
    // Fires the trigger that counts the first finishes in that section, if it has one.
    void Try_Trigger_Achievement_ViaSectionName(std::string_view section_name);
    [[nodiscard]] float Get_Amount_Current_ViaTrigger(std::string_view name) const;

    // The saves that have moved since the list was cleared, the nearest to its next tier first.
    [[nodiscard]] const List<Info_Achievement_Save>& Get_List_Info_Achievement_Save_Made_Progress() const {
        return _lst_Info_Achievement_Save_Made_Progress;
    }
    void Try_Add_Achievement_Made_Progress(const Save& save);
    void Try_Clear_Achievement_Made_Progress() { _lst_Info_Achievement_Save_Made_Progress.clear(); }

    // The profile's saves, the last earned first. The list is a copy, as earning reorders the profile's own.
    [[nodiscard]] List<Info_Achievement_Save> Get_List_Info_Achievement_Save_Active() const;
    [[nodiscard]] Save Get_Info_Achievement_Save_ViaID(int id) const;
    [[nodiscard]] int Get_Achievement_Earned_Count() const;

    // The threshold of the tier ahead; of the last tier once all are reached.
    [[nodiscard]] float Get_Requirement_Amount_Next(const Save& save) const;
    [[nodiscard]] float Get_Requirement_Amount_Latest_Complete(const Save& save) const;
    // How many tiers the save's value meets now. They need not ascend.
    [[nodiscard]] int Get_Requirement_Met_Count(const Save& save) const;
    // 1 for a save that waits to be shown; else the value as a share of the next threshold.
    [[nodiscard]] float Get_Current_Percent(const Save& save) const;

    // A negative threshold stands for all the activities that the trigger counts.
    [[nodiscard]] float Try_Convert_Requirement_Amount(const Save& save, float threshold) const;
    // Seconds are shown as hours or minutes.
    [[nodiscard]] std::string Try_Convert_Amount_To_String(const Save& save, float amount) const;
    // "3 of 5": the value, up to the last threshold, against the next threshold.
    [[nodiscard]] std::string Get_Progress_Text(const Save& save) const;
    // The same as a reader hears it: a time with its unit, "0.2 of 1 hour", where the screen has no room for one.
    [[nodiscard]] std::string Get_Progress_Heard(const Save& save) const;
    [[nodiscard]] float Try_Migration_Amount(std::string_view name) const {
        return _counts.Get_Amount_From_History(name);
    }

    [[nodiscard]] Save Dev_Get_Random_Info_Achievement_Save() const;

private:
    void Try_Add_Missing_Saves(const List<Info_Achievement>& definitions);
    [[nodiscard]] Achievement_Binding Bind(const Save& save) const;
    [[nodiscard]] float Get_Requirement_Amount(const Save& save, int tier) const;
    [[nodiscard]] const Time_Unit* Get_Time_Unit(const Save& save) const;
    [[nodiscard]] float Get_Progress_Value(const Save& save) const;

    engine::Ref<Database_Achievement> Database_Achievement_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Database_Template> Database_Template_{this};
    engine::Ref<Master_Loc> Master_Loc_{this};
    Trigger_Counts _counts{this};

    engine::Holder Transform_Achievement_Holder_{this, "items"};
    List<Info_Achievement_Save> _lst_Info_Achievement_Save_Made_Progress;
    bool _has_definitions = false;
};

} // namespace settee
