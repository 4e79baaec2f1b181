// The part of Master_Score that turns answers into results and feedback.
#include "analytics/master_mixpanel.h"
#include "engine/random.h"
#include "engine/text.h"
#include "play/score/feedback_category.h"
#include "play/score/master_score.h"
#include "records/info_score_save.h"
#include "stores/database_score.h"
#include "stores/database_score_feedback.h"

#include <cmath>

namespace settee {
namespace {

// The mean of the values that are not skips.
std::optional<float> Mean_Of_Answered(const std::vector<float>& values) {
    float sum = 0;
    float count = 0;
    for (const float value : values) {
        // Zero is a real answer and skips are negative, so 0, 0.5 and a skip give 0.25. A skip is
        // left out of the count as well, and so does not pull the mean down.
        if (value >= 0) {
            sum += value;
            ++count;
        }
    }
    return count > 0 ? std::optional(sum / count) : std::nullopt;
}

std::optional<float> Only_If(bool qualifies, float value) {
    // An empty optional tells Pick_Strongest that the card is no candidate, which leaves every
    // number free to serve as a strength, negative ones too.
    return qualifies ? std::optional(value) : std::nullopt;
}

} // namespace

float Master_Score::Get_Result_Score_Card(const Shared<Info_Score_Card_Save>& card) {
    // No usable answer gives the plain skip value; an answer in which everyone skipped gets the
    // double skip value below.
    if (!card || card->int_Score_Card_ID == 0 || card->lstflt_Player_Result.empty()) {
        return flt_Skip_Value;
    }
    const auto mean = Mean_Of_Answered(card->lstflt_Player_Result);
    // Positions from 0 to 1 become whole points, rounded up: 0.25 and 0.5 have the mean 0.375,
    // which gives 38.
    return mean ? std::ceil(*mean * 100.0f) : flt_Double_Skip_Result;
}

float Master_Score::Get_Difference_Score_Card(const Shared<Info_Score_Card_Save>& card) {
    if (!card || card->int_Score_Card_ID == 0 || card->lstflt_Player_Result.size() < 2) {
        return flt_Skip_Value;
    }
    const float first = card->lstflt_Player_Result[0];
    const float second = card->lstflt_Player_Result[1];
    // One skip is enough to leave nothing to compare. Otherwise 0.75 and 0.25 differ by 50,
    // whichever comes first.
    return first < 0 || second < 0 ? flt_Skip_Value : std::ceil(std::abs(first - second) * 100.0f);
}

float Master_Score::Get_Result_Score(const Shared<Info_Score_Save>& save) {
    if (!save || save->int_Score_ID == 0) {
        return flt_Skip_Value;
    }
    std::vector<float> results;
    for (const auto& card : save->lstinfo_Score_Card_Save) {
        if (card->int_Score_Card_ID != 0) {
            // Takes the result stored with the card and does not work it out again, so it has to
            // be set by now. Card results of 50, 75 and 38 have a mean of 54.33 and give 55.
            results.push_back(card->flt_Result);
        }
    }
    return std::ceil(Mean_Of_Answered(results).value_or(flt_Double_Skip_Result));
}

std::vector<int> Master_Score::Get_List_Score_Feedback_ID(const Shared<Info_Score_Save>& save) const {
    std::vector<int> ids;
    if (!save || save->int_Score_ID == 0) {
        return ids;
    }
    // Ids are appended category by category, strongest first, and
    // Get_List_Score_Feedback_ViaCategory keeps that order. A picked card without feedback in the
    // category is passed over and no other card takes its place, so a category can end up with
    // fewer ids than picks.
    const auto choose = [&](std::string_view category, const Strength& strength) {
        for (const auto& card : Pick_Strongest(*save, strength)) {
            if (const auto feedback =
                    Database_Score_Feedback_->Get_Info_ViaScoreCardIDandArea(card->int_Score_Card_ID, category)) {
                ids.push_back(feedback->int_ID);
            }
        }
    };
    choose(str_Feedback_Category_Positive, [this](const Info_Score_Card_Save& card) {
        return Only_If(card.flt_Result >= flt_Threshold_Score_Feedback_Positive_Min, card.flt_Result);
    });
    choose(str_Feedback_Category_Negative, [this](const Info_Score_Card_Save& card) {
        // Negated so that the lowest result ranks first: 10 and 30 become -10 and -30, and -10 is
        // the greater.
        return Only_If(card.flt_Result <= flt_Threshold_Score_Feedback_Negative_Max, -card.flt_Result);
    });
    choose(str_Feedback_Category_Difference, [this](const Info_Score_Card_Save& card) {
        const float difference = card.flt_Difference;
        // The first test keeps out the negative skip value, whatever the threshold is.
        return Only_If(difference >= 0 && difference >= flt_Threshold_Score_Feedback_Difference_Min, difference);
    });
    return ids;
}

List<Info_Score_Card_Save> Master_Score::Pick_Strongest(const Info_Score_Save& save, const Strength& strength) const {
    // A copy of the list, since picking removes entries and the save must keep its answers.
    auto candidates = save.lstinfo_Score_Card_Save;
    // Must come before the sort, because strength_of dereferences the optional unchecked.
    std::erase_if(candidates, [&](const auto& card) { return card->int_Score_Card_ID == 0 || !strength(*card); });
    const auto strength_of = [&](const auto& card) { return *strength(*card); };
    std::ranges::stable_sort(candidates, std::greater(), strength_of);

    List<Info_Score_Card_Save> picks;
    while (!candidates.empty() && static_cast<float>(picks.size()) < flt_Threshold_Score_Feedback_Count) {
        // The list is sorted, so the candidates that tie with the first stand together at the
        // front, and the count is at least 1. One of them is drawn at random and removed, so no
        // entry is picked twice. With strengths 90, 90 and 80 and room for one, either 90 may win
        // but never the 80.
        const auto tied = std::ranges::count(candidates, strength_of(candidates.front()), strength_of);
        const auto pick = candidates.begin() + Get_Random().Below(static_cast<int>(tied));
        picks.push_back(*pick);
        candidates.erase(pick);
    }
    return picks;
}

List<Info_Score_Feedback> Master_Score::Get_List_Score_Feedback_ViaCategory(const Info_Score_Save& save,
                                                                            std::string_view category) const {
    List<Info_Score_Feedback> chosen;
    for (const int id : save.lstint_Score_Feedback_ID) {
        auto feedback = Database_Score_Feedback_->Get_Info_ViaID(id);
        // Ids whose feedback is not present are passed over, so the list can be shorter than what
        // was stored.
        if (Is_Present(feedback) && engine::Same_Name(feedback->str_Category, category)) {
            chosen.push_back(std::move(feedback));
        }
    }
    return chosen;
}

void Master_Score::Try_Record_Score_Feedback_Final(const Shared<Info_Score_Save>& save) const {
    const auto score = save ? Database_Score_->Get_Info_ViaID(save->int_Score_ID) : nullptr;
    if (!Is_Present(score)) {
        return;
    }
    const analytics::Score check_in{score->str_Mixpanel_Name, Get_Score_Order_ViaScoreSave(save)};
    for (const std::string_view category : feedback_categories) {
        const auto chosen = Get_List_Score_Feedback_ViaCategory(*save, category);
        // Reports every place up to the threshold, filled or not. With a threshold of 2 and one
        // feedback, place 0 carries its id and place 1 carries 0 and "NA".
        for (std::size_t place = 0; static_cast<float>(place + 1) <= flt_Threshold_Score_Feedback_Count; ++place) {
            const bool is_filled = place < chosen.size();
            Master_Mixpanel_->Record_Event_Score_Feedback_Final_Result(
                check_in, {.Score_Feedback_ID = is_filled ? chosen[place]->int_ID : 0,
                           .Score_Feedback_Area = std::string(category),
                           .Score_Feedback_Index = static_cast<int>(place),
                           .Score_Feedback_Category = is_filled ? chosen[place]->str_Mixpanel_Category : "NA"});
        }
    }
}

} // namespace settee
