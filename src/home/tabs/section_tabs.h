// The two tabs that consist of sections.
#pragma once

#include "engine/text.h"
#include "frame/texts/specific_loc.h"
#include "home/tabs/specific_home_screen.h"

namespace settee {

class Master_Portfolio;

class Specific_Home_Screen_ThisWeek final : public Specific_Home_Screen {
public:
    explicit Specific_Home_Screen_ThisWeek(engine::World& world)
        : Specific_Home_Screen(world, "Canvas_Home_ThisWeek", "ThisWeek") {}

    void Open_Canvas() override;
    // Greets a couple who has just come through the welcome flow, for the rest of the run.
    void Update_Visual_Personalization_Intro();

private:
    void Try_Initiate_Sections() override;
    void Update_Visual_Personalization();

    engine::Ref<Master_Portfolio> Master_Portfolio_{this};
    Specific_Loc Specific_Loc_Intro_{this, "intro", "Home_ThisWeek_Personalized_Header_Intro"_loc};
    engine::Text _tmp_ThisWeek_Personalization_Header_Names{this, "names"};
};

class Specific_Home_Screen_Explore final : public Specific_Home_Screen {
public:
    explicit Specific_Home_Screen_Explore(engine::World& world)
        : Specific_Home_Screen(world, "Canvas_Home_Explore", "Explore") {}

    void Open_Canvas() override;

private:
    void Try_Initiate_Sections() override { Generate_Sections(); }
};

} // namespace settee
