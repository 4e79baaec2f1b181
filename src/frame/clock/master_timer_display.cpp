// The clock's display formats. Both the formats and the month names are texts, so that every
// language orders day, month and year its own way.
#include "frame/clock/master_timer.h"

#include "engine/text.h"
#include "frame/texts/master_loc.h"

#include <array>

namespace settee {
namespace {

constexpr std::array month_keys{"January"_loc,   "February"_loc, "March"_loc,    "April"_loc,
                                "May"_loc,       "June"_loc,     "July"_loc,     "August"_loc,
                                "September"_loc, "October"_loc,  "November"_loc, "December"_loc};

} // namespace

std::string Master_Timer::Try_Convert_Format_To_MonthDay(std::string_view date) const {
    return Format_For_Display(date, "Date_Format_MonthDay"_loc, true);
}

std::string Master_Timer::Try_Convert_Format_To_YearMonth(std::string_view date) const {
    return Format_For_Display(date, "Date_Format_MonthYear"_loc, false);
}

std::string Master_Timer::Format_For_Display(std::string_view date, std::string_view format_key, bool with_day) const {
    const auto time = Read_Date(date);
    if (!time) {
        return std::string(date);
    }
    const std::chrono::year_month_day parts{std::chrono::floor<std::chrono::days>(*time)};
    const unsigned day_number = static_cast<unsigned>(parts.day());
    // Some languages write the first of a month as an ordinal: "1er mars", "1º de março".
    const std::string day = !with_day         ? ""
                            : day_number == 1 ? Master_Loc_->Get_Value("Date_Day_First"_loc)
                                              : std::to_string(day_number);
    const std::string year = std::to_string(static_cast<int>(parts.year()));

    std::string month = Master_Loc_->Get_Value(month_keys.at(static_cast<unsigned>(parts.month()) - 1));
    // A month's text may itself be a key.
    if (Master_Loc_->Get_Exists_Value(month)) {
        month = Master_Loc_->Get_Value(month);
    }
    return engine::Try_Format(Master_Loc_->Get_Value(format_key), {day, month, year}).value_or(std::string(date));
}

} // namespace settee
