/*
 * Finds the result text for a quiz and a category, comparing the category trimmed and lower-cased.
 */
#include "stores/database_quiz_feedback.h"

#include "engine/text.h"

namespace settee {

Shared<Info_Quiz_Feedback> Database_Quiz_Feedback::Get_Info_ViaActivityIDAndCategory(int activity_id,
                                                                                     std::string_view category) const {
    // An unset quiz id or category finds nothing, even if a record leaves the same field unset.
    if (activity_id == 0 || category.empty()) {
        return nullptr;
    }
    return Find([&](const Info_Quiz_Feedback& info) {
        return Is_Present(&info) && info.int_Activity_ID_Quiz == activity_id &&
               engine::Same_Name(info.str_Category, category);
    });
}

} // namespace settee
