/*
 * Checks how a date is written in words, as a day with its month or as a month with its year, in
 * the language in force. The tests switch the language through Master_Loc and keep one reference
 * to Master_Timer, so the timer has to look its texts up at the time of the call. The layouts and
 * the month names are texts themselves, which is why the last test can bend them by replacing the
 * English file before the start.
 */
#include "frame/clock/master_timer.h"
#include "frame/texts/master_loc.h"
#include "support/fake_phone.h"

#include <gmock/gmock.h>

namespace {

using namespace settee;

const std::string date = "2024-03-05 18:00:00";

TEST(Date_Display, FollowsTheLanguage) {
    fake::Phone phone;
    phone.Start();
    const auto& timer = phone.Get<Master_Timer>();
    EXPECT_EQ(timer.Try_Convert_Format_To_MonthDay(date), "5 March");
    // The month and year stand in a sentence, and keep together on one line.
    EXPECT_EQ(timer.Try_Convert_Format_To_YearMonth("2024-12-31"), "December\u00a02024");
    // A text that is no date comes back unchanged, so the caller still has something to show.
    EXPECT_EQ(timer.Try_Convert_Format_To_MonthDay("soon"), "soon");

    phone.Get<Master_Loc>().Try_Set_Language("German");
    EXPECT_EQ(timer.Try_Convert_Format_To_MonthDay(date), "5. März");

    // Polish names a month in a date, and after "od", in the genitive.
    phone.Get<Master_Loc>().Try_Set_Language("Polish");
    EXPECT_EQ(timer.Try_Convert_Format_To_MonthDay(date), "5 marca");
    EXPECT_EQ(timer.Try_Convert_Format_To_YearMonth("2025-03-01"), "marca\u00a02025");
}

// French, Italian and Brazilian Portuguese write the first of a month as an ordinal, and only the first.
TEST(Date_Display, WritesTheFirstOfAMonthAsEachLanguageDoes) {
    struct Case {
        const char* language;
        const char* first;
        const char* second;
        // The eleventh also holds a 1, so a rule that looked at a digit instead of the whole day
        // would write "11er mars".
        const char* eleventh;
    };
    const Case cases[] = {
        {"English", "1 March", "2 March", "11 March"},
        {"French", "1er mars", "2 mars", "11 mars"},
        {"Portuguese", "1º de março", "2 de março", "11 de março"},
        {"Italian", "1º marzo", "2 marzo", "11 marzo"},
        {"Spanish", "1 de marzo", "2 de marzo", "11 de marzo"},
        {"German", "1. März", "2. März", "11. März"},
    };
    fake::Phone phone;
    phone.Start();
    const auto& timer = phone.Get<Master_Timer>();
    for (const auto& [language, first, second, eleventh] : cases) {
        SCOPED_TRACE(language);
        phone.Get<Master_Loc>().Try_Set_Language(language);
        EXPECT_EQ(timer.Try_Convert_Format_To_MonthDay("2025-03-01 09:00:00"), first);
        EXPECT_EQ(timer.Try_Convert_Format_To_MonthDay("2025-03-02"), second);
        EXPECT_EQ(timer.Try_Convert_Format_To_MonthDay("2025-03-11"), eleventh);
    }
    // A month and year has no day to write.
    phone.Get<Master_Loc>().Try_Set_Language("French");
    EXPECT_EQ(timer.Try_Convert_Format_To_YearMonth("2025-03-01"), "mars\u00a02025");
}

TEST(Date_Display, CopesWithOddTexts) {
    fake::Phone phone;
    // March is reached in two steps here: its name gives Month_3, and that key gives Spring. April
    // has no entry, so its plain name is shown.
    phone.files.contents["File_Loc_English.txt"] = R"({"databaseInfoLoc":[
        {"int_ID":1,"str_Key":"Date_Format_MonthDay","str_Description":"{0} {3}"},
        {"int_ID":2,"str_Key":"Date_Format_MonthYear","str_Description":"[{0}] {1}"},
        {"int_ID":3,"str_Key":"March","str_Description":"Month_3"},
        {"int_ID":4,"str_Key":"Month_3","str_Description":"Spring"}]})";
    phone.Start();
    const auto& timer = phone.Get<Master_Timer>();
    // The layout asks for {3}, which has no value, so the date comes back whole, time included.
    EXPECT_EQ(timer.Try_Convert_Format_To_MonthDay(date), date);
    // {0} has nothing to show in a month and year and leaves the brackets empty.
    EXPECT_EQ(timer.Try_Convert_Format_To_YearMonth(date), "[] Spring");
    EXPECT_EQ(timer.Try_Convert_Format_To_YearMonth("2024-04-01"), "[] April");
}

} // namespace
