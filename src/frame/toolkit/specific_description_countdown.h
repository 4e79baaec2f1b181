// The "3, 2, 1, Go" of a timed card. Drawn by `Countdown { element: view.countdown }`.
#pragma once

#include "engine/elements.h"

namespace settee {

class Master_Color;

class Specific_Description_Countdown final : public engine::Component {
public:
    using Component::Component;

    void Update_Game_Visual(bool dark_mode);
    // Plays from the start, or hides the numbers.
    void Start_Countdown(bool start) { Animator_.Play(start ? "Countdown" : "Hidden"); }

private:
    engine::Ref<Master_Color> Master_Color_{this};
    // Five beats: the dots, which leave time to read a short line, three numbers and the word, which stays.
    // Its colour is that of all five.
    engine::Animator Animator_{this, "animation", {{.name = "Hidden"}, {.name = "Countdown", .duration = 6.5f}}};
};

} // namespace settee
