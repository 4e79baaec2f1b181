// What a trigger counts, worked out afresh from the catalogue and from the couple's history.
#pragma once

#include "engine/component.h"
#include "records/fwd.h"

namespace settee {

class Database_Activity;
class Database_Profile;
class Database_Section;
class Master_Streak;

class Trigger_Counts {
public:
    explicit Trigger_Counts(const engine::Component* owner);

    // How many activities are on offer for a trigger that counts a section or a type; nothing for any other.
    [[nodiscard]] std::optional<float> Get_Activity_Count(std::string_view name) const;
    // The value that a profile from before the achievements would have reached; 0 where its history cannot tell.
    [[nodiscard]] float Get_Amount_From_History(std::string_view name) const;

private:
    [[nodiscard]] List<Info_Activity> Get_Section_Activities(std::string_view section_name) const;
    [[nodiscard]] float Get_Finishes(int activity_id) const;
    [[nodiscard]] float Count_Finished(const List<Info_Activity>& activities) const;

    engine::Ref<Database_Activity> Database_Activity_;
    engine::Ref<Database_Profile> Database_Profile_;
    engine::Ref<Database_Section> Database_Section_;
    engine::Ref<Master_Streak> Master_Streak_;
};

} // namespace settee
