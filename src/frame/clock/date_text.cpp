/*
 * Reads, writes and shifts local times written like "2024-03-09 14:05:00", for the years 1 to
 * 9999. Reading runs straight through the text with a Scanner, which remembers any failure in one
 * flag. The numbers it gives mean nothing until Is_Read_Whole has been asked at the end.
 */
#include "frame/clock/date_text.h"

#include "engine/text.h"

#include <array>
#include <cstdio>

namespace settee {
namespace {

using namespace std::chrono;

constexpr Date_Time first_date = local_days{year{1} / January / 1};
// The first moment past the range, as the written year has four digits.
constexpr Date_Time end_of_dates = local_days{year{10000} / January / 1};

// Takes pieces off the front of a text. A piece that is required and absent spoils the whole reading.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool Accept(char sign) {
        const bool found = _rest.starts_with(sign);
        _rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    int Digits(int fewest, int most) {
        // Stays 0 when no digit is found. Digits beyond the most allowed are left in the text,
        // where the next piece or the final check fails on them.
        int value = 0;
        int count = 0;
        for (; count < most && !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; ++count) {
            value = value * 10 + (_rest.front() - '0');
            _rest.remove_prefix(1);
        }
        Require(count >= fewest);
        return value;
    }

    int Two_Digits_After(char sign) {
        Require(Accept(sign));
        return Digits(2, 2);
    }

    void Require(bool condition) { _good = _good && condition; }
    [[nodiscard]] bool Next_Is(char sign) const { return _rest.starts_with(sign); }
    [[nodiscard]] bool Is_Read_Whole() const { return _good && _rest.empty(); }

private:
    std::string_view _rest;
    bool _good = true;
};

seconds Scan_Time(Scanner& scanner) {
    int hour = scanner.Digits(1, 2);
    const int minute = scanner.Two_Digits_After(':');
    // Seconds may be left out, but a second colon must be followed by two digits.
    const int second = scanner.Next_Is(':') ? scanner.Two_Digits_After(':') : 0;
    if (scanner.Accept(' ')) {
        const bool afternoon = scanner.Accept('P') || scanner.Accept('p');
        scanner.Require(afternoon || scanner.Accept('A') || scanner.Accept('a'));
        scanner.Require(scanner.Accept('M') || scanner.Accept('m'));
        // Tested before the conversion, which would turn 0 or 13 into a valid hour.
        scanner.Require(hour >= 1 && hour <= 12);
        // 12 counts as 0 here: 12 AM gives 0, 12 PM gives 12 and 3 PM gives 15.
        hour = hour % 12 + (afternoon ? 12 : 0);
    }
    scanner.Require(hour < 24 && minute < 60 && second < 60);
    return hours{hour} + minutes{minute} + seconds{second};
}

} // namespace

std::optional<Date_Time> Read_Date(std::string_view text) {
    Scanner scanner(engine::Trim(text));
    const int year_number = scanner.Digits(4, 4);
    const int month_number = scanner.Two_Digits_After('-');
    const int day_number = scanner.Two_Digits_After('-');
    // A date alone means midnight.
    const seconds time = scanner.Accept(' ') ? Scan_Time(scanner) : seconds{};

    const year_month_day date = year{year_number} / month_number / day_number;
    // The scanner checks only the form; ok() refuses days that the calendar lacks, such as
    // 2023-02-29. Year 0 is valid to the calendar but lies before first_date.
    if (!scanner.Is_Read_Whole() || year_number == 0 || !date.ok()) {
        return std::nullopt;
    }
    return local_days{date} + time;
}

std::string Write_Date(Date_Time time) {
    // Rounds down, not towards zero, so times before 1970 work too: one second before 1970 falls
    // on 1969-12-31 and leaves 23:59:59.
    const local_days midnight = floor<days>(time);
    const year_month_day date{midnight};
    const hh_mm_ss clock{floor<seconds>(time - midnight)};

    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text.data();
}

std::optional<Date_Time> Shift_Date(Date_Time time, double by_seconds) {
    const duration<double> shift{by_seconds};
    // Tested before the conversion, which would overflow, and in a way that NaN fails too.
    if (!(abs(shift) < end_of_dates - first_date)) {
        // No two times in the range lie this far apart, so no such shift could succeed.
        return std::nullopt;
    }
    // The shift is kept to the nearest millisecond: 0.25 seconds adds 250.
    const Date_Time shifted = time + round<milliseconds>(shift);
    // A shift of allowed size can still leave the range from where it starts, so the result is
    // tested too.
    return shifted >= first_date && shifted < end_of_dates ? std::optional(shifted) : std::nullopt;
}

} // namespace settee
