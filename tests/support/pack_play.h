// Plays the shipped activities on a fake phone that shows its home screen, with or without a window.
#pragma once

#include "support/fake_phone.h"

#include <chrono>

namespace fake {

// Taps the activity's tile, and waits out the input block. An activity that no tab shows gets a tile of its own.
void Open_Activity(Phone& phone, int activity_id);

// Opens a pack or an exercise and passes its last card, the given time after it opened. The top screen is
// then the finished screen after a first completion, and otherwise whatever the finish step opened.
void Play_Pack_To_End(Phone& phone, int activity_id, std::chrono::seconds played = {});

// The same, and likes it if asked. The top screen is then whatever the finish step opened.
void Finish_Pack(Phone& phone, int activity_id, std::chrono::seconds played = {});

} // namespace fake
