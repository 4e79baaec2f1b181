// The screen that presents newly earned achievements, one card at a time and the oldest first.
// A card counts as seen once it is shown; "Close" leaves the screen and keeps the queue.
#pragma once

#include "engine/holder.h"
#include "progress/short_finish_flow.h"

namespace settee {

class Database_Profile;
class Database_Template;
class Master_Achievement;
class Master_Canvas;
class Master_Canvas_Flow;
class Master_Mixpanel;
class Specific_Achievement_Earned;
class Specific_Home_Screen_Score;

class Master_Achievement_Earned final : public engine::Component {
public:
    using Component::Component;

    // Queues a card for every achievement that was earned and never shown.
    void Enable_Initiate();
    void Try_Set_Achievement_Earned(Shared<Info_Achievement_Save> save);
    [[nodiscard]] bool Get_Needed_Open_Canvas() const { return Transform_Achievement_Earned_Holder_.Get_Count() > 0; }

    // The activity whose result led here; null at start-up.
    void Open_Canvas(Shared<Info_Activity> activity);
    void Try_Canvas_Click(std::string_view command) override;
    void Try_Accept_Achievement_Earned(Specific_Achievement_Earned& card);

    void Dev_Open_Canvas();
    void Dev_Clear_Old() { Transform_Achievement_Earned_Holder_.Clear(); }

private:
    [[nodiscard]] std::vector<std::shared_ptr<Specific_Achievement_Earned>> Get_Cards() const;
    void Show_Next_Card();
    void Try_Record_Migration();
    void Try_Close_Canvas();

    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Database_Template> Database_Template_{this};
    engine::Ref<Master_Achievement> Master_Achievement_{this};
    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Canvas_Flow> Master_Canvas_Flow_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Specific_Home_Screen_Score> Specific_Home_Screen_Score_{this};
    Short_Finish_Flow _short_flow{this};

    engine::Holder Transform_Achievement_Earned_Holder_{this, "cards"};
    Shared<Info_Activity> Info_Activity_;
    // Taken at the opening, and reported again at the closing.
    std::vector<std::string> _lst_str_Achievement_Name_Earned;
    bool _bln_Seen_Migration = false;
};

} // namespace settee
