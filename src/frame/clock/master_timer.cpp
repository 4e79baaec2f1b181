/*
 * Reads date texts into times, does arithmetic on them and writes the results back as text. Where
 * Read_Date finds nothing, each method picks its own answer: the error date, 0 or false. Methods
 * that depend on the present start from Get_Now_Exact, directly or through Get_Now, so the
 * developer offset reaches them; Dev_Get_Now_withTime_NoOffset alone goes straight to the device
 * clock.
 */
#include "frame/clock/master_timer.h"

#include "engine/text.h"
#include "platform/platform.h"
#include "records/info_refresh_rate.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace settee {
namespace {

namespace chrono = std::chrono;

// A well-formed date, so Get_Is_Real_Date accepts its text and Get_Is_Now_Before_Date sees a far
// future. Use Get_Is_Error_Date to recognise it.
constexpr Date_Time error_date = chrono::local_days{chrono::year{2112} / chrono::December / 12};
// A name's position serves as its chrono::weekday number, so Sunday must stay first.
constexpr std::array<std::string_view, 7> weekday_names{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                        "Thursday", "Friday", "Saturday"};

// Floor rounds down for times before 1970 too, where truncation would give the following day.
chrono::local_days Day_Of(Date_Time time) {
    return chrono::floor<chrono::days>(time);
}

double Seconds_Between(Date_Time from, Date_Time to) {
    return chrono::duration<double>(to - from).count();
}

std::string Shifted_Text(std::string_view date, double seconds) {
    const auto time = Read_Date(date);
    return Write_Date(time ? Shift_Date(*time, seconds).value_or(error_date) : error_date);
}

// At exactly the given hour this answers tomorrow, so for hours 0 to 23 the wait is above zero and
// at most a day.
Date_Time Next_Full_Hour(Date_Time now, int hour) {
    const Date_Time today = Day_Of(now) + chrono::hours{hour};
    return today > now ? today : today + chrono::days{1};
}

} // namespace

Date_Time Master_Timer::Get_Now() const {
    return chrono::floor<chrono::seconds>(Get_Now_Exact());
}

Date_Time Master_Timer::Get_Now_Exact() const {
    const Date_Time device_time = Get_Platform().clock.Now();
    // An offset that would leave the years 1 to 9999 is ignored.
    return Shift_Date(device_time, _flt_Time_Offset).value_or(device_time);
}

std::string Master_Timer::Get_Now_withTime(bool with_time) const {
    return Write_Date(with_time ? Get_Now() : Day_Of(Get_Now()));
}

std::string Master_Timer::Dev_Get_Now_withTime_NoOffset() const {
    return Write_Date(Get_Platform().clock.Now());
}

Date_Time Master_Timer::Try_Convert_Date_To_DateTime(std::string_view date) {
    return Read_Date(date).value_or(error_date);
}

std::string Master_Timer::Get_Date_Error() {
    return Write_Date(error_date);
}

int Master_Timer::Try_Convert_Date_To_DayOfTheWeek(std::string_view date) {
    const auto time = Read_Date(date);
    // An unreadable date gives 0 and so cannot be told from a Sunday.
    return time ? static_cast<int>(chrono::weekday{Day_Of(*time)}.c_encoding()) : 0;
}

// Negative input counts as 0. With whole_days, 90000 seconds (about 1.04 days) become 2.
float Master_Timer::Try_Convert_Seconds_To_Days_RoundUp(float seconds, bool whole_days) {
    const float days = std::max(seconds, 0.0F) / flt_Day_Duration_In_Seconds;
    return whole_days ? std::ceil(days) : days;
}

bool Master_Timer::Get_Is_Same_Date_IgnoreTime(std::string_view first, std::string_view second) {
    // An empty first date matches only a blank second one. Otherwise unreadable texts become the
    // error date, so two of them count as the same day.
    if (first.empty()) {
        return engine::Trim(second).empty();
    }
    return Day_Of(Try_Convert_Date_To_DateTime(first)) == Day_Of(Try_Convert_Date_To_DateTime(second));
}

bool Master_Timer::Get_Is_Now_Before_Date(std::string_view date) const {
    const auto time = Read_Date(date);
    return time && Get_Is_Now_Before_Date_viaDateTime(*time);
}

bool Master_Timer::Get_Is_Now_Within_StartDate_EndDate(std::string_view start, std::string_view end) const {
    const auto start_time = Read_Date(start);
    return start_time && *start_time <= Get_Now() && Get_Is_Now_Before_Date(end);
}

// Negative when the second date is the earlier one.
float Master_Timer::Get_Duration_Between_FromDate_ToDate(std::string_view from, std::string_view to) {
    const auto from_time = Read_Date(from);
    const auto to_time = Read_Date(to);
    return from_time && to_time ? static_cast<float>(Seconds_Between(*from_time, *to_time)) : 0;
}

std::string Master_Timer::Try_Manipulate_Add_Seconds(std::string_view date, float seconds) {
    return Shifted_Text(date, seconds);
}

std::string Master_Timer::Try_Manipulate_Add_Days(std::string_view date, float days) {
    return Shifted_Text(date, static_cast<double>(days) * flt_Day_Duration_In_Seconds);
}

std::string Master_Timer::Try_Manipulate_NoTime(std::string_view date) {
    return Write_Date(Day_Of(Try_Convert_Date_To_DateTime(date)));
}

// Takes the time since the cycle began and cuts it back to the last boundary passed. With a period
// of 3600 and 9000 seconds elapsed, 1800 lie in the current period, so the result is the start
// plus 7200.
std::string Master_Timer::Get_Start_Date_viaRefreshRate(const std::shared_ptr<Info_Refresh_Rate>& rate) const {
    // Written as a negated comparison so that a NaN duration is refused as well.
    if (!rate || rate->int_ID == 0 || !(rate->flt_Duration > 0)) {
        return Get_Date_Error();
    }
    const auto start = Read_Date(rate->str_Date_Start);
    const double elapsed = start ? Seconds_Between(*start, Get_Now_Exact()) : 0;
    if (elapsed <= 0) {
        return Get_Date_Error();
    }
    const double period = rate->flt_Duration;
    const double into_period = std::fmod(elapsed, period);
    // On a boundary the remainder is 0 and a full period is taken off: 7200 elapsed gives the
    // start plus 3600.
    return Shifted_Text(rate->str_Date_Start, elapsed - (into_period > 0 ? into_period : period));
}

float Master_Timer::Get_Duration_ToClosest_Hour(int hour) const {
    const Date_Time now = Get_Now();
    return static_cast<float>(Seconds_Between(now, Next_Full_Hour(now, hour)));
}

float Master_Timer::Get_Duration_Between_Now_To_DayName(std::string_view day_name, int hour) const {
    const Date_Time now = Get_Now();
    Date_Time target = Next_Full_Hour(now, hour);
    if (const auto* name = std::ranges::find(weekday_names, day_name); name != weekday_names.end()) {
        const chrono::weekday wanted{static_cast<unsigned>(name - weekday_names.begin())};
        // Weekday subtraction wraps to 0 to 6 days, so the target never moves back. On a Wednesday
        // at 15:00, asking for Wednesday at 10 starts from Thursday 10:00 and adds 6 days.
        target += wanted - chrono::weekday{Day_Of(target)};
    }
    return static_cast<float>(Seconds_Between(now, target));
}

} // namespace settee
