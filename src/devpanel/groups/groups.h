// The groups of the developer panel. Each class that nothing else calls stays inside its source file.
#pragma once

namespace engine {
class Holder;
}

namespace settee {

void Add_Game_Group(engine::Holder& groups);
void Add_Time_Group(engine::Holder& groups);
void Add_Screens_Group(engine::Holder& groups);
void Add_AB_Group(engine::Holder& groups);
void Add_RateUs_Group(engine::Holder& groups);
void Add_Score_Group(engine::Holder& groups);
void Add_MoreInfo_Group(engine::Holder& groups);
void Add_Personalization_Group(engine::Holder& groups);
void Add_Notification_Group(engine::Holder& groups);
// The server's and the client's.
void Add_Settings_Groups(engine::Holder& groups);
// Start-up, outside services and the device.
void Add_Environment_Groups(engine::Holder& groups);
void Add_Language_Group(engine::Holder& groups);
void Add_Streak_Group(engine::Holder& groups);
void Add_Achievement_Group(engine::Holder& groups);
void Add_Goal_Group(engine::Holder& groups);
void Add_SectionView_Group(engine::Holder& groups);
void Add_Screenshot_Group(engine::Holder& groups);
void Add_Logger_Group(engine::Holder& groups);
void Add_Data_Group(engine::Holder& groups);

} // namespace settee
