// The two panels that explain a check-in before its first card: what it is for, and how to answer it together.
#pragma once

#include "engine/elements.h"
#include "records/fwd.h"

namespace settee {

namespace analytics {
struct Score;
}

class Database_GameSprite;
class Master_Canvas;
class Master_Canvas_Flow;
class Master_Loc;
class Master_Mixpanel;
class Master_Portfolio;
class Master_Score;
class Master_Score_Play;

class Master_Score_Introduction final : public engine::Component {
public:
    using Component::Component;

    // Does nothing for a missing or disabled check-in.
    void Try_Score_Introduction_ViaScore(const Shared<Info_Score>& score);
    // "Start" and "Close" on the first panel; "Next", "Back" and "Close_Two" on the second.
    // The input block does not hold them back.
    void Try_Canvas_Click(std::string_view command) override;

private:
    void Start() override;
    void Show_First_Panel();
    void Show_Second_Panel();
    void Update_Visual();
    void Close_Canvas();
    [[nodiscard]] analytics::Score Describe_Score() const;

    engine::Ref<Database_GameSprite> Database_GameSprite_{this};
    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Canvas_Flow> Master_Canvas_Flow_{this};
    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Portfolio> Master_Portfolio_{this};
    engine::Ref<Master_Score> Master_Score_{this};
    engine::Ref<Master_Score_Play> Master_Score_Play_{this};

    engine::Property<bool> _is_second_panel{this, "secondPanel"};
    engine::Text _tmp_Header{this, "header"};
    engine::Text _tmp_Description{this, "description"};
    engine::Image Image_Illustration_{this, "illustration"};

    // Held while the screen is open.
    Shared<Info_Score> Info_Score_;
    int _int_Score_Order = 0;
};

} // namespace settee
