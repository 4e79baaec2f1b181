// The activity logic: which item shows which type of activity, the ids of the activities that are
// not packs, and the pick of the question of the day.
#pragma once

#include "engine/holder.h"
#include "records/fwd.h"

namespace settee {

class Database_AB_Setup;
class Database_Daily;
class Database_Profile;
class Database_Template;
class Specific_Section;

class Master_Activity final : public engine::Component {
public:
    using Component::Component;

    static constexpr int int_ActivityID_Daily = 500;
    static constexpr int int_ActivityID_Daily_Second = 501;
    static constexpr int int_ActivityID_Goal = 600;

    [[nodiscard]] static int Get_Activity_ID_Daily() { return int_ActivityID_Daily; }
    [[nodiscard]] static int Get_Activity_ID_Goal() { return int_ActivityID_Goal; }
    [[nodiscard]] static std::vector<int> Get_List_Activity_ID_Daily() {
        return {int_ActivityID_Daily, int_ActivityID_Daily_Second};
    }
    [[nodiscard]] static bool Get_Is_Activity_Daily(int id) {
        return id == int_ActivityID_Daily || id == int_ActivityID_Daily_Second;
    }

    // Empty for a type that has no item.
    [[nodiscard]] std::string Get_Template_Type_ViaTypeActivity(std::string_view type) const;
    [[nodiscard]] bool Get_Is_Applicable_AB_Weekly_Goal_Size() const;
    // Replaces the holder's items with one for each activity whose type has a template.
    void Generate_Items(engine::Holder& holder, const List<Info_Activity>& activities,
                        const std::shared_ptr<Specific_Section>& section);

    // The next daily of that activity; 0 when every one has been used.
    [[nodiscard]] int Get_DailyID_ViaActivity(const Shared<Info_Activity>& activity) const;
    // The longest single run of a pack, exercise or quiz, in seconds.
    [[nodiscard]] float Get_Longest_Duration_Of_Activity_Complete() const;

private:
    [[nodiscard]] std::vector<int> Get_List_DailyID_Used() const;

    engine::Ref<Database_AB_Setup> Database_AB_Setup_{this};
    engine::Ref<Database_Daily> Database_Daily_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Database_Template> Database_Template_{this};
};

} // namespace settee
