/*
 * Finds the feedback text for a score card and a category, comparing the category trimmed and
 * lower-cased.
 */
#include "stores/database_score_feedback.h"

#include "engine/text.h"

namespace settee {

Shared<Info_Score_Feedback> Database_Score_Feedback::Get_Info_ViaScoreCardIDandArea(int card_id,
                                                                                    std::string_view category) const {
    // Without this, an unset id or category could match a record that leaves the same field unset.
    if (card_id == 0 || category.empty()) {
        return nullptr;
    }
    return Find([&](const Info_Score_Feedback& info) {
        return Is_Present(&info) && info.int_Score_Card_ID == card_id && engine::Same_Name(info.str_Category, category);
    });
}

} // namespace settee
