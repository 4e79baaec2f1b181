// The tile of one achievement, on the list and on the score tab. It is grey until its first tier is
// reached, and follows its save from then on.
#pragma once

#include "progress/achievement/achievement_badge.h"
#include "progress/achievement/achievement_binding.h"

namespace settee {

class Master_Achievement;
class Master_Achievement_Detail;
class Master_Canvas;

class Specific_Achievement_Visual final : public engine::Component {
public:
    using Component::Component;

    void Enable_Initiate(Shared<Info_Achievement_Save> save, std::string from_screen, int index);
    void Try_Canvas_Click(std::string_view command) override;
    [[nodiscard]] bool Get_Has_Requirement_Completed() const;

private:
    void Update_Visual();

    engine::Ref<Database_Achievement> Database_Achievement_{this};
    engine::Ref<Master_Achievement> Master_Achievement_{this};
    engine::Ref<Master_Achievement_Detail> Master_Achievement_Detail_{this};
    engine::Ref<Master_Canvas> Master_Canvas_{this};

    engine::Child<Achievement_Badge> _badge{this, "badge"};
    engine::Text _tmp_Amount{this, "amount"};
    Achievement_Binding _achievement;
    std::string _str_Mixpanel_From_Screen;
    int _int_Mixpanel_Index_On_Screen = 0;
};

} // namespace settee
