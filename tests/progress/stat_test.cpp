/*
 * Checks how measurement names turn into displayed amounts, using a profile whose contents are
 * known. The same Master_Stat is asked again after more scores are saved, so its answers have to
 * follow the profile.
 */
#include "play/score/master_score.h"
#include "progress/progress_fixture.h"
#include "progress/stat/master_stat.h"

namespace {

using namespace settee;
using Stat = Progress_Fixture;

TEST_F(Stat, EachMeasurementReadsItsOwnPartOfTheProfile) {
    Launch({.lstinfo_Date_Logged = {Make<Info_LstStr>({{"2025-01-01", "2025-01-02"}})},
            .lstinfo_Activity_Save = {Make<Info_Activity_Save>({.int_ActivityID = pack,
                                                                .lstint_Completed_Applicable_ID = {pack, pack, pack},
                                                                .lstflt_Completed_Duration = {1000, 2000}}),
                                      Make<Info_Activity_Save>({.int_ActivityID = 500,
                                                                .lstint_Completed_Applicable_ID = {1},
                                                                .lstflt_Completed_Duration = {600}})}});
    const auto& stat = phone.Get<Master_Stat>();
    // Names match despite a leading space or lower case. The duration adds 1000, 2000 and 600
    // seconds over both activities, which is 3600 seconds or 1 hour.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Daily_Finish", "1"},   {" pack_finish", "3"},
        {"Streak_Longest", "2"}, {"Daily_Pack_Score_Duration", "1"},
        {"Goal_Finish", "0"},    {"", "0"}};
    for (const auto& [measurement, text] : cases) {
        EXPECT_EQ(stat.Get_Amount_AsStr(measurement), text) << measurement;
    }

    const int in_use = phone.Get<Master_Score>().Get_Score_ID_Applicable();
    auto& profile = phone.Get<Database_Profile>();
    profile.Try_Save_Score(Make<Info_Score_Save>({.int_Score_ID = in_use, .flt_Completed_Duration = 60}));
    profile.Try_Save_Score(Make<Info_Score_Save>({.int_Score_ID = in_use + 50, .flt_Completed_Duration = 9000}));
    // Only the score in use counts: 3660 seconds are 1.017 hours, rounded up to 1.1. The other
    // score's 9000 seconds would have given more than 3.5.
    EXPECT_EQ(stat.Get_Amount_AsStr("Daily_Pack_Score_Duration"), "1.1");
}

} // namespace
