// Tells the couple when their progress cannot be saved, once, in a toast that stays until it is
// closed: what is done now is kept only while the app stays open. Saving is tried again by every
// change, as ever; once each file has been saved since, a later failure is told again.
#pragma once

#include "engine/component.h"
#include "platform/files.h"

#include <optional>

namespace settee {

class Master_JSON;
class Master_Loc;
class Master_Toast;

class Master_Save_Notice final : public engine::Component {
public:
    using Component::Component;

private:
    void Start() override;
    // A toast added while the scene starts would be cleared with the toast holder, so it waits a frame.
    void Update(float frame_time) override;

    engine::Ref<Master_JSON> Master_JSON_{this};
    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Master_Toast> Master_Toast_{this};
    std::optional<platform::Save_Trouble> _untold;
};

} // namespace settee
