// What the couple has done, counted from the profile's activity progress and ratings.
#pragma once

#include "engine/component.h"
#include "stores/profile/profile_access.h"

namespace settee {

class Database_Activity;
class Master_Activity;

class Profile_Counts : public virtual Profile_Access {
public:
    // Packs are all activities but the questions of the day and the weekly goal.
    [[nodiscard]] float Get_Activity_Pack_Introduction_Count() const;
    [[nodiscard]] float Get_Activity_Pack_Play_Count() const;
    [[nodiscard]] float Get_Activity_Pack_Finish_Count() const;
    // Counts a pack as often as it was finished.
    [[nodiscard]] float Get_Activity_Pack_Finish_Count_NonUnique() const;

    // These count every activity of that analytics type, such as "Game", enabled or not.
    [[nodiscard]] float Get_Activity_Pack_Introduction_Count_viaType(std::string_view type) const;
    [[nodiscard]] float Get_Activity_Pack_Play_Count_viaType(std::string_view type) const;
    [[nodiscard]] float Get_Activity_Pack_Finish_Count_viaType(std::string_view type) const;

    // Both are 0 outside the main scene.
    [[nodiscard]] float Get_Activity_Daily_Play_Count() const;
    [[nodiscard]] float Get_Activity_Goal_Finish_Count() const;

    // The sum of all ratings, those of a question of the day at half weight.
    [[nodiscard]] float Get_Rating_Score() const;

protected:
    explicit Profile_Counts(const engine::Component* store) : Database_Activity_(store), Master_Activity_(store) {}

private:
    // What one activity's progress adds to a count.
    using Measure = float (*)(const Info_Activity_Save&);

    [[nodiscard]] float Sum(Measure measure, const std::function<bool(int activity_id)>& counts) const;
    [[nodiscard]] float Sum_Of_Type(Measure measure, std::string_view type) const;
    [[nodiscard]] float Get_Completions(int activity_id) const;

    engine::Ref<Database_Activity> Database_Activity_;
    engine::Ref<Master_Activity> Master_Activity_;
};

} // namespace settee
