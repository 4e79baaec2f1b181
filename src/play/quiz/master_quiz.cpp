/*
 * Totals the answers of a take by category and turns the winning category into the ID of a result
 * text. Master_Quiz_Play builds its answers with the category helper here and asks for the
 * feedback ID when the take ends. The take count comes from the completions in the activity's
 * save.
 */
#include "play/quiz/master_quiz.h"

#include "engine/text.h"
#include "records/info_activity.h"
#include "records/info_quiz_card.h"
#include "stores/database_quiz_feedback.h"
#include "stores/profile/database_profile.h"

namespace settee {
namespace {

float Sum_Of(const Info_Quiz_Save& take, std::string_view category) {
    float sum = 0;
    for (const auto& answer : take.lstinfo_Quiz_Card_Save) {
        if (engine::Same_Name(answer->info_Category_Result->str_Value_In, category)) {
            sum += answer->info_Category_Result->flt_Value_Out;
        }
    }
    return sum;
}

} // namespace

int Master_Quiz::Get_Quiz_Feedback_ID_ViaQuizSave(const Shared<Info_Quiz_Save>& take) const {
    const auto category = Get_Quiz_Category_Result(take);
    if (!category) {
        return 0;
    }
    const auto feedback =
        Database_Quiz_Feedback_->Get_Info_ViaActivityIDAndCategory(take->int_Activity_ID_Quiz, *category);
    return feedback ? feedback->int_ID : 0;
}

std::optional<std::string> Master_Quiz::Get_Quiz_Category_Result(const Shared<Info_Quiz_Save>& take) {
    if (!take || take->lstinfo_Quiz_Card_Save.empty()) {
        return std::nullopt;
    }
    std::string winner;
    float largest = 0;
    for (const auto& answer : take->lstinfo_Quiz_Card_Save) {
        const std::string& category = answer->info_Category_Result->str_Value_In;
        if (answer->int_Quiz_Card_ID == 0 || category.empty()) {
            continue;
        }
        // The empty check lets the first category lead even with a total of 0, and the strict
        // comparison keeps it ahead on a tie. With A 2, B 3, A 1, the full sum of A is 3 at once;
        // B also reaches 3, so A stays the winner.
        if (const float sum = Sum_Of(*take, category); winner.empty() || sum > largest) {
            winner = category;
            largest = sum;
        }
    }
    return winner;
}

Shared<Info_StrToFlt> Master_Quiz::Get_Info_Quiz_Card_Save_Category_Result(const Shared<Info_Quiz_Card>& card,
                                                                           float value) {
    // Zero is a real answer: it keeps its category and merely adds nothing to the total.
    if (!Is_Present(card) || value < 0) {
        return Make<Info_StrToFlt>();
    }
    return Make<Info_StrToFlt>({.str_Value_In = card->str_Category, .flt_Value_Out = value});
}

int Master_Quiz::Get_Quiz_Take_Count(const Info_Activity& quiz) const {
    const auto save = Database_Profile_->Get_Activity_Save_ViaID(quiz.int_ID);
    // Repeated completions are all counted, and a quiz without a save has 0.
    return save ? static_cast<int>(save->lstint_Completed_Applicable_ID.size()) : 0;
}

} // namespace settee
