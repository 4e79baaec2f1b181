// The line above a pack's card that says who answers it: one partner, both, or both after a countdown.
#pragma once

#include "frame/toolkit/specific_description_countdown.h"
#include "play/card/partner_names.h"
#include "records/fwd.h"

namespace settee {

class Master_Loc;
class Master_Portfolio;

class Turn_Line final : public engine::Component {
public:
    using Component::Component;

    // Nobody has the turn after this.
    void Enable_Initiate(const Info_Activity& activity);
    // Null for no card. A card for one partner that is current for the first time passes the turn to the
    // other; one that is current again, and so holds the names it took then, gives it back to its "{p_me}".
    void Update_Visual(const Info_Card* card, const Partner_Names* names = nullptr);

    [[nodiscard]] const std::string& Get_Current_Portfolio() const { return _str_Last_Known_Portfolio; }

private:
    enum class Turn { Nobody, Portfolio, Together, Countdown, WhoIs };

    [[nodiscard]] Turn Get_Turn(const Info_Card& card) const;
    [[nodiscard]] std::string Get_Description(Turn turn) const;

    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Master_Portfolio> Master_Portfolio_{this};

    engine::Text _tmp_Turn_Description{this, "description"};
    engine::Child<Specific_Description_Countdown> Specific_Description_Countdown_{this, "countdown"};

    std::string _str_GameRule_Name;
    std::string _str_Last_Known_Portfolio;
};

} // namespace settee
