// The names of all kinds of record, and the pointers by which records are shared.
#pragma once

#include <memory>
#include <vector>

namespace settee {

// Records have identity: stores, the profile and screens hold the same object.
template <class Record> using Shared = std::shared_ptr<Record>;
// A list that was read from a file holds no null.
template <class Record> using List = std::vector<Shared<Record>>;

struct Info_AB;
struct Info_AB_Group;
struct Info_AB_Participant;
struct Info_AB_Setup;
struct Info_Achievement;
struct Info_Achievement_Save;
struct Info_Activity;
struct Info_Activity_Feedback_Save;
struct Info_Activity_Save;
struct Info_Browse;
struct Info_Card;
struct Info_Card_Usable;
struct Info_Daily;
struct Info_DeviceException;
struct Info_GameRule;
struct Info_GameSprite;
struct Info_Goal;
struct Info_Gradient_Step_Description;
struct Info_Label;
struct Info_Language;
struct Info_Loc;
struct Info_LstStr;
struct Info_MoreInfo;
struct Info_MoreInfo_Options;
struct Info_MoreInfo_Save;
struct Info_Notification;
struct Info_Notification_Permission;
struct Info_Portfolio;
struct Info_Profile;
struct Info_Progression_P_Sort;
struct Info_Quiz_Card;
struct Info_Quiz_Card_Save;
struct Info_Quiz_Feedback;
struct Info_Quiz_Save;
struct Info_Refresh_Calendar;
struct Info_Refresh_Rate;
struct Info_Refresh_Rate_Save;
struct Info_Remote_Value;
struct Info_Score;
struct Info_Score_Card;
struct Info_Score_Card_Save;
struct Info_Score_Feedback;
struct Info_Score_Save;
struct Info_Section;
struct Info_Section_P_Sort;
struct Info_Section_Save;
struct Info_Section_View;
struct Info_Section_View_Save;
struct Info_Stat;
struct Info_StrToFlt;
struct Info_StrToInt;
struct Info_Threshold;

} // namespace settee
