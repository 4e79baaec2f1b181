/*
 * Turns a section's content logic into activity ids, and ids into the records to show. Ids travel
 * from the section record, the profile or a random draw into the section's save; the sections read
 * them back from there, with calendar activities put in front at a build, and filter them last.
 * Lists of ids act as ordered sets, so the order of adding is the order on screen. The weekly
 * picks also look at the live welcome section through Master_Home_Screen.
 */
#include "home/section/master_section.h"

#include "devpanel/master_dev.h"
#include "engine/random.h"
#include "engine/text.h"
#include "frame/clock/master_timer.h"
#include "home/id_list.h"
#include "home/master_home_screen.h"
#include "home/section/specific_section.h"
#include "records/info_activity_save.h"
#include "records/info_section_save.h"
#include "remote/master_production_build_settings.h"
#include "stores/database_activity.h"
#include "stores/database_refresh_calendar.h"
#include "stores/database_section.h"
#include "stores/database_section_p_sort.h"
#include "stores/database_threshold.h"
#include "stores/profile/database_profile.h"

namespace settee {
namespace {

constexpr std::string_view str_Logic_Name_Section_Weekly = "Logic_Section_Weekly_Picks";

void Keep_First(std::vector<int>& ids, int count) {
    // The clamp keeps resize from padding a short list with zeros and from getting a negative
    // size: with 3 ids, a count of 5 leaves 3 and a count of -1 leaves none.
    ids.resize(static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(ids.size()))));
}

} // namespace

void Master_Section::Start() {
    _weekly_count = Database_Threshold_->Get_Count("Threshold_Section_Weekly_Max", _weekly_count);
    _welcome_count = Database_Threshold_->Get_Count("Threshold_Welcome_Section_Activity_Count", _welcome_count);
    _continue_count = Database_Threshold_->Get_Count("Threshold_Section_Continue_Max", _continue_count);
}

std::vector<int> Master_Section::Get_List_ActivityID_ViaSection(const Shared<Info_Section>& section) const {
    if (!section) {
        return {};
    }
    const auto logic_is = [&](std::string_view name) { return engine::Same_Name(section->str_Type_Contains, name); };
    // The order of the tests matters: a fixed list wins even for the welcome section, and the
    // welcome id wins over the remaining logic names. An unknown name gives an empty list.
    if (logic_is("Specific")) {
        return Get_List_Specific(*section);
    }
    if (section->int_ID == int_SectionID_Welcome) {
        return Get_List_Welcome();
    }
    if (logic_is(str_Logic_Name_Section_Weekly)) {
        return Get_List_Weekly(*section);
    }
    if (logic_is("Logic_Section_Continue")) {
        return Get_List_Continue();
    }
    return logic_is("Dev_All_Activity") ? Get_List_All() : std::vector<int>();
}

void Master_Section::Update_List_At_Build(const Shared<Info_Section>& section, Info_Section_Save& save) const {
    // Without this test, a weekly section with a refresh rate would draw new picks at each build
    // instead of keeping them for the period.
    if (section->str_RefreshRate_Name.empty()) {
        save.lstint_Last_Known_ActivityID = Get_List_ActivityID_ViaSection(section);
    }
}

void Master_Section::Update_List_At_Refresh(const Shared<Info_Section>& section,
                                            const Shared<Info_Section_Save>& save) const {
    // The new list is complete before it replaces the old one, which the welcome and weekly logic
    // may still read from the profile.
    save->lstint_Last_Known_ActivityID = Get_List_ActivityID_ViaSection(section);
    Database_Profile_->Try_Save_Section_Save(save);
}

std::vector<int> Master_Section::Get_List_Specific(const Info_Section& section) const {
    std::vector<int> ids = section.lstint_Specific_ActivityID;
    // A section with id 0 loses all its ids here. Repeats in the record are kept.
    std::erase_if(ids, [&](int id) { return section.int_ID == 0 || !Database_Activity_->Get_Exists_ViaID(id); });
    return ids;
}

std::vector<int> Master_Section::Get_List_Welcome() const {
    // Once welcome picks are stored they are returned unchanged, so even a refresh does not draw
    // others.
    if (const auto save = Database_Profile_->Get_Section_Save_ViaID(int_SectionID_Welcome);
        save && !save->lstint_Last_Known_ActivityID.empty()) {
        return save->lstint_Last_Known_ActivityID;
    }
    std::vector<int> ids;
    const auto goal = Database_Profile_->Get_MoreInfo_Save_viaQuestionName("GoalofApp");
    if (const auto ordering = Database_Section_P_Sort_->Get_Info_ViaMoreInfo(goal); Is_Usable(ordering)) {
        ids = ordering->lstint_Welcome_Section_ActivityID;
    }
    // The draw fills up what the goal's ordering leaves open and excludes what it gave. With a
    // count of 3, two ordered ids get one random id behind them; four ordered ids ask for -1,
    // which draws nothing, and all four stay.
    Add_Once(ids, Draw_Weekly_Eligible(_welcome_count - static_cast<int>(ids.size()), ids));
    return ids;
}

// Rather than repeat last week's picks or the welcome picks, the week comes short.
std::vector<int> Master_Section::Get_List_Weekly(const Info_Section& section) const {
    std::vector<int> excluded;
    if (const auto save = Database_Profile_->Get_Section_Save_ViaID(section.int_ID)) {
        excluded = save->lstint_Last_Known_ActivityID;
    }
    // The section is found only if it is already on a tab. At a first build it must therefore come
    // before the weekly section, or its picks are not excluded.
    if (const auto welcome = Master_Home_Screen_->Get_Specific_Section_ViaSectionID(int_SectionID_Welcome);
        welcome && welcome->Get_Is_Section_Legit()) {
        Add_Once(excluded, welcome->Get_List_ActivityID());
    }
    return Draw_Weekly_Eligible(_weekly_count, std::move(excluded));
}

std::vector<int> Master_Section::Draw_Weekly_Eligible(int count, std::vector<int> excluded) const {
    // These ids are kept for the content of A/B tests.
    if (!Master_Production_Build_Settings_->Get_Is_AB_Allowed()) {
        Add_Once(excluded, {1, 2, 3, 4, 5, 6, 7});
    }
    std::vector<int> pool;
    for (const auto& activity : Database_Activity_->Get_List_Info()) {
        if (Is_Usable(activity) && activity->bln_Is_Part_Section_Weekly && !Has_ID(excluded, activity->int_ID)) {
            // Adding once gives an activity the same chance in the draw even if its id appears in
            // two records.
            Add_Once(pool, activity->int_ID);
        }
    }
    std::vector<int> drawn;
    // The signed size lets a negative count end the loop at once; compared as unsigned, -1 would
    // be huge and empty the whole pool. A pool of 2 with a count of 5 gives 2 picks.
    while (std::ssize(drawn) < count && !pool.empty()) {
        const auto pick = pool.begin() + Get_Random().Below(static_cast<int>(pool.size()));
        drawn.push_back(*pick);
        // Taking the pick out of the pool is what keeps the draw free of repeats.
        pool.erase(pick);
    }
    return drawn;
}

std::vector<int> Master_Section::Get_List_Continue() const {
    std::vector<int> ids;
    for (const auto& save : Database_Profile_->Get_List_Info_Activity_Save()) {
        if (save->bln_Has_Introduction && save->int_Last_Known_Index != 0 &&
            Is_Usable(Database_Activity_->Get_Info_ViaID(save->int_ActivityID))) {
            ids.push_back(save->int_ActivityID);
        }
    }
    // The cut comes after the filter, so packs that cannot be shown take no place. The first ones
    // in the profile's order stay.
    Keep_First(ids, _continue_count);
    return ids;
}

std::vector<int> Master_Section::Get_List_All() const {
    std::vector<int> ids;
    for (const auto& activity : Database_Activity_->Get_List_Info()) {
        Add_Once(ids, activity->int_ID);
    }
    return ids;
}

List<Info_Activity> Master_Section::Convert_ActivityID_To_Info_Activity(const std::vector<int>& ids) const {
    List<Info_Activity> activities;
    for (const int id : ids) {
        if (auto activity = Database_Activity_->Get_Info_ViaID(id)) {
            activities.push_back(std::move(activity));
        }
    }
    return activities;
}

List<Info_Activity> Master_Section::Get_List_Info_Activity_WithCalendar(const std::vector<int>& stored_ids,
                                                                        const Shared<Info_Section>& section) const {
    std::vector<int> featured;
    for (const auto& window : Database_Refresh_Calendar_->Get_List_Info()) {
        // A window counts when it is enabled, names this section, has the right type and is open
        // now. Activities of several open windows are joined in the order of the windows.
        if (window->bln_Is_Enabled && Has_ID(window->lstint_Section_ID, section->int_ID) &&
            engine::Same_Name(window->str_Type, "Section") &&
            Master_Timer_->Get_Is_Now_Within_StartDate_EndDate(window->str_Date_Start, window->str_Date_End)) {
            Add_Once(featured, window->lstint_Activity_ID);
        }
    }
    // Unusable activities go before the merge; left in, they could push stored picks out under the
    // weekly cap and then be dropped by the filter for showing.
    std::erase_if(featured, [this](int id) { return !Is_Usable(Database_Activity_->Get_Info_ViaID(id)); });
    return featured.empty() ? Convert_ActivityID_To_Info_Activity(stored_ids)
                            : Get_Combine_List_ActivityID(featured, stored_ids, section);
}

List<Info_Activity> Master_Section::Get_Combine_List_ActivityID(const std::vector<int>& priority_ids,
                                                                const std::vector<int>& stored_ids,
                                                                const Shared<Info_Section>& section) const {
    std::vector<int> ids;
    // Priority ids go in first, so the cap below cuts stored ones before them. With a cap of 5,
    // priority 9, 2 and stored 1, 2, 3, 4, 5 give 9, 2, 1, 3, 4.
    Add_Once(ids, priority_ids);
    Add_Once(ids, stored_ids);
    // Other kinds of section grow by their calendar activities instead of being cut.
    if (Is_Present(section) && engine::Same_Name(section->str_Type_Contains, str_Logic_Name_Section_Weekly)) {
        Keep_First(ids, _weekly_count);
    }
    return Convert_ActivityID_To_Info_Activity(ids);
}

List<Info_Activity> Master_Section::Get_List_Showable(List<Info_Activity> activities) const {
    const bool show_all = Master_Dev_->Get_Is_Game_ShowAllActivity();
    std::erase_if(activities,
                  [show_all](const auto& activity) { return show_all ? !Is_Present(activity) : !Is_Usable(activity); });
    return activities;
}

std::string Master_Section::Get_SectionName_ViaActivityID(int activity_id) const {
    // The second pass, which also accepts disabled sections, runs only if the first found nothing.
    for (const bool enabled_only : {true, false}) {
        Shared<Info_Section> found;
        for (const auto& section : Database_Section_->Get_List_Info()) {
            if (activity_id != 0 && (enabled_only ? Is_Usable(section) : Is_Present(section)) &&
                Has_ID(section->lstint_Specific_ActivityID, activity_id)) {
                // A later match replaces an earlier one until an Explore section ends the search,
                // so without an Explore section the last match gives the name.
                found = section;
                if (engine::Same_Name(section->str_Name_Canvas, "Canvas_Home_Explore")) {
                    break;
                }
            }
        }
        if (found) {
            return found->str_Mixpanel_Name;
        }
    }
    return "NA";
}

} // namespace settee
