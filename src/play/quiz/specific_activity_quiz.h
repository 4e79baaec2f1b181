// The tile of a quiz. It leads to the introduction until the quiz has been completed, and to the newest result after.
#pragma once

#include "home/activity/specific_activity_tile.h"

namespace settee {

class Master_Pack_Introduction;
class Master_Quiz_Finished;

class Specific_Activity_Quiz final : public Specific_Activity_Tile {
public:
    explicit Specific_Activity_Quiz(engine::World& world);

private:
    void Open_Activity() override;
    void Update_Fill_Progression_Bar() override;
    [[nodiscard]] bool Get_Is_Completed() const;

    engine::Ref<Master_Pack_Introduction> Master_Pack_Introduction_{this};
    engine::Ref<Master_Quiz_Finished> Master_Quiz_Finished_{this};
};

} // namespace settee
