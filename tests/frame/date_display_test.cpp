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
    EXPECT_EQ(timer.Try_Convert_Format_To_MonthDay("soon"), "soon");

    phone.Get<Master_Loc>().Try_Set_Language("German");
    EXPECT_EQ(timer.Try_Convert_Format_To_MonthDay(date), "5. März");

    // Polish names a month in a date, and after "od", in the genitive.
    phone.Get<Master_Loc>().Try_Set_Language("Polish");
    EXPECT_EQ(timer.Try_Convert_Format_To_MonthDay(date), "5 marca");
    EXPECT_EQ(timer.Try_Convert_Format_To_YearMonth("2025-03-01"), "marca\u00a02025");
}

TEST(Date_Display, CopesWithOddTexts) {
    fake::Phone phone;
    phone.files.contents["File_Loc_English.txt"] = R"({"databaseInfoLoc":[
        {"int_ID":1,"str_Key":"Date_Format_MonthDay","str_Description":"{0} {3}"},
        {"int_ID":2,"str_Key":"Date_Format_MonthYear","str_Description":"[{0}] {1}"},
        {"int_ID":3,"str_Key":"March","str_Description":"Month_3"},
        {"int_ID":4,"str_Key":"Month_3","str_Description":"Spring"}]})";
    phone.Start();
    const auto& timer = phone.Get<Master_Timer>();
    EXPECT_EQ(timer.Try_Convert_Format_To_MonthDay(date), date);
    EXPECT_EQ(timer.Try_Convert_Format_To_YearMonth(date), "[] Spring");
    EXPECT_EQ(timer.Try_Convert_Format_To_YearMonth("2024-04-01"), "[] April");
}

} // namespace
