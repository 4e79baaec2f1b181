// What the play screens need of the tile that was tapped. It is a copy, because the tile may not
// outlast the play: closing a pack rebuilds the Continue section, and a new week redraws the picks.
#pragma once

#include "analytics/events/pack_events.h"
#include "records/fwd.h"

namespace settee {

class Master_Section;
class Specific_Activity;

struct Played_Activity {
    // Without an item or its record, `info` is null.
    [[nodiscard]] static Played_Activity From(const Specific_Activity* item, const Master_Section& sections);

    Shared<Info_Activity> info;
    // How events name the activity and the place it was opened from.
    analytics::Pack pack;
};

} // namespace settee
