// One figure of the statistics on the score tab, with its description.
#pragma once

#include "frame/texts/specific_loc.h"
#include "records/fwd.h"

namespace settee {

class Master_Stat;

class Specific_Stat_Visual final : public engine::Component {
public:
    using Component::Component;

    void Enable_Initiate(Shared<Info_Stat> stat);
    void Update_Visual();
    [[nodiscard]] bool Get_Passed_Safety() const;

private:
    engine::Ref<Master_Stat> Master_Stat_{this};

    Specific_Loc _tmp_Description{this, "description"};
    engine::Text _tmp_Amount{this, "amount"};
    Shared<Info_Stat> Info_Stat_;
};

} // namespace settee
