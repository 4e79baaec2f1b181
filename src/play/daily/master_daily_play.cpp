/*
 * Runs one visit to the question of the day, from opening through rating and sharing to closing.
 * Try_Daily_Play_ViaDaily stores the activity, its save and the daily, and the other methods work
 * on these, so it has to succeed first. Opening uses up the picked question at once, whereas a
 * rating waits for the couple's answer or for the close command, which enters a neutral one. Both
 * the close command and the end of the feedback's fade arrive at Try_Close_Canvas, which books the
 * time spent and leads on to the finish step.
 */
#include "play/daily/master_daily_play.h"

#include "analytics/master_mixpanel.h"
#include "engage/outside/master_navigation_external.h"
#include "engage/rating/master_rateus.h"
#include "frame/screens/master_canvas.h"
#include "frame/texts/master_loc.h"
#include "home/master_home_screen.h"
#include "home/section/master_section.h"
#include "play/card/specific_card.h"
#include "play/daily/daily_progress.h"
#include "play/daily/daily_texts.h"
#include "play/sentiment.h"
#include "progress/achievement/master_achievement.h"
#include "records/info_activity.h"
#include "records/info_activity_feedback_save.h"
#include "records/info_card_usable.h"
#include "stores/database_template.h"
#include "stores/profile/database_profile.h"

namespace settee {
namespace {

constexpr std::string_view canvas = "Canvas_Daily_Play";

} // namespace

// No member is assigned until the activity and the daily have both passed the check, so a refused
// call leaves the state of the previous visit as it was.
void Master_Daily_Play::Try_Daily_Play_ViaDaily(const Specific_Activity* item, Shared<Info_Daily> daily) {
    Played_Activity activity = Played_Activity::From(item, *Master_Section_);
    if (!activity.info || !Is_Usable(daily)) {
        return;
    }
    _activity = std::move(activity);
    Info_Daily_ = std::move(daily);
    Info_Activity_Save_ = Database_Profile_->Get_Activity_Save_ViaID(_activity.info->int_ID);

    // The card has to be made after the save is fetched and before Try_Complete. While being set
    // up it asks whether the question is done, and once the question is used up it would get no
    // rating foot.
    Generate_Card();
    Update_Visual();
    Listen(Master_Loc_->On_Language_Changed(), [this] { Update_Visual(); });
    _visit_timer.Restart();
    _confetti->Begin();

    // The event counts this question as the next one, so it is described before it is used up.
    const analytics::Daily_Play opened = Get_Event_Play();
    // The batch lives until the method returns, so it spans the goal update and the save in
    // Try_Complete.
    const Save_Batch batch(*Database_Profile_);
    Master_Home_Screen_->Try_OfActivity_Update_Goal(_activity.info);
    Try_Complete();
    Master_RateUs_->Reset_Triggers();

    Master_Mixpanel_->Record_Event_Daily_Play_Open(opened);
    // Both of these timers are reset in Try_Close_Canvas.
    Master_Mixpanel_->Timer_Start_Event_Daily_Play_Close();
    Master_Mixpanel_->Timer_Start_Event_Daily_Rating();
    Master_Canvas_->Reset_Blocker();
    Master_Canvas_->Canvas_Open_ViaName(canvas);
}

void Master_Daily_Play::Update_Visual() {
    _tmp_Title.Set_Text(Get_Daily_Title(*Info_Daily_, *Master_Loc_));
    _colors.Update_Visual(*_activity.info);
}

void Master_Daily_Play::Generate_Card() {
    Transform_Card_Current_Holder_.Clear();
    const auto* blueprint = Database_Template_->Get_Template(Specific_Card::str_template_Card);
    if (const auto card = Transform_Card_Current_Holder_.Instantiate<Specific_Card>(blueprint)) {
        // With no pack card in the entry, the card treats it as a daily. Being current from the
        // start, it appears in the middle without sliding.
        card->Enable_Initiate(Make<Info_Card_Usable>({.bln_Is_Original = true,
                                                      .str_Position_Identifier = Specific_Card::str_Current,
                                                      .info_Card_Base = nullptr,
                                                      .info_Daily_Base = Info_Daily_}));
    }
}

// This takes effect once per picked question. When a used question is opened again, its id is
// already in the list, so the save, the tile's update and the achievement are all skipped.
void Master_Daily_Play::Try_Complete() {
    if (Info_Activity_Save_ && Try_Use_Picked_Daily(*Info_Activity_Save_)) {
        Database_Profile_->Try_Save_File();
        Master_Home_Screen_->Try_OfActivity_Update_Is_Complete_Daily();
        Master_Achievement_->Try_Trigger_Achievement("Daily_Finish");
    }
}

bool Master_Daily_Play::Get_Is_Specific_Activity_Daily_Complete() const {
    return Info_Activity_Save_ && Is_Picked_Daily_Used(*Info_Activity_Save_);
}

// A rating is saved under the activity played, which need not be the first that the question lists.
bool Master_Daily_Play::Get_Is_Specific_Activity_Daily_Rated() const {
    if (!Info_Daily_) {
        return false;
    }
    const auto is_rated_under = [this](int activity_id) {
        return Database_Profile_->Get_Exists_Activity_Feedback_Save_ViaActivityIDAndDailyID(activity_id,
                                                                                            Info_Daily_->int_ID);
    };
    const auto& listed = Info_Daily_->lstint_Activity_ID;
    // Either id is enough: if activity 5 is played and the question lists 3 and then 5, a rating
    // under 5 or under 3 counts.
    return is_rated_under(_activity.info->int_ID) || (!listed.empty() && is_rated_under(listed.front()));
}

int Master_Daily_Play::Get_Used_Count() const {
    return Info_Activity_Save_ ? static_cast<int>(Info_Activity_Save_->lstint_Completed_Applicable_ID.size()) : 0;
}

analytics::Daily_Play Master_Daily_Play::Get_Event_Play() const {
    return {.Activity_Name = _activity.pack.Pack_Name,
            .Activity_Type = _activity.pack.Pack_Type,
            .Task_Type = Info_Daily_->str_Type,
            .Question_Order = Get_Used_Count() + 1,
            .Question_ID = Info_Daily_->str_Mixpanel_Q_ID,
            .Section_Name = _activity.pack.Pack_Origin_Section_Name};
}

void Master_Daily_Play::Try_Save_Activity_Feedback(const analytics::Rating& rating) {
    // An existing rating is left alone, which lets the close command send a neutral one each time
    // without overwriting what the couple chose.
    if (!Info_Activity_Save_ || Get_Is_Specific_Activity_Daily_Rated()) {
        return;
    }
    Database_Profile_->Try_Save_Activity_Feedback_Save(
        Make<Info_Activity_Feedback_Save>({.int_ActivityID = _activity.info->int_ID,
                                           .int_DailyID = Info_Daily_->int_ID,
                                           .flt_Numeric_Sentiment = rating.Sentiment_Numeric}));
    // Opening has already put the question in the used list, so the count includes it and needs no
    // + 1: with 4 used before a first opening, the order here is 5.
    const analytics::Daily_Question question{.Activity_Name = _activity.pack.Pack_Name,
                                             .Question_ID = Info_Daily_->int_ID,
                                             .Question_Order = Get_Used_Count(),
                                             .Task_Type = Info_Daily_->str_Type};
    Master_Mixpanel_->Record_Event_Daily_Rating(rating, question, _visit_timer.Get_Seconds());
    Master_RateUs_->Update_Mixpanel_Rating_Score();
}

void Master_Daily_Play::Try_Share_Question(const Specific_Card& card) {
    Master_Mixpanel_->Record_Event_Share_Question(_activity.pack, Info_Daily_->str_Mixpanel_Q_ID,
                                                  _activity.info->int_ID);
    Master_Navigation_External_->Try_Share_Question(card.Get_Card_Description_WithLoc(), "Daily-Play");
}

void Master_Daily_Play::Try_Canvas_Click(std::string_view command) {
    // Without the check for an open canvas, a command that arrives after closing would record the
    // close event again.
    if (command != "Close_Game" || Master_Canvas_->Get_Is_Blocked() ||
        !Master_Canvas_->Get_Is_Canvas_Open_ViaName(canvas)) {
        return;
    }
    // Try_Close_Canvas declares a batch of its own within the life of this one, so batches have to
    // nest.
    const Save_Batch batch(*Database_Profile_);
    Master_Mixpanel_->Record_Event_Daily_Play_Close(Get_Event_Play(), _visit_timer.Get_Seconds());
    // The neutral rating has to be saved before the canvas closes, because the counts made there
    // look up the ratings.
    Try_Save_Activity_Feedback(sentiment::Neutral());
    Try_Close_Canvas();
}

void Master_Daily_Play::Try_Close_Canvas() {
    // The card and the confetti go even if the canvas is not open. The bookkeeping below the check
    // runs only for an open one.
    Transform_Card_Current_Holder_.Clear();
    _confetti->End();
    if (!Master_Canvas_->Get_Is_Canvas_Open_ViaName(canvas)) {
        return;
    }
    const Save_Batch batch(*Database_Profile_);
    Master_Mixpanel_->Force_Record();
    Master_Mixpanel_->Timer_Reset_Event_Daily_Rating();
    Master_Mixpanel_->Timer_Reset_Event_Daily_Play_Close();

    // The time is read once, so the save and the achievement get the same figure.
    const float seconds = _visit_timer.Get_Seconds();
    if (Info_Activity_Save_) {
        // There is one duration per close, not per question: a question opened twice adds two
        // durations but a single used id.
        Info_Activity_Save_->lstflt_Completed_Duration.push_back(seconds);
        Database_Profile_->Try_Save_File();
        Update_User_Properties();
    }
    Master_Achievement_->Try_Trigger_Achievement_WithAmount("Daily_Pack_Score_Duration", seconds);

    Master_Canvas_->Canvas_Close_ViaName(canvas);
    _finish_step.Try_Open_Dependencies(_activity.info);
}

// A question whose day passed unopened has no rating; one that was only closed has a neutral one.
void Master_Daily_Play::Update_User_Properties() {
    // Both totals are counted afresh from the used ids, so closing the same question again does
    // not inflate them. With used ids 3, 7 and 9, rated 1, 0 and not at all, two are finished and
    // one is rated.
    float finished = 0;
    float rated = 0;
    for (const int daily_id : Info_Activity_Save_->lstint_Completed_Applicable_ID) {
        const auto rating =
            Database_Profile_->Get_Activity_Feedback_Save_ViaActivityIDAndDailyID(_activity.info->int_ID, daily_id);
        if (daily_id != 0 && rating) {
            ++finished;
            rated += rating->flt_Numeric_Sentiment != 0 ? 1 : 0;
        }
    }
    Master_Mixpanel_->Set_User_Daily_Finish_Count(finished);
    Master_Mixpanel_->Set_User_Daily_Rated_Count(rated);
}

} // namespace settee
