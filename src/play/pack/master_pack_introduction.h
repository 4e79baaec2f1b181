// The screen between a tile and its play: what a pack, an exercise or a quiz is, and how it works.
#pragma once

#include "engine/holder.h"
#include "engine/inputs.h"
#include "play/play_colors.h"
#include "play/played_activity.h"

namespace settee {

// Declares the introduction screen and the controls it fills. One activity is held at a time:
// opening replaces it, and the texts, the bullets and the Start button all use it until the next
// opening. The play itself belongs to the quiz and pack controllers referred to here.
class Database_GameRule;
class Database_GameSprite;
class Database_Profile;
class Database_Template;
class Master_Canvas;
class Master_Loc;
class Master_Mixpanel;
class Master_Pack_Play;
class Master_Quiz_Play;

class Master_Pack_Introduction final : public engine::Component {
public:
    using Component::Component;

    // Exercises and quizzes always open through it, packs unless they were left half-way.
    [[nodiscard]] bool Get_Is_Applicable(const Shared<Info_Activity>& activity) const;
    // Does nothing for a null item or one without info. Get_Is_Applicable is not asked here; that
    // is up to the caller.
    void Try_Game_Introduction_ViaSpecificActivity(const Specific_Activity* item);
    void Try_Canvas_Click(std::string_view command) override;

private:
    void Start() override;
    void Update_Visual();
    // Empties the group, then adds one bullet for each key if is_on is true.
    void Generate_Bullets(engine::Holder& group, bool is_on, const std::vector<std::string>& keys);
    void Try_Set_Has_Introduction();
    void Start_Play();
    void Close_Canvas();

    engine::Ref<Database_GameRule> Database_GameRule_{this};
    engine::Ref<Database_GameSprite> Database_GameSprite_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Database_Template> Database_Template_{this};
    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Pack_Play> Master_Pack_Play_{this};
    engine::Ref<Master_Quiz_Play> Master_Quiz_Play_{this};
    engine::Ref<Master_Section> Master_Section_{this};

    Play_Colors _colors{this, "colors"};
    engine::Scroll_View _scroll{this, "scroll"};
    engine::Image Image_Panel_Background_{this, "background"};
    engine::Image Image_Illustration_{this, "illustration"};
    engine::Text _tmp_Name{this, "name"};
    engine::Text _tmp_Description{this, "description"};
    engine::Text _tmp_Timer{this, "timer"};
    engine::Holder _obj_HTP{this, "howToPlay"};
    engine::Holder _obj_WYN{this, "whatYouNeed"};
    engine::Holder _obj_HIW{this, "howItWorks"};
    engine::Text _tmp_Tailing_Description{this, "tailing"};

    // Stays set after the canvas has closed, so a change of language still redraws the hidden
    // screen.
    Played_Activity _activity;
};

} // namespace settee
