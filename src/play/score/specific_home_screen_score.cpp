#include "play/score/specific_home_screen_score.h"

namespace settee {

void Specific_Home_Screen_Score::Open_Canvas() {}

void Specific_Home_Screen_Score::Update_Visual() {}

bool Specific_Home_Screen_Score::Get_Is_Score_Available() {
    return true;
}

int Specific_Home_Screen_Score::Get_Achievement_Visible_Counter() const {
    return 0;
}

} // namespace settee
