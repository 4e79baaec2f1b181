/*
 * Decides whether a section may be shown, by testing the rule for its view against counters in the
 * profile and against other sections on screen. Each test is a table entry that points at members
 * of the rule: a switch and some bounds. Get_Passed compares them with the value that
 * Try_Get_Current looks up. The two update methods move the counters these tests read, and they do
 * nothing until Try_Enable_Section_View_Save has made a save for the rule.
 */
#include "home/section/master_sectionview.h"

#include "engine/text.h"
#include "frame/clock/master_timer.h"
#include "home/master_home_screen.h"
#include "home/section/specific_section.h"
#include "play/score/specific_home_screen_score.h"
#include "records/info_section_view_save.h"
#include "stores/database_section.h"
#include "stores/database_section_view.h"
#include "stores/profile/database_profile.h"

namespace settee {

bool Master_SectionView::Get_Passed_Section_View_Criteria(const Rule& rule) const {
    return Get_Passed_All(section_view::criteria, rule);
}

bool Master_SectionView::Get_Passed_Section_View_Frequency(const Rule& rule) const {
    return Get_Passed_All(section_view::frequency, rule);
}

bool Master_SectionView::Get_Passed_All(std::span<const Section_View_Test> tests, const Rule& rule) const {
    // The tests are joined by "and", and the first failure ends the round.
    return std::ranges::all_of(tests, [&](const Section_View_Test& test) { return Get_Passed(test, rule); });
}

bool Master_SectionView::Get_Passed(const Section_View_Test& test, const Rule& rule) const {
    if (!Is_Present(rule)) {
        return false;
    }
    const Info_Section_View& limits = *rule;
    // A test that the rule has not switched on counts as passed, so a rule with no switches on
    // puts up no limits here.
    if (!(limits.*test.is_on)) {
        return true;
    }
    const std::optional<float> value = Try_Get_Current(test, limits);
    // A missing value passes only a test that has an "above" bound. Cool-downs have no value
    // before the first showing, so such a bound does not hold back a section that was never shown.
    if (!value) {
        return test.above != nullptr;
    }
    if (test.required) {
        // The value is read as yes or no and must equal the rule's flag, so a flag of false
        // demands a value of 0.
        return (*value != 0) == limits.*test.required;
    }
    const auto holds = [&](float Info_Section_View::*bound, auto compare) {
        // The null check comes first because a null member pointer must not be applied. A bound of
        // 0 or less means no limit. With at_least 3 and below 5, the values 3 and 4 pass and 5
        // fails.
        return !bound || limits.*bound <= 0 || compare(*value, limits.*bound);
    };
    return holds(test.at_least, std::greater_equal()) && holds(test.below, std::less()) &&
           holds(test.above, std::greater());
}

float Master_SectionView::Get_Current(const Section_View_Test& test, const Rule& rule) const {
    // A missing value comes out as 0 here, so callers cannot tell it from a real 0; Get_Passed
    // uses the optional instead.
    return rule ? Try_Get_Current(test, *rule).value_or(0) : 0;
}

std::optional<float> Master_SectionView::Try_Get_Current(const Section_View_Test& test,
                                                         const Info_Section_View& rule) const {
    using enum Section_View_Value;
    const float days = Database_Profile_->Get_Logged_Date_Counter();
    const float sessions = Database_Profile_->Get_Logged_Session_Counter();
    const auto save = Database_Profile_->Get_Section_View_Save_ViaID(rule.int_ID);
    // Having a save does not prove a showing, since the save is made beforehand. Its cool-down
    // starts mean something only after the counter has moved.
    const bool was_shown = save && save->flt_Generate_Counter > 0;
    switch (test.value) {
    case Days_Logged: return days;
    case Sessions: return sessions;
    // Without a real install date this counts as day 0, so this value is never missing.
    case Days_Calendar: return Get_Days_Since(Database_Profile_->Get_Date_Installed()).value_or(0);
    case RateUs: return Database_Profile_->Get_Has_RateUs_Occured();
    case Score_Available: return Specific_Home_Screen_Score_->Get_Is_Score_Available();
    case MoreInfo_Filled: return Get_MoreInfo_Filled_Current(test.question);
    case Interaction: return save ? std::optional(save->flt_Interaction_Counter) : std::nullopt;
    case Generate: return save ? std::optional(save->flt_Generate_Counter) : std::nullopt;
    // Measured from the count stored at the last showing: stored at 12 and now at 15 gives 3.
    case CoolDown_Days_Logged: return was_shown ? std::optional(days - save->flt_CD_Start_Day) : std::nullopt;
    case CoolDown_Sessions: return was_shown ? std::optional(sessions - save->flt_CD_Start_Session) : std::nullopt;
    case CoolDown_Days_Calendar: return was_shown ? Get_Days_Since(save->str_Last_Known_Date_View) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<float> Master_SectionView::Get_MoreInfo_Filled_Current(std::string_view question) const {
    const auto answer = Database_Profile_->Get_MoreInfo_Save_viaQuestionName(question);
    // No stored answer differs from a blank one. A blank first option or "NA" gives 0, which can
    // satisfy a flag of false; a missing answer gives no value and fails a test without an "above"
    // bound.
    if (!answer) {
        return std::nullopt;
    }
    const auto& options = answer->lststr_Option_Name;
    return Is_Present(answer) && !options.empty() && !engine::Trim(options.front()).empty() &&
           !engine::Same_Name(options.front(), "NA");
}

std::optional<float> Master_SectionView::Get_Days_Since(std::string_view date) const {
    if (!Master_Timer::Get_Is_Real_Date(date)) {
        return std::nullopt;
    }
    const float seconds =
        Master_Timer::Get_Duration_Between_FromDate_ToDate(date, Master_Timer_->Get_Now_withTime(true));
    return Master_Timer::Try_Convert_Seconds_To_Days_RoundUp(seconds, false);
}

bool Master_SectionView::Get_Passed_Section_View_Blocker_ViaSectionAndView(const Shared<Info_Section>& section,
                                                                           const Rule& rule) const {
    // An empty blocker name means that nothing blocks. A missing section or rule fails instead,
    // although it would name no blocker either.
    return Is_Present(section) && Is_Present(rule) && engine::Trim(Get_Section_Name_Blocker(rule)).empty();
}

bool Master_SectionView::Get_Passed_Section_View_Blocker(const Rule& rule) const {
    // The rule is checked before its section id is read.
    return rule && Get_Passed_Section_View_Blocker_ViaSectionAndView(
                       Database_Section_->Get_Info_ViaID(rule->int_Section_ID), rule);
}

bool Master_SectionView::Get_Is_Visible_Section_View(const Rule& rule) const {
    // The counters are tested first; the search through the sections on screen runs only if they
    // pass.
    return Get_Passed_Section_View_Criteria(rule) && Get_Passed_Section_View_Frequency(rule) &&
           Get_Passed_Section_View_Blocker(rule);
}

std::string Master_SectionView::Get_Section_Name_Blocker(const Rule& rule) const {
    if (!Is_Present(rule)) {
        return {};
    }
    const auto own = Database_Section_->Get_Info_ViaID(rule->int_Section_ID);
    for (const std::string& name : rule->lststr_B_Section_Mixpanel_Name) {
        // While a tab is being built, a blocker that comes later in the order is not found yet and
        // so does not block.
        const auto section = Master_Home_Screen_->Get_Specific_Section_ViaSectionName(name);
        // A section listed among its own blockers must not block itself, or it would vanish once
        // it is shown.
        const bool is_own = Is_Present(own) && engine::Same_Name(name, own->str_Mixpanel_Name);
        if (section && section->Get_Is_Section_Legit() && !is_own) {
            return section->Get_Section_Name();
        }
    }
    return {};
}

void Master_SectionView::Try_Enable_Section_View_Save(const Shared<Info_Section>& section) {
    // A save is made only when none exists, so building the section again does not reset its
    // counters.
    if (const Rule rule = Get_Rule(section); rule && !Get_Counters(section)) {
        Database_Profile_->Try_Save_Section_View_Save(
            Make<Info_Section_View_Save>({.int_Section_View_ID = rule->int_ID}));
    }
}

void Master_SectionView::Try_Update_Section_View_Save_ViaGenerate(const Shared<Info_Section>& section) {
    if (const auto save = Get_Counters(section)) {
        // The counters are changed in place in the object that the profile returned, and the file
        // is saved after all of them are set. Day and session counts are stored as they stand now,
        // and the cool-downs are later measured from them.
        ++save->flt_Generate_Counter;
        save->str_Last_Known_Date_View = Master_Timer_->Get_Now_withTime(true);
        save->flt_CD_Start_Day = Database_Profile_->Get_Logged_Date_Counter();
        save->flt_CD_Start_Session = Database_Profile_->Get_Logged_Session_Counter();
        Database_Profile_->Try_Save_File();
    }
}

void Master_SectionView::Try_Update_Section_View_Save_ViaInteraction(const Shared<Info_Section>& section) {
    if (const auto save = Get_Counters(section)) {
        ++save->flt_Interaction_Counter;
        Database_Profile_->Try_Save_File();
    }
}

Master_SectionView::Rule Master_SectionView::Get_Rule(const Shared<Info_Section>& section) const {
    return Is_Present(section) ? Database_Section_View_->Get_Info_Active_ViaSectionID(section->int_ID) : nullptr;
}

Shared<Info_Section_View_Save> Master_SectionView::Get_Counters(const Shared<Info_Section>& section) const {
    const Rule rule = Get_Rule(section);
    // The save belongs to the rule's id, not the section's, so when another rule becomes active
    // for a section it has counters of its own.
    return rule ? Database_Profile_->Get_Section_View_Save_ViaID(rule->int_ID) : nullptr;
}

} // namespace settee
