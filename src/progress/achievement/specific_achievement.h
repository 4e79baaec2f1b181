// The logic of one achievement; nothing draws it. Earning follows the save's count of tiers rather
// than the trigger, so a tier that the developer panel hands out is earned like any other.
#pragma once

#include "progress/achievement/achievement_binding.h"

namespace settee {

class Database_Profile;
class Master_Achievement;
class Master_Achievement_Earned;
class Master_Mixpanel;

class Specific_Achievement final : public engine::Component {
public:
    using Component::Component;

    void Enable_Initiate(Shared<Info_Achievement_Save> save);

    void Try_Trigger(std::string_view name, float amount);
    // False for an achievement that takes no progress.
    [[nodiscard]] bool Get_Is_Trigger(std::string_view name) const;
    [[nodiscard]] float Get_Amount_Current() const;

private:
    void Try_Set_Earned();
    void Record_Earned();
    void Try_Migration_From_102_14_series();
    void Try_Migration_From_102_20_series();

    engine::Ref<Database_Achievement> Database_Achievement_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Master_Achievement> Master_Achievement_{this};
    engine::Ref<Master_Achievement_Earned> Master_Achievement_Earned_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    Achievement_Binding _achievement;
};

} // namespace settee
