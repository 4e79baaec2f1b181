// The one decision after every play that achieved something: which screen tells the couple what it
// meant for their progress. That screen is the first link of the result chain.
#pragma once

#include "engine/component.h"
#include "records/fwd.h"

namespace settee {

class Database_AB_Setup;
class Master_Goal;
class Master_Progress_Summary;

// A member of each controller that ends a play: `Finish_Step _finish_step{this, "Quiz-Finished"};`.
class Finish_Step {
public:
    // The name of the screen that is left is a literal.
    Finish_Step(const engine::Component* owner, std::string_view from_screen);

    // Does nothing without an activity, or for one with id 0.
    void Try_Open_Dependencies(const Shared<Info_Activity>& activity) const;
    [[nodiscard]] bool Get_Is_AB_Finish_Flow_Applicable() const;

private:
    void Try_Open_Goal_AB_Finish_Flow(const Shared<Info_Activity>& activity) const;

    engine::Ref<Database_AB_Setup> Database_AB_Setup_;
    engine::Ref<Master_Goal> Master_Goal_;
    engine::Ref<Master_Progress_Summary> Master_Progress_Summary_;
    std::string str_FromScreen;
};

} // namespace settee
