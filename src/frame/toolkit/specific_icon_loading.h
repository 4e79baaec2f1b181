// A ring that fills while something is awaited and ends in a tick. Drawn by `LoadingRing { element: view.loading }`.
#pragma once

#include "engine/elements.h"

namespace settee {

class Specific_Icon_Loading final : public engine::Component {
public:
    // `on_finished` is called when the closing animation has played.
    explicit Specific_Icon_Loading(engine::World& world, std::function<void()> on_finished = {});

    void Start_Loading() { Show("Idle", 0); }
    void Update_Percent(float share);
    void Set_Loading_Finished() { Show("Finished", 1); }
    void Set_Hidden() { Show("Hidden", 0); }

    [[nodiscard]] float Get_Percent() const { return Image_Loading_.Get_Fill(); }
    [[nodiscard]] const std::string& Get_Animation_State() const { return Animator_.Get_State(); }

private:
    void Show(std::string_view state, float share);

    engine::Image Image_Loading_{this, "ring"};
    engine::Animator Animator_;
};

} // namespace settee
