// The app's clock: what time it is, and all arithmetic on date texts (see date_text.h).
// No operation fails; an unreadable date gives the error date, 0 or false.
#pragma once

#include "engine/component.h"
#include "frame/clock/date_text.h"

namespace settee {

class Master_Loc;
struct Info_Refresh_Rate;

class Master_Timer final : public engine::Component {
public:
    using Component::Component;

    static constexpr float flt_Day_Duration_In_Seconds = 86400;

    // The device's time plus the developer offset, in whole seconds like every stored date.
    [[nodiscard]] Date_Time Get_Now() const;
    // The same with its fraction of a second. Refresh periods begin and end by this reading.
    [[nodiscard]] Date_Time Get_Now_Exact() const;
    [[nodiscard]] std::string Get_Now_withTime(bool with_time) const;
    [[nodiscard]] std::string Dev_Get_Now_withTime_NoOffset() const;
    void Dev_Set_Time_Offset(float seconds) { _flt_Time_Offset = seconds; }

    [[nodiscard]] static std::string Try_Convert_DateTime_To_Date(Date_Time time) { return Write_Date(time); }
    [[nodiscard]] static Date_Time Try_Convert_Date_To_DateTime(std::string_view date);
    [[nodiscard]] static bool Get_Is_Real_Date(std::string_view date) { return Read_Date(date).has_value(); }
    [[nodiscard]] static bool Check_Is_Real_Date(std::string_view date) { return Get_Is_Real_Date(date); }
    [[nodiscard]] static std::string Get_Date_Error();
    [[nodiscard]] static bool Get_Is_Error_Date(std::string_view date) { return date == Get_Date_Error(); }
    // 0 is Sunday.
    [[nodiscard]] static int Try_Convert_Date_To_DayOfTheWeek(std::string_view date);
    [[nodiscard]] static float Try_Convert_Seconds_To_Days_RoundUp(float seconds, bool whole_days);

    [[nodiscard]] static bool Get_Is_Same_Date_IgnoreTime(std::string_view first, std::string_view second);
    // The very second of the date still counts as before it, and both ends count as within.
    [[nodiscard]] bool Get_Is_Now_Before_Date(std::string_view date) const;
    [[nodiscard]] bool Get_Is_Now_Before_Date_viaDateTime(Date_Time time) const { return Get_Now() <= time; }
    [[nodiscard]] bool Get_Is_Now_Within_StartDate_EndDate(std::string_view start, std::string_view end) const;

    [[nodiscard]] static float Get_Duration_Between_FromDate_ToDate(std::string_view from, std::string_view to);
    [[nodiscard]] static std::string Try_Manipulate_Add_Seconds(std::string_view date, float seconds);
    [[nodiscard]] static std::string Try_Manipulate_Add_Days(std::string_view date, float days);
    [[nodiscard]] static std::string Try_Manipulate_NoTime(std::string_view date);

    // The start of the cycle's period that holds now; the instant of a boundary belongs to the period that ends.
    // The error date without a usable record, and until the cycle has begun.
    [[nodiscard]] std::string Get_Start_Date_viaRefreshRate(const std::shared_ptr<Info_Refresh_Rate>& rate) const;
    // Seconds until the clock next shows that full hour.
    [[nodiscard]] float Get_Duration_ToClosest_Hour(int hour) const;
    // The same on the next such weekday, "Sunday" to "Saturday"; any other name stands for any day.
    [[nodiscard]] float Get_Duration_Between_Now_To_DayName(std::string_view day_name, int hour) const;

    // For display, in the user's language. An unreadable date is answered as it stands.
    [[nodiscard]] std::string Try_Convert_Format_To_MonthDay(std::string_view date) const;
    [[nodiscard]] std::string Try_Convert_Format_To_YearMonth(std::string_view date) const;

private:
    [[nodiscard]] std::string Format_For_Display(std::string_view date, std::string_view format_key,
                                                 bool with_day) const;

    engine::Ref<Master_Loc> Master_Loc_{this};
    float _flt_Time_Offset = 0;
};

} // namespace settee
