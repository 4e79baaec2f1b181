// The first run, as a row of steps: an introduction, the invitation to the questionnaire, its
// pages, the two names and a closing gift. When it ends, the home screen is built and opened.
#pragma once

#include "engage/welcome/welcome_pages.h"
#include "engine/text.h"
#include "frame/toolkit/specific_tmp_textevent.h"

namespace settee {

class Database_Activity;
class Database_Section;
class Master_Canvas;
class Master_Home_Screen;
class Master_Launch_Scene_Main;
class Master_Loc;
class Master_Mixpanel;
class Master_Navigation_External;
class Master_Personalization;
class Master_Portfolio;
class Master_Production_Build_Settings;
class Specific_Home_Screen_ThisWeek;

class Master_Welcome final : public engine::Component {
public:
    using Component::Component;

    // Always starts afresh, with empty answers and the default names.
    void Open_Canvas();
    // Questionnaire commands come through Specific_Welcome_MoreInfo, which saves its answers
    // before it forwards them. Commands are ignored while the canvas is blocked.
    void Try_Canvas_Click(std::string_view command) override;

private:
    static constexpr int intro_step = 0;
    static constexpr int personalize_step = 1;
    static constexpr int first_page_step = 2;
    // The first three indexes are fixed, and the rest follow from the pages built: none puts the
    // names at 2 and the gift at 3, three put them at 5 and 6. The value holds only until the
    // pages are generated again, so it is worked out at each call.
    [[nodiscard]] int Name_Step() const { return first_page_step + _questionnaire->Get_Page_Count_Welcome_MoreInfo(); }
    [[nodiscard]] int Gift_Step() const { return Name_Step() + 1; }

    // Connects the names and listeners apart from Open_Canvas, which can then restart the flow
    // without connecting them twice.
    void Start() override;
    void Open_Link(const std::string& link_id);
    // Takes a step past the gift as the end of the flow, and may land further on than asked when
    // the questionnaire is switched off.
    void Go_To_Step(int step);
    // A coroutine, started by Go_To_Step on reaching the gift, so the page is shown without
    // waiting for the layout.
    engine::Step Prepare_Home_Ahead();
    void Try_Previous_Step();
    void Try_Skip_Personalize();
    void Save_Names();
    void Record_Step(const char* action);
    [[nodiscard]] std::string Get_Panel_Name_Active() const;
    void Update_Visual_Name_Example();
    void Update_Visual_Gift();
    [[nodiscard]] int Get_Gift_Count() const;
    void Finish_Welcome();

    engine::Ref<Database_Activity> Database_Activity_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Database_Section> Database_Section_{this};
    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Home_Screen> Master_Home_Screen_{this};
    engine::Ref<Master_Launch_Scene_Main> Master_Launch_Scene_Main_{this};
    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Navigation_External> Master_Navigation_External_{this};
    engine::Ref<Master_Personalization> Master_Personalization_{this};
    engine::Ref<Master_Portfolio> Master_Portfolio_{this};
    engine::Ref<Master_Production_Build_Settings> Master_Production_Build_Settings_{this};
    engine::Ref<Specific_Home_Screen_ThisWeek> Specific_Home_Screen_ThisWeek_{this};

    engine::Element _intro{this, "intro"};
    engine::Child<Specific_TMP_TextEvent> _legal{this, "legal", "Welcome-Intro_Legal"_loc};
    engine::Element _personalize{this, "personalize", false};
    // Counts its pages from zero, so a step is turned into a page index by taking off
    // first_page_step.
    engine::Child<Welcome_Pages> _questionnaire{this, "questionnaire"};
    engine::Element _names{this, "names", false};
    // Both links are set in Start, to the same pair of inputs that the portfolio hands out for
    // resetting and saving.
    engine::Link _first_name{this, "first"};
    engine::Link _second_name{this, "second"};
    engine::Text _tmp_Name_Example{this, "example"};
    engine::Element _gift{this, "gift", false};
    engine::Text _tmp_Gift_Personalized{this, "giftHeader"};
    engine::Text _tmp_Gift_Description{this, "giftDescription"};

    // The panel on show, after any jump over the questionnaire. It also goes out as the panel
    // index of recorded events.
    int _int_Step_Index = intro_step;
    // Set when the whole questionnaire is skipped and cleared when the invitation is shown again.
    // It lets "Previous" on the names jump back over the pages.
    bool _bln_Personalize_Skipped = false;
};

} // namespace settee
