// The A/B variant in which a result leads past the summary and the streak. Its screens hand on by
// themselves, where the normal variant leaves that to Master_Canvas_Flow.
#pragma once

#include "engine/component.h"
#include "records/fwd.h"

namespace settee {

class Database_AB_Setup;
class Master_Notifications_Prompt;
class Master_RateUs;

class Short_Finish_Flow {
public:
    explicit Short_Finish_Flow(const engine::Component* owner);

    [[nodiscard]] bool Is_On() const;
    // Its end: the rating prompt if that is due, else the notification prompt if that is.
    void Try_Open_Prompt(const Shared<Info_Activity>& activity) const;

private:
    engine::Ref<Database_AB_Setup> Database_AB_Setup_;
    engine::Ref<Master_RateUs> Master_RateUs_;
    engine::Ref<Master_Notifications_Prompt> Master_Notifications_Prompt_;
};

} // namespace settee
