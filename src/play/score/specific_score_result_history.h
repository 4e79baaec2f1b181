// One past check-in on the score tab. A tap shows its result again.
#pragma once

#include "engine/elements.h"
#include "records/fwd.h"

namespace settee {

class Master_Score_Finished;
class Master_Timer;

class Specific_Score_Result_History final : public engine::Component {
public:
    using Component::Component;

    void Enable_Initiate(Shared<Info_Score_Save> save);
    void Try_Canvas_Click(std::string_view command) override;

private:
    engine::Ref<Master_Score_Finished> Master_Score_Finished_{this};
    engine::Ref<Master_Timer> Master_Timer_{this};

    engine::Text _tmp_Date{this, "date"};
    Shared<Info_Score_Save> Info_Score_Save_;
};

} // namespace settee
