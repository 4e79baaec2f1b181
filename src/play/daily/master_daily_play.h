// The screen that shows the question of the day on a card. The question counts as done the moment
// it opens; the couple can rate it once and share it, and closing leads to the finish step.
#pragma once

#include "engine/holder.h"
#include "play/ambient_confetti.h"
#include "play/finish_step.h"
#include "play/play_colors.h"
#include "play/played_activity.h"
#include "play/stopwatch.h"

namespace settee {

class Database_Profile;
class Database_Template;
class Master_Achievement;
class Master_Canvas;
class Master_Home_Screen;
class Master_Loc;
class Master_Mixpanel;
class Master_Navigation_External;
class Master_RateUs;
class Specific_Card;

class Master_Daily_Play final : public engine::Component {
public:
    using Component::Component;

    // The daily may be a calendar's stand-in: that is shown and rated, and the picked one marked done.
    void Try_Daily_Play_ViaDaily(const Specific_Activity* item, Shared<Info_Daily> daily);
    void Try_Canvas_Click(std::string_view command) override;

    // Only a question's first rating counts.
    void Try_Save_Activity_Feedback(const analytics::Rating& rating);
    void Try_Share_Question(const Specific_Card& card);
    void Try_Close_Canvas();

    [[nodiscard]] bool Get_Is_Specific_Activity_Daily_Complete() const;
    [[nodiscard]] bool Get_Is_Specific_Activity_Daily_Rated() const;

private:
    void Update_Visual();
    void Generate_Card();
    void Try_Complete();
    void Update_User_Properties();

    [[nodiscard]] int Get_Used_Count() const;
    [[nodiscard]] analytics::Daily_Play Get_Event_Play() const;

    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Database_Template> Database_Template_{this};
    engine::Ref<Master_Achievement> Master_Achievement_{this};
    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Home_Screen> Master_Home_Screen_{this};
    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Navigation_External> Master_Navigation_External_{this};
    engine::Ref<Master_RateUs> Master_RateUs_{this};
    engine::Ref<Master_Section> Master_Section_{this};

    Play_Colors _colors{this, "colors"};
    engine::Text _tmp_Title{this, "title"};
    engine::Holder Transform_Card_Current_Holder_{this, "cards"};
    engine::Child<Ambient_Confetti> _confetti{this, "confetti"};

    Played_Activity _activity;
    Shared<Info_Activity_Save> Info_Activity_Save_;
    Shared<Info_Daily> Info_Daily_;
    Stopwatch _visit_timer{this};
    Finish_Step _finish_step{this, "Daily-Play"};
};

} // namespace settee
