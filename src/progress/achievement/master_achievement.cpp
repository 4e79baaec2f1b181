#include "progress/achievement/master_achievement.h"

namespace settee {

void Master_Achievement::Enable_Initiate() {}

void Master_Achievement::Try_Trigger_Achievement(std::string_view) {}

void Master_Achievement::Try_Trigger_Achievement_WithAmount(std::string_view, float) {}

void Master_Achievement::Try_Raise_Achievement_To(std::string_view, float) {}

void Master_Achievement::Try_Trigger_Achievement_ViaSectionName(std::string_view) {}

float Master_Achievement::Get_Amount_Current_ViaTrigger(std::string_view) const {
    return {};
}

void Master_Achievement::Try_Clear_Achievement_Made_Progress() {}

List<Info_Achievement_Save> Master_Achievement::Get_List_Info_Achievement_Save_Active() const {
    return {};
}

Shared<Info_Achievement_Save> Master_Achievement::Get_Info_Achievement_Save_ViaID(int) const {
    return {};
}

int Master_Achievement::Get_Achievement_Earned_Count() const {
    return {};
}

} // namespace settee
