// Shows why the rating prompt opens or stays away, and lets single tests, a half or all of them pass.
#include "devpanel/groups/groups.h"

#include "devpanel/dev_group.h"
#include "devpanel/master_dev.h"
#include "engage/rating/master_rateus.h"
#include "engine/holder.h"
#include "stores/profile/database_profile.h"

namespace settee {
namespace {

// One of the prompt's five tests.
struct Specific_RateUs_Condition_Dev {
    std::string_view _str_Condition;
    // Pointers to members let the tables be constexpr and name a switch and a getter without an
    // object. Add_Tests applies them later to the panel's switches and to the prompt.
    bool Dev_Switches::*_bln_Is_ByPassed;
    bool (RateUs_Criteria::*passed)() const;
    Dev_Status (*required)(const RateUs_Criteria&);
    Dev_Status (*actual)(const RateUs_Criteria&);
};

// Gives getters with different return types one common function type, so that they fit the
// required and actual fields of one struct. The getter is a template argument, so the resulting
// function needs no captured state.
template <auto getter> Dev_Status Value_Of(const RateUs_Criteria& prompt) {
    return Plain((prompt.*getter)());
}

using Prompt = RateUs_Criteria;

// The row lambdas keep references to these entries. They stay valid because a constexpr array at
// namespace scope lives as long as the program.
constexpr Specific_RateUs_Condition_Dev conditions[]{
    {"DayCounter", &Dev_Switches::_bln_RateUs_ByPass_DayCounter, &Prompt::Dev_Get_Passed_Condition_DayCounter,
     Value_Of<&Prompt::Dev_Get_Requires_Condition_DayCounter>, Value_Of<&Prompt::Dev_Get_Actual_Condition_DayCounter>},
    {"RateLater", &Dev_Switches::_bln_RateUs_ByPass_RateLater, &Prompt::Dev_Get_Passed_Condition_RateLater,
     Value_Of<&Prompt::Dev_Get_Requires_Condition_RateLater>, Value_Of<&Prompt::Dev_Get_Actual_Condition_RateLater>},
    {"AlreadyRated", &Dev_Switches::_bln_RateUs_ByPass_AlreadyRated, &Prompt::Dev_Get_Passed_Condition_AlreadyRated,
     Value_Of<&Prompt::Dev_Get_Requires_Condition_AlreadyRated>,
     Value_Of<&Prompt::Dev_Get_Actual_Condition_AlreadyRated>},
};

constexpr Specific_RateUs_Condition_Dev triggers[]{
    {"PackDuration", &Dev_Switches::_bln_RateUs_ByPass_PackDuration, &Prompt::Dev_Get_Passed_Condition_PackDuration,
     Value_Of<&Prompt::Dev_Get_Requires_Condition_PackDuration>,
     Value_Of<&Prompt::Dev_Get_Actual_Condition_PackDuration>},
    {"PackSentiment", &Dev_Switches::_bln_RateUs_ByPass_PackSentiment, &Prompt::Dev_Get_Passed_Condition_PackSentiment,
     Value_Of<&Prompt::Dev_Get_Requires_Condition_PackSentiment>,
     Value_Of<&Prompt::Dev_Get_Actual_Condition_PackSentiment>},
};

// Builds its rows in the constructor, which works because the Ref members are initialised before
// the constructor's body runs. Switches write to the panel's Dev_Switches or to the profile, while
// the live lines read their state back through lambdas, so no result is cached here.
class RateUs_Group final : public Dev_Group {
public:
    explicit RateUs_Group(engine::World& world) : Dev_Group(world, "Rating prompt") {
        Dev_Switches& switches = Panel().Get_Switches();
        const auto refresh = [this] { Update_Visual(); };
        Add_Switch("Bypass everything", "RateUs_ByPassAll", switches._bln_RateUs_ByPassAll, Verdict);
        Add_Switch("Bypass conditions", "RateUs_Condition_ByPass", switches._bln_RateUs_Condition_ByPass, Verdict,
                   refresh);
        Add_Switch("Bypass triggers", "RateUs_Trigger_ByPass", switches._bln_RateUs_Trigger_ByPass, Verdict, refresh);
        // This state has no field in Dev_Switches to bind to, so the switch gets a reader and a
        // toggle. The toggle writes the opposite of the stored value into the profile itself, and
        // so changes the tester's record rather than a bypass.
        Add_Switch(
            "Already rated", "RateUs_Rate_Occured",
            [this] { return Alarm(Database_Profile_->Get_Has_RateUs_Occured()); },
            [this] {
                Database_Profile_->Set_Has_RateUs_Occured(!Database_Profile_->Get_Has_RateUs_Occured());
                Update_Visual();
            });

        // Both combined verdicts are asked of Master_RateUs. They are not worked out from the rows
        // below, so compare them with the single tests to see which one holds the prompt back.
        Body().Add_Live_Line("Conditions pass", [this] { return Verdict(Master_RateUs_->Get_Passed_Condition()); });
        Body().Add_Live_Line("Triggers pass", [this] { return Verdict(Master_RateUs_->Get_Passed_Trigger()); });
        Add_Tests(Add_Fold("Conditions", "RateUs_Show_Condition"), conditions);
        Add_Tests(Add_Fold("Triggers", "RateUs_Show_Trigger"), triggers);

        Dev_Row& row = Body().Add();
        Add_Button(row, "− Logged day", "RateUs_DayCounter_Subtract", [this] { Adjust_Day_Counter(-1); });
        Add_Button(row, "+ Logged day", "RateUs_DayCounter_Add", [this] { Adjust_Day_Counter(1); });
        Add_Button(row, "Open prompt", "RateUs_Open_Canvas", [this] {
            // The panel closes first, so that the forced prompt does not open while the panel's
            // canvas is still up.
            Panel().Close_Canvas();
            Master_RateUs_->Dev_Force_Open_Canvas();
        });
    }

private:
    void Add_Tests(Dev_Row& parent, std::span<const Specific_RateUs_Condition_Dev> tests) {
        for (const auto& test : tests) {
            // A reference, not a copy: the button below flips the panel's own flag, and the live
            // lines read that same flag. Like test, which refers to an entry of a static table, it
            // does not end with this call.
            bool& is_bypassed = Panel().Get_Switches().*test._bln_Is_ByPassed;
            Dev_Row& row = parent.Add_Live_Line(test._str_Condition, [this, &test, &is_bypassed] {
                // The test's own result or its own bypass is enough. With passed() false and the
                // bypass on, the line shows a pass, while Requires and Actual below still give the
                // figures behind the test. The switches for a half or for everything are not read
                // on this line.
                return Verdict((*Master_RateUs_.*test.passed)() || is_bypassed);
            });
            row.Make_Fold("Extend");
            row.Add_Button("Bypass", "ByPass", [this, &is_bypassed] {
                is_bypassed = !is_bypassed;
                Update_Visual();
            });
            row.Add_Live_Line("Requires", [this, &test] { return test.required(*Master_RateUs_); });
            row.Add_Live_Line("Actual", [this, &test] { return test.actual(*Master_RateUs_); });
            row.Add_Live_Line("Bypassed", [&is_bypassed] { return Verdict(is_bypassed); });
        }
    }

    void Adjust_Day_Counter(float amount) {
        // The profile changes before the redraw, so that the live lines show the moved date.
        Database_Profile_->Dev_Adjust_Date_Logged(amount);
        Update_Visual();
    }

    engine::Ref<Master_RateUs> Master_RateUs_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
};

} // namespace

void Add_RateUs_Group(engine::Holder& groups) {
    groups.Emplace<RateUs_Group>();
}

} // namespace settee
