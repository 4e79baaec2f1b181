/*
 * Derives every count afresh from the profile's saved progress and ratings, so there is no tally
 * to keep in step. Most counts pair a measure, which turns one activity's save into a number, with
 * a test that picks activities by id, and Sum walks the saves with both. The daily and goal counts
 * look up single activities instead, and need the activity master to be there.
 */
#include "stores/profile/profile_counts.h"

#include "engine/text.h"
#include "home/activity/master_activity.h"
#include "records/info_activity.h"
#include "records/info_profile.h"
#include "stores/database_activity.h"
#include "stores/profile/list_search.h"

namespace settee {
namespace {

// Uses only static members of Master_Activity, so the pack counts also work when Master_Activity_
// is null.
bool Is_Pack(int activity_id) {
    const auto dailies = Master_Activity::Get_List_Activity_ID_Daily();
    return activity_id != Master_Activity::int_ActivityID_Goal && std::ranges::count(dailies, activity_id) == 0;
}

float Introduced(const Info_Activity_Save& save) {
    return save.bln_Has_Introduction ? 1 : 0;
}

float Played(const Info_Activity_Save& save) {
    return save.bln_Has_Played ? 1 : 0;
}

float Finished(const Info_Activity_Save& save) {
    return save.lstint_Completed_Applicable_ID.empty() ? 0 : 1;
}

// Every completed id counts here, whereas Finished stops at 1: a save with three ids gives 3 here
// and 1 there.
float Completions(const Info_Activity_Save& save) {
    return static_cast<float>(save.lstint_Completed_Applicable_ID.size());
}

} // namespace

float Profile_Counts::Get_Activity_Pack_Introduction_Count() const {
    return Sum(Introduced, Is_Pack);
}

float Profile_Counts::Get_Activity_Pack_Play_Count() const {
    return Sum(Played, Is_Pack);
}

float Profile_Counts::Get_Activity_Pack_Finish_Count() const {
    return Sum(Finished, Is_Pack);
}

float Profile_Counts::Get_Activity_Pack_Finish_Count_NonUnique() const {
    return Sum(Completions, Is_Pack);
}

// The three counts by type do not apply Is_Pack; the type alone decides.
float Profile_Counts::Get_Activity_Pack_Introduction_Count_viaType(std::string_view type) const {
    return Sum_Of_Type(Introduced, type);
}

float Profile_Counts::Get_Activity_Pack_Play_Count_viaType(std::string_view type) const {
    return Sum_Of_Type(Played, type);
}

float Profile_Counts::Get_Activity_Pack_Finish_Count_viaType(std::string_view type) const {
    return Sum_Of_Type(Finished, type);
}

float Profile_Counts::Get_Activity_Daily_Play_Count() const {
    float count = 0;
    if (Master_Activity_) {
        for (const int activity_id : Master_Activity_->Get_List_Activity_ID_Daily()) {
            count += Get_Completions(activity_id);
        }
    }
    return count;
}

float Profile_Counts::Get_Activity_Goal_Finish_Count() const {
    return Master_Activity_ ? Get_Completions(Master_Activity_->int_ActivityID_Goal) : 0;
}

float Profile_Counts::Get_Rating_Score() const {
    float score = 0;
    for (const auto& rating : Profile().lstinfo_Activity_Feedback_Save) {
        if (rating) {
            // A sentiment of 4 adds 4 for a pack but 2 for a question of the day, which is told by
            // its nonzero daily id.
            score += rating->flt_Numeric_Sentiment * (rating->int_DailyID != 0 ? 0.5F : 1.0F);
        }
    }
    return score;
}

float Profile_Counts::Sum(Measure measure, const std::function<bool(int)>& counts) const {
    float sum = 0;
    for (const auto& save : Profile().lstinfo_Activity_Save) {
        // Null entries and saves with activity id 0 are skipped before the test sees the id.
        if (save && save->int_ActivityID != 0 && counts(save->int_ActivityID)) {
            sum += measure(*save);
        }
    }
    return sum;
}

float Profile_Counts::Sum_Of_Type(Measure measure, std::string_view type) const {
    return Sum(measure, [&](int activity_id) {
        const auto activity = Database_Activity_->Get_Info_ViaID(activity_id);
        // An activity the database does not know belongs to no type and adds nothing, though its
        // save remains in the profile.
        return activity && engine::Same_Name(activity->str_Mixpanel_Type_Name, type);
    });
}

float Profile_Counts::Get_Completions(int activity_id) const {
    using namespace list_search;
    // Reads only the first save with this id, while Sum would add up several. An activity without
    // a save counts as 0.
    const auto save = First(Profile().lstinfo_Activity_Save, With(&Info_Activity_Save::int_ActivityID, activity_id));
    return save ? Completions(*save) : 0;
}

} // namespace settee
