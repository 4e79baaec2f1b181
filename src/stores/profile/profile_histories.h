// The quizzes and check-ins that were played, oldest first, and the check-ins under way.
// A null record and an id of 0 are neither saved nor found. The lists answered are new; their records are live.
#pragma once

#include "stores/profile/profile_access.h"

namespace settee {

class Profile_Histories : public virtual Profile_Access {
public:
    void Try_Save_Quiz(Shared<Info_Quiz_Save> result);
    // The newest result of that quiz.
    [[nodiscard]] Shared<Info_Quiz_Save> Get_Save_Quiz_ViaActivityIDQuiz(int activity_id) const;

    void Try_Save_Score(Shared<Info_Score_Save> check_in);
    [[nodiscard]] List<Info_Score_Save> Get_List_Score_Save_ViaScoreID(int score_id) const;
    [[nodiscard]] float Get_Score_Finish_Count() const;
    // Removes that very record, or nothing.
    void Try_Remove_Score_Save(Shared<Info_Score_Save> check_in);

    // Leaves it as the only unfinished check-in of its score.
    void Try_Save_Score_Unfinished(Shared<Info_Score_Save> check_in);
    [[nodiscard]] List<Info_Score_Save> Get_List_Score_Save_Unfinished_ViaScoreID(int score_id) const;
    [[nodiscard]] bool Get_Exists_Score_Save_Unfinished_ViaScoreID(int score_id) const {
        return !Get_List_Score_Save_Unfinished_ViaScoreID(score_id).empty();
    }
    // Removes the newest unfinished check-in of the same score.
    void Try_Remove_Score_Save_Unfinished(Shared<Info_Score_Save> check_in);
};

} // namespace settee
