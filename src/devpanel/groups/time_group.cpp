// Shifts the app's clock, moves the install date and the last-known date, and forces the refresh cycles.
#include "devpanel/groups/groups.h"

#include "devpanel/dev_group.h"
#include "devpanel/master_dev.h"
#include "engine/holder.h"
#include "frame/clock/master_timer.h"
#include "home/master_home_screen.h"
#include "progress/streak/master_streak.h"
#include "stores/profile/database_profile.h"

#include <array>

namespace settee {
namespace {

struct Time_Step {
    std::string_view name;
    float seconds;
};

constexpr std::array<Time_Step, 4> clock_steps{{{"Week", 604800}, {"Day", 86400}, {"Hour", 3600}, {"Minute", 60}}};
// Drops the first step, Week, so dates move by days, hours or minutes. This relies on Week staying
// first in clock_steps.
constexpr auto date_steps = std::span(clock_steps).subspan(1);

// One of the profile's dates, and the seconds by which the next apply moves it.
struct Stored_Date {
    std::string_view caption;
    std::string_view command_prefix;
    // Pointers to the getter and setter let Add_Date serve both dates with the same code.
    const std::string& (Database_Profile::*get)() const;
    void (Database_Profile::*set)(std::string_view);
    float _flt_Offset_Visual = 0;
};

// Adjusts in two stages: the step buttons only add to a pending offset and redraw its preview
// line, and Apply then hands the result to the clock or the profile. The clock keeps two offsets,
// _flt_Time_Offset for what is applied and _flt_Time_Offset_Visual for what is pending.
class Time_Group final : public Dev_Group {
public:
    explicit Time_Group(engine::World& world) : Dev_Group(world, "Time") {
        Add_Clock();
        Add_Date(_date_install);
        Add_Date(_date_last_known);
        Add_Refresh_Buttons();
    }

    void Update_Visual() override {
        // Cleared before the base refresh, so that the redrawn pending line already reads zero.
        _date_install._flt_Offset_Visual = 0;
        Dev_Group::Update_Visual();
    }

private:
    // The two clock lines change as time passes, so they are redrawn every frame, but only while
    // the panel is open.
    void Update(float /*frame_time*/) override {
        if (Panel().Get_Is_Open()) {
            _tmp_Time_Current.Update_Visual();
            _tmp_Time_Offset.Update_Visual();
        }
    }

    void Add_Clock() {
        Dev_Row& buttons = Add_Steps("Clock", "Time", clock_steps, _flt_Time_Offset_Visual, _tmp_Time_Offset).Add();
        // The pending value replaces the applied offset instead of adding to it: with 3600
        // pending, pressing Apply twice still leaves the clock one hour ahead.
        Add_Button(buttons, "Apply", "Time_Apply", [this] { Set_Time_Offset(_flt_Time_Offset_Visual); });
        Add_Button(buttons, "Reset", "Time_Reset", [this] { Set_Time_Offset(0); });
    }

    void Set_Time_Offset(float seconds) {
        // Kept here as well, so that Get_Time_Current can color the clock line by whether a shift
        // is in force.
        _flt_Time_Offset = seconds;
        Master_Timer_->Dev_Set_Time_Offset(seconds);
    }

    // The buttons and live lines keep a reference to `date` after this returns, so it must live as
    // long as the group; both callers pass a member.
    void Add_Date(Stored_Date& date) {
        const auto stored = [this, &date] { return (*Database_Profile_.*date.get)(); };
        // Reads the stored date anew at each call. Apply therefore starts from the date of that
        // moment: with 86400 pending, two presses move it by two days.
        const auto moved = [stored, &date] {
            return Master_Timer::Try_Manipulate_Add_Seconds(stored(), date._flt_Offset_Visual);
        };
        const std::string name(date.caption);
        Dev_Row& current = Body().Add_Live_Line(name, [stored] { return Plain(stored()); });
        Dev_Row& pending = Body().Add_Live_Line(name + ": pending", [moved] { return Plain(moved()); });
        const std::string prefix(date.command_prefix);
        Dev_Row& buttons = Add_Steps(name, prefix, date_steps, date._flt_Offset_Visual, pending).Add();
        Add_Button(buttons, "Apply", prefix + "_Apply", [this, &date, &current, moved] {
            (*Database_Profile_.*date.set)(moved());
            current.Update_Visual();
        });
    }

    // Answers the fold that holds the buttons.
    Dev_Row& Add_Steps(const std::string& subject, const std::string& prefix, std::span<const Time_Step> steps,
                       float& pending, Dev_Row& line) {
        Dev_Row& fold = Add_Fold(subject + ": adjust", prefix + "_Show_AdjustTime");
        const auto step_by = [&](float seconds) {
            // Holds references to the caller's offset and line, not to anything local to
            // Add_Steps, because the buttons run long after it has returned.
            return [&pending, &line, seconds] {
                pending += seconds;
                line.Update_Visual();
            };
        };
        for (const auto& step : steps) {
            const std::string name(step.name);
            Dev_Row& buttons = fold.Add();
            // The command is put together from prefix and step: "Time" and "Hour" give
            // "Time_Hour_Subtract", which takes 3600 from the pending offset. The prefix must
            // differ between subjects to keep their commands apart.
            Add_Button(buttons, "− " + name, prefix + "_" + name + "_Subtract", step_by(-step.seconds));
            Add_Button(buttons, "+ " + name, prefix + "_" + name + "_Add", step_by(step.seconds));
        }
        return fold;
    }

    void Add_Refresh_Buttons() {
        Dev_Row& row = Body().Add_Line("Force a refresh");
        Add_Button(row, "All", "Time_ForceRefreshRate_All", [this] {
            Home_->Dev_Force_RefreshRate_All();
            Home_->Dev_Force_Refresh_Sections();
        });
        Add_Button(row, "Daily", "Time_ForceRefreshRate_Daily", [this] { Home_->Dev_Force_RefreshRate_Daily(); });
        Add_Button(row, "Weekly", "Time_ForceRefreshRate_Weekly", [this] { Home_->Dev_Force_RefreshRate_Weekly(); });
        Add_Button(row, "Goal", "Time_ForceRefreshRate_Goal", [this] { Home_->Dev_Force_RefreshRate_Goal(); });
        Add_Button(row, "Streak", "Time_ForceRefresh_Streak", [this] { Master_Streak_->Dev_ForceRefresh(); });
        Add_Button(row, "Sections", "Time_ForceRefresh_Sections", [this] { Home_->Dev_Force_Refresh_Sections(); });
    }

    [[nodiscard]] Dev_Status Get_Time_Current() const {
        return {Master_Timer_->Get_Now_withTime(true), Color_Of(_flt_Time_Offset == 0)};
    }

    [[nodiscard]] Dev_Status Get_Time_Pending() const {
        // Starts from the device's time without the offset, since Apply replaces the old offset.
        // With 3600 applied and 7200 pending, the preview is two hours ahead of the device, not
        // three.
        const std::string device_now = Master_Timer_->Dev_Get_Now_withTime_NoOffset();
        return {Master_Timer::Try_Manipulate_Add_Seconds(device_now, _flt_Time_Offset_Visual),
                Color_Of(_flt_Time_Offset_Visual == 0)};
    }

    engine::Ref<Master_Timer> Master_Timer_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Master_Home_Screen> Home_{this};
    engine::Ref<Master_Streak> Master_Streak_{this};

    // These functions read offsets declared further down. That works because they are only stored
    // here and run at a later refresh.
    Dev_Row& _tmp_Time_Current = Body().Add_Live_Line("Clock", [this] { return Get_Time_Current(); });
    Dev_Row& _tmp_Time_Offset = Body().Add_Live_Line("Clock: pending", [this] { return Get_Time_Pending(); });
    float _flt_Time_Offset = 0;
    float _flt_Time_Offset_Visual = 0;
    Stored_Date _date_install{"Installed", "Time_DateInstall", &Database_Profile::Get_Date_Installed,
                              &Database_Profile::Try_Set_Date_Installed};
    Stored_Date _date_last_known{"Last launch", "Time_Date_Last_Known_Date_Logged",
                                 &Database_Profile::Get_Last_Known_Date_Logged,
                                 &Database_Profile::Try_Set_Last_Known_Date_Logged};
};

} // namespace

void Add_Time_Group(engine::Holder& groups) {
    groups.Emplace<Time_Group>();
}

} // namespace settee
