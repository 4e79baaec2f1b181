// A topic on the Explore tab: one tile that opens the list of its activities.
#pragma once

#include "home/section/specific_section.h"

namespace settee {

class Database_GameSprite;
class Master_Explore_Detail;
class Master_Section;

class Specific_Section_Activity_Detail final : public Specific_Section {
public:
    using Specific_Section::Specific_Section;

    void Try_Canvas_Click(std::string_view command) override;

private:
    void Try_Enable_Section_Specific() override;
    void Try_Populate_Section_ViaRefresh() override;
    void Set_Is_Legit_Content_Specific() override { _bln_Is_Legit_Content_Specific = !_lst_Info_Activity.empty(); }
    void Update_Visual_Specific() override;

    engine::Ref<Database_GameSprite> Database_GameSprite_{this};
    engine::Ref<Master_Explore_Detail> Master_Explore_Detail_{this};
    engine::Ref<Master_Section> Master_Section_{this};
    engine::Image Image_Section_{this, "picture"};
    // Lets the view give each topic a tint of its own that never changes.
    engine::Property<int> _id{this, "sectionId"};
    List<Info_Activity> _lst_Info_Activity;
};

} // namespace settee
