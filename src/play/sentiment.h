// The three ways to rate a pack or a question of the day.
#pragma once

#include "analytics/events/pack_events.h"

namespace settee::sentiment {

[[nodiscard]] inline analytics::Rating Liked() {
    return {"Liked", 1};
}
[[nodiscard]] inline analytics::Rating Disliked() {
    return {"Disliked", -1};
}
[[nodiscard]] inline analytics::Rating Neutral() {
    return {"Neutral", 0};
}

} // namespace settee::sentiment
