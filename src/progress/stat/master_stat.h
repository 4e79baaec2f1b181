// Works out the figures of the statistics from what the profile has saved.
#pragma once

#include "engine/component.h"

namespace settee {

class Database_Profile;
class Master_Score;
class Master_Streak;

class Master_Stat final : public engine::Component {
public:
    using Component::Component;

    // "0" for a measurement that is not known.
    [[nodiscard]] std::string Get_Amount_AsStr(std::string_view measurement) const;

private:
    [[nodiscard]] float Get_Amount(std::string_view measurement) const;
    // All play in hours, and its two parts in seconds.
    [[nodiscard]] float Get_Amount_Daily_Pack_Score_Duration() const;
    [[nodiscard]] float Get_Amount_Daily_Pack_Score_Duration_Daily_Pack() const;
    [[nodiscard]] float Get_Amount_Daily_Pack_Score_Duration_Score() const;

    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Master_Score> Master_Score_{this};
    engine::Ref<Master_Streak> Master_Streak_{this};
};

} // namespace settee
