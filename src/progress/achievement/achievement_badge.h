// How an achievement shows itself on a tile, a card, a row or its pop-up: its title, picture and
// colour, and how many of its tiers are reached.
#pragma once

#include "frame/texts/specific_loc.h"

namespace settee {

class Database_GameSprite;
class Master_Color;
struct Achievement_Binding;

class Achievement_Badge final : public engine::Component {
public:
    using Component::Component;

    // Both records must be there.
    void Update_Visual(const Achievement_Binding& achievement);

private:
    engine::Ref<Database_GameSprite> Database_GameSprite_{this};
    engine::Ref<Master_Color> Master_Color_{this};

    Specific_Loc _tmp_Title{this, "title"};
    engine::Image Image_Illustration_{this, "illustration"};
    engine::Element Image_Background_{this, "background"};
    engine::Property<int> _tiers{this, "tiers"};
    engine::Property<int> _tiers_reached{this, "reached"};
};

} // namespace settee
