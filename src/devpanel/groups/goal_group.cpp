// Adds and removes points of the weekly goal, and starts its next period.
#include "devpanel/groups/groups.h"

#include "devpanel/dev_group.h"
#include "engine/holder.h"
#include "home/master_home_screen.h"
#include "stores/database_activity.h"

namespace settee {
namespace {

// Both point buttons share one method, and the period button goes straight to the home screen.
class Goal_Group final : public Dev_Group {
public:
    explicit Goal_Group(engine::World& world) : Dev_Group(world, "Weekly goal") {
        Dev_Row& row = Body().Add();
        Add_Button(row, "− Point", "Goal_Point_Subtract", [this] { Try_Interaction_Goal_Add_Point(false); });
        Add_Button(row, "+ Point", "Goal_Point_Add", [this] { Try_Interaction_Goal_Add_Point(true); });
        // Acts on the goal's refresh alone and needs no activity, so it skips the check that
        // guards the point buttons.
        Add_Button(row, "Next period", "Goal_ForceRefresh",
                   [this] { Master_Home_Screen_->Dev_Force_RefreshRate_Goal(); });
    }

private:
    // The first enabled activity counts as finished, at its full worth.
    void Try_Interaction_Goal_Add_Point(bool add) {
        const auto activities = Database_Activity_->Get_Active_List_Info();
        // The emptiness test has to come first, because front() on an empty list is undefined.
        // With no usable activity neither button does anything.
        if (activities.empty() || !Is_Present(activities.front())) {
            return;
        }
        if (add) {
            Master_Home_Screen_->Try_OfActivity_Update_Goal(activities.front());
        } else {
            // Takes no activity, yet it is still reached only when the check above has passed.
            Master_Home_Screen_->Dev_Try_OfActivity_Goal_Subtract_Point();
        }
    }

    engine::Ref<Database_Activity> Database_Activity_{this};
    engine::Ref<Master_Home_Screen> Master_Home_Screen_{this};
};

} // namespace

void Add_Goal_Group(engine::Holder& groups) {
    groups.Emplace<Goal_Group>();
}

} // namespace settee
