// A tile that opens every activity of one type, such as all games.
#pragma once

#include "frame/texts/specific_loc.h"
#include "records/fwd.h"

namespace settee {

class Database_Activity;
class Database_GameSprite;
class Master_Canvas;
class Master_Color;
class Master_Explore_Detail;
class Specific_Section;

// A tile is used in a fixed order, shown in Specific_Section_Browse: instantiate, Enable_Initiate,
// then Get_Is_Browse_Legit. Asked earlier, a new tile would answer false, because its list starts
// empty.
class Specific_Browse final : public engine::Component {
public:
    using Component::Component;

    void Enable_Initiate(Shared<Info_Browse> info, std::shared_ptr<Specific_Section> section);
    // A tile with no activities would open an empty list, so the section destroys it when this is
    // false.
    [[nodiscard]] bool Get_Is_Browse_Legit() const { return !_lst_Info_Activity.empty(); }
    void Try_Canvas_Click(std::string_view command) override;

private:
    engine::Ref<Database_Activity> Database_Activity_{this};
    engine::Ref<Database_GameSprite> Database_GameSprite_{this};
    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Color> Master_Color_{this};
    engine::Ref<Master_Explore_Detail> Master_Explore_Detail_{this};

    Specific_Loc _tmp_Title{this, "title"};
    engine::Image Image_Illustration_{this, "illustration"};
    engine::Element Image_Background_{this, "background"};
    Shared<Info_Browse> Info_Browse_;
    // Shared ownership: the tile keeps the section object alive for as long as it holds this.
    std::shared_ptr<Specific_Section> Specific_Section_;
    List<Info_Activity> _lst_Info_Activity;
};

} // namespace settee
