// The hub of the app: it builds the four tabs, opens the first, and is the one way by which other
// screens reach the sections and activity items on them.
#pragma once

#include "engine/elements.h"
#include "records/fwd.h"

#include <array>

namespace settee {

class Database_AB_Setup;
class Database_Profile;
class Master_Achievement_List;
class Master_Explore_Detail;
class Master_Mixpanel;
class Specific_Activity;
class Specific_Home_Screen;
class Specific_Section;

// The order in which the tabs are built, searched and shown in the footer.
enum class Home_Tab { ThisWeek, Explore, Score, Settings };

class Master_Home_Screen final : public engine::Component {
public:
    using Component::Component;

    // Part of building the scene. A place that stays empty is skipped.
    void Set_Tab(Home_Tab place, Specific_Home_Screen& tab);

    // Builds every tab anew, and opens none.
    void Enable_Initiate();
    // Opens the first tab, and then, a frame at a time, builds the others' screens out of sight.
    void Open_Canvas_Default();
    void Close_Canvas_All();

    // Null when there is none. While a tab is being built, only the sections before the current one are found.
    [[nodiscard]] std::shared_ptr<Specific_Section> Get_Specific_Section_ViaSectionID(int id) const;
    [[nodiscard]] std::shared_ptr<Specific_Section> Get_Specific_Section_ViaSectionName(std::string_view name) const;
    [[nodiscard]] std::shared_ptr<Specific_Activity> Get_OfActivity_Specific_Activity_ViaActivityID(int id) const;
    [[nodiscard]] bool Get_OfActivity_Has_Progression_Made_Goal() const;

    // Each of these goes to every section of every tab.
    void Try_OfActivity_Update_Description();
    void Try_OfActivity_Update_Is_Complete_Daily();
    void Try_OfActivity_Update_Goal(const Shared<Info_Activity>& finished);
    void Try_OfActivity_Reset_Progress_Made_Goal();
    void Try_Section_ReEnable_Goal();
    void Try_Section_Continue_ReEnable();
    void Try_Enable_Section_ViaDependencyID(int section_id);

    void Dev_Force_RefreshRate_All();
    void Dev_Force_RefreshRate_Daily();
    void Dev_Force_RefreshRate_Weekly();
    void Dev_Force_RefreshRate_Goal();
    void Dev_Force_Refresh_Sections();
    void Dev_Try_OfActivity_Goal_Subtract_Point();

private:
    [[nodiscard]] std::vector<Specific_Home_Screen*> Get_Tabs() const;
    engine::Step Prepare_Tabs_Ahead();
    [[nodiscard]] std::vector<std::shared_ptr<Specific_Section>> Get_Sections() const;
    void Relay(const std::function<void(Specific_Section&)>& operation);
    void Relay_Then_Check_Legit(const std::function<void(Specific_Section&)>& operation);

    engine::Ref<Database_AB_Setup> Database_AB_Setup_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Master_Achievement_List> Master_Achievement_List_{this};
    engine::Ref<Master_Explore_Detail> Master_Explore_Detail_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};

    std::array<engine::Link, 4> _lst_Specific_Home_Screen{
        {{this, "thisWeek"}, {this, "explore"}, {this, "score"}, {this, "settings"}}};
    engine::Element _obj_Tab_Score_AB_Score_Version{this, "scoreButton"};
};

} // namespace settee
