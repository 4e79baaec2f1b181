// The rules of a quiz, without a screen. Every statement counts towards a category, and the
// category with the largest total decides the result.
#pragma once

#include "engine/component.h"
#include "records/fwd.h"

namespace settee {

class Database_Profile;
class Database_Quiz_Feedback;

class Master_Quiz final : public engine::Component {
public:
    using Component::Component;

    static constexpr std::string_view str_Activity_Type_Quiz = "Quiz";
    // Every take counts as the first partner's.
    static constexpr int int_Portfolio_ID = 1;

    // 0 when no category wins, or the winner has no result text. The text may be a disabled one.
    [[nodiscard]] int Get_Quiz_Feedback_ID_ViaQuizSave(const Shared<Info_Quiz_Save>& take) const;
    // Nothing without answers, and empty when none of them has a category. A tie goes to the category seen first.
    [[nodiscard]] static std::optional<std::string> Get_Quiz_Category_Result(const Shared<Info_Quiz_Save>& take);
    // A negative value, or one without a card, counts for no category.
    [[nodiscard]] static Shared<Info_StrToFlt>
    Get_Info_Quiz_Card_Save_Category_Result(const Shared<Info_Quiz_Card>& card, float value);
    // The takes that were completed.
    [[nodiscard]] int Get_Quiz_Take_Count(const Info_Activity& quiz) const;

private:
    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Database_Quiz_Feedback> Database_Quiz_Feedback_{this};
};

} // namespace settee
