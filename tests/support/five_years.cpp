/*
 * Builds a profile's history by writing records directly instead of playing through the screens.
 * Profile_After starts a phone on the first day, collects the shipped content, then has Add_Use
 * walk the days in order and append to the first profile record. The added choices, answers and
 * durations are computed from the day number, with no randomness. Read_Content must succeed first,
 * since later steps take remainders by the sizes of its lists.
 */
#include "support/five_years.h"

#include "frame/clock/master_timer.h"
#include "stores/database_activity.h"
#include "stores/database_daily.h"
#include "stores/database_quiz_card.h"
#include "stores/database_quiz_feedback.h"
#include "stores/database_score_card.h"
#include "stores/database_score_feedback.h"
#include "stores/profile/database_profile.h"
#include "support/fake_phone.h"

#include <algorithm>

namespace fake {
namespace {

using namespace settee;

constexpr std::string_view evening = " 20:15:00";
constexpr int daily_activity_id = 500;
constexpr int days_in_a_week = 7;
// A multiple of the week, so each quiz falls on a day that also has a check-in.
constexpr int days_between_quizzes = 28;

// The shipped content that the couple plays, in the order they come to it.
struct Content {
    std::vector<int> packs;
    std::vector<int> quizzes;
    std::vector<int> dailies;
    int score_id = 0;
    List<Info_Score_Card> score_cards;
    List<Info_Score_Feedback> score_feedback;
    List<Info_Quiz_Card> quiz_cards;
    List<Info_Quiz_Feedback> quiz_feedback;
};

Content Read_Content(const Phone& phone) {
    Content content;
    for (const auto& activity : phone.Get<Database_Activity>().Get_List_Info()) {
        if (activity->str_Type_Activity == "Pack") {
            content.packs.push_back(activity->int_ID);
        } else if (activity->str_Type_Activity == "Quiz") {
            content.quizzes.push_back(activity->int_ID);
        }
    }
    content.score_cards = phone.Get<Database_Score_Card>().Get_List_Info();
    content.score_id = content.score_cards.empty() ? 0 : content.score_cards.front()->int_Score_ID;
    content.score_feedback = phone.Get<Database_Score_Feedback>().Get_List_Info();
    content.quiz_cards = phone.Get<Database_Quiz_Card>().Get_List_Info();
    content.quiz_feedback = phone.Get<Database_Quiz_Feedback>().Get_List_Info();
    for (const auto& daily : phone.Get<Database_Daily>().Get_List_Info_IsEnabled_ViaActivityID(daily_activity_id)) {
        content.dailies.push_back(daily->int_ID);
    }
    // These four must not be empty: Add_Use indexes three of them by remainder, and Check_In
    // averages over the score cards. Feedback and quiz cards may be missing.
    if (content.packs.empty() || content.quizzes.empty() || content.score_cards.empty() || content.dailies.empty()) {
        throw std::logic_error("the shipped content lacks packs, quizzes, a check-in or questions of the day");
    }
    return content;
}

// Finds the activity's save or appends one, so repeated completions gather in a single record. The
// date matters here only for a new record; Complete sets it again each time.
Info_Activity_Save& Save_Of(Info_Profile& profile, int activity_id, const std::string& date) {
    auto& saves = profile.lstinfo_Activity_Save;
    const auto found =
        std::ranges::find_if(saves, [&](const auto& save) { return save->int_ActivityID == activity_id; });
    if (found != saves.end()) {
        return **found;
    }
    return *saves.emplace_back(Make<Info_Activity_Save>(
        {.int_ActivityID = activity_id, .str_Last_Known_Date_Start = date, .bln_Has_Introduction = true}));
}

void Complete(Info_Profile& profile, int activity_id, int applicable_id, float seconds, const std::string& date) {
    Info_Activity_Save& save = Save_Of(profile, activity_id, date);
    save.str_Last_Known_Date_Start = date;
    save.int_Last_Known_Applicable_ID = applicable_id;
    save.bln_Has_Played = true;
    // The two lists run in parallel: a duration belongs to the completion at the same index, so
    // they must grow together.
    save.lstint_Completed_Applicable_ID.push_back(applicable_id);
    save.lstflt_Completed_Duration.push_back(seconds);
}

// The two of them answer a little differently each time, and drift closer over the years.
float Answer(int day, int card, int player) {
    constexpr int steps = 6;
    // Whole weeks shift the answer, and the remainder keeps it in sixths from 0 to 1. On day 6,
    // card 1 gives player 0 a 3, so 0.5, and player 1 a 5, so about 0.83. On day 7 both move up a
    // step, to 4 and 6.
    return static_cast<float>((day / days_in_a_week + card * 3 + player * 2) % (steps + 1)) / steps;
}

Shared<Info_Score_Save> Check_In(const Content& content, int day, const std::string& date) {
    auto check_in = Make<Info_Score_Save>({.int_Score_ID = content.score_id,
                                           .str_Version = "1",
                                           .str_Date_Completed = date,
                                           .flt_Completed_Duration = 240 + static_cast<float>(day % 120)});
    float total = 0;
    for (const auto& card : content.score_cards) {
        const float first = Answer(day, card->int_ID, 0);
        const float second = Answer(day, card->int_ID, 1);
        // The mean of both answers as a percentage: 0.5 and 0.83 give about 66.7. The gap between
        // them, about 33.3, is stored beside it.
        const float result = (first + second) * 50;
        total += result;
        check_in->lstinfo_Score_Card_Save.push_back(
            Make<Info_Score_Card_Save>({card->int_ID, result, std::abs(first - second) * 100, {first, second}}));
    }
    check_in->flt_Result = total / static_cast<float>(content.score_cards.size());
    // Takes every sixth feedback from a start that changes with the day: day 6 takes indexes 0, 6,
    // 12 and so on, day 13 takes 1, 7, 13. If the list ends before the start, none is added.
    for (std::size_t feedback = static_cast<std::size_t>(day) % 3; feedback < content.score_feedback.size();
         feedback += 6) {
        check_in->lstint_Score_Feedback_ID.push_back(content.score_feedback[feedback]->int_ID);
    }
    return check_in;
}

Shared<Info_Quiz_Save> Quiz(const Content& content, int quiz_id, int day, const std::string& date) {
    auto quiz = Make<Info_Quiz_Save>(
        {.int_Activity_ID_Quiz = quiz_id, .int_Portfolio_ID = 1 + day % 2, .str_Date_Completed = date});
    for (const auto& card : content.quiz_cards) {
        if (card->int_Activity_ID_Quiz == quiz_id) {
            quiz->lstinfo_Quiz_Card_Save.push_back(Make<Info_Quiz_Card_Save>(
                {card->int_ID, Make<Info_StrToFlt>({card->str_Category, Answer(day, card->int_ID, 0)})}));
        }
    }
    const auto feedback = std::ranges::find(content.quiz_feedback, quiz_id, &Info_Quiz_Feedback::int_Activity_ID_Quiz);
    quiz->int_Quiz_Feedback_ID = feedback == content.quiz_feedback.end() ? 0 : (*feedback)->int_ID;
    return quiz;
}

void Add_Use(Info_Profile& profile, const Content& content, const Years_Of_Use& use) {
    // Counts back with the last day included: 3 days ending on the 4th start on the 2nd, an offset
    // of -2.
    const std::string first_day =
        Master_Timer::Try_Manipulate_Add_Days(use.last_day + std::string(evening), static_cast<float>(1 - use.days));
    profile.str_Date_Installed = first_day;
    profile.lstinfo_Date_Logged = {Make<Info_LstStr>()};
    // The one inner list that takes the date of each day. The number of days must be at least 1,
    // as run.back() is read after the loop.
    auto& run = profile.lstinfo_Date_Logged.back()->lststr_Value;
    int packs_played = 0;
    for (int day = 0; day < use.days; ++day) {
        const std::string date = Master_Timer::Try_Manipulate_Add_Days(first_day, static_cast<float>(day));
        run.push_back(date);
        const int daily_id = content.dailies[static_cast<std::size_t>(day) % content.dailies.size()];
        Complete(profile, daily_activity_id, daily_id, 45 + static_cast<float>(day % 30), date);
        profile.lstinfo_Activity_Feedback_Save.push_back(
            Make<Info_Activity_Feedback_Save>({daily_activity_id, daily_id, static_cast<float>(day % 3) - 1}));
        if (day % 2 == 0) {
            // Counts packs, not days, so that the choice goes through all packs in turn although
            // only even days play one.
            const int pack = content.packs[static_cast<std::size_t>(packs_played++) % content.packs.size()];
            Complete(profile, pack, pack, 600 + static_cast<float>(day % 300), date);
            profile.lstinfo_Activity_Feedback_Save.push_back(Make<Info_Activity_Feedback_Save>({pack, 0, 1}));
        }
        if (day % days_in_a_week == days_in_a_week - 1) {
            profile.lstinfo_Score_Save.push_back(Check_In(content, day, date));
        }
        // True on days 27, 55, 83. Dividing by 28 numbers these 0, 1, 2, and the remainder begins
        // again once each quiz has had its turn.
        if (day % days_between_quizzes == days_between_quizzes - 1) {
            const auto quiz = day / days_between_quizzes % static_cast<int>(content.quizzes.size());
            const int quiz_id = content.quizzes[static_cast<std::size_t>(quiz)];
            profile.lstinfo_Quiz_Save.push_back(Quiz(content, quiz_id, day, date));
            Complete(profile, quiz_id, quiz_id, 420, date);
        }
    }
    profile.str_Last_Known_Date_Logged = run.back();
    profile.flt_Logged_Date_Counter = static_cast<float>(use.days);
    profile.flt_Logged_Session_Counter = static_cast<float>(use.days * 2);
    profile.bln_Has_Passed_Goal_Requirement = true;
    profile.bln_Has_Passed_Notifications_Prompt = true;
}

} // namespace

settee::List<settee::Info_Profile> Profile_After(const Years_Of_Use& use) {
    Phone phone;
    // Set before the start, so that the app's first launch falls on the same day that Add_Use
    // writes as the install date.
    phone.Set_Clock(
        Master_Timer::Try_Manipulate_Add_Days(use.last_day + std::string(evening), static_cast<float>(1 - use.days)));
    phone.Skip_Welcome();
    phone.Start();
    const Content content = Read_Content(phone);
    List<Info_Profile> records = phone.Get<Database_Profile>().Get_List_Info();
    Add_Use(*records.front(), content, use);
    return records;
}

} // namespace fake
