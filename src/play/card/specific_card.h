// One card on a play screen: a pack's card or the question of the day. It shows its deck entry,
// and slides to the left, the middle or the right as the entry's position changes.
#pragma once

#include "engine/holder.h"
#include "play/card/partner_names.h"
#include "play/card/specific_card_spinner.h"
#include "records/fwd.h"

#include <optional>

namespace settee {

class Master_Daily_Play;
class Master_Loc;
class Master_Pack_Play;
class Master_Portfolio;

class Specific_Card final : public engine::Component {
public:
    using Component::Component;

    static constexpr std::string_view str_template_Card = "template_Card";
    // The positions of a deck entry.
    static constexpr const char* str_Previous = "Previous";
    static constexpr const char* str_Current = "Current";
    static constexpr const char* str_Next = "Next";

    void Enable_Initiate(Shared<Info_Card_Usable> entry);
    // Renders again. A pack's card takes its names the first time: "{p_me}" is whoever has the turn.
    void Force_Update_Visual();
    // "Share_Question", which a sliding card ignores.
    void Try_Canvas_Click(std::string_view command) override;

    [[nodiscard]] const Shared<Info_Card_Usable>& Get_Info() const { return Info_Card_Usable_; }
    // Empty until a pack's card is first current.
    [[nodiscard]] const std::optional<Partner_Names>& Get_Names() const { return _names; }
    // The text to share.
    [[nodiscard]] const std::string& Get_Card_Description_WithLoc() const { return _str_Card_Description_WithLoc; }

private:
    void Update(float frame_time) override;
    void On_Position_Changed();
    void Update_Visual();
    void Update_Visual_Card(const Info_Card& card);
    void Update_Visual_Daily(const Info_Daily& daily);
    void Show_Text(std::string text);
    void Move_To(float place);

    [[nodiscard]] bool Get_Is_Type_Daily() const;
    [[nodiscard]] float Get_Resting_Place() const;

    // In canvas units: a card's speed, and how far apart two resting places lie.
    static constexpr float flt_Card_Transition_Speed = 1200;
    static constexpr float flt_Card_Spacing = 390;

    engine::Ref<Master_Daily_Play> Master_Daily_Play_{this};
    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Master_Pack_Play> Master_Pack_Play_{this};
    engine::Ref<Master_Portfolio> Master_Portfolio_{this};

    engine::Text _tmp_Text{this, "question", false};
    engine::Child<Specific_Card_Spinner> Specific_Card_Spinner_{this, "spinner"};
    // Holds a Daily_Feedback while there is a question of the day to rate.
    engine::Holder _obj_Feedback_Daily{this, "feedback"};
    // From -1, off to the left, to 1, off to the right.
    engine::Property<float> _place{this, "place"};

    Shared<Info_Card_Usable> Info_Card_Usable_;
    std::optional<Partner_Names> _names;
    std::string _str_Card_Description_WithLoc;
    bool _bln_IsIn_Transition = false;
};

} // namespace settee
