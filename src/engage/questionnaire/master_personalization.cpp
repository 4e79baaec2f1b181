/*
 * Reorders sections and their activities to fit the user's questionnaire answers. Once per object,
 * Try_Enable_Initiate picks the first ordering whose conditions the answers meet, writes its
 * priorities into the sections and then derives activity priorities from them. With the experiment
 * on, the section priorities come from a shuffled set kept in the profile, while the activity pass
 * still takes its section names from the plain ordering.
 */
#include "engage/questionnaire/master_personalization.h"

#include "engine/random.h"
#include "engine/text.h"
#include "stores/database_ab_setup.h"
#include "stores/database_activity.h"
#include "stores/database_section.h"
#include "stores/database_section_p_sort.h"
#include "stores/profile/database_profile.h"

namespace settee {

void Master_Personalization::Try_Enable_Initiate() {
    if (std::exchange(_bln_Is_Initiated, true)) {
        return;
    }
    const auto ordering = Find_Match(Database_Section_P_Sort_->Get_List_Info_Sorted());
    const auto section_ordering = Get_Is_AB_Explore_Section_Sort_Applicable()
                                      ? Find_Match(Get_List_Info_Section_P_Sort_AB_Explore_Section_Sort())
                                      : ordering;
    if (section_ordering) {
        Try_Section_Sort_Overwrite(*section_ordering);
    }
    // Must follow the section pass, because an activity's priority starts from its section's
    // priority as that pass left it.
    if (ordering) {
        Try_Activity_Explore_Detail_Sort_Overwrite(*ordering);
    }
}

// The first match wins, so the order of the list decides between orderings that both fit.
Shared<Info_Section_P_Sort> Master_Personalization::Find_Match(const List<Info_Section_P_Sort>& orderings) const {
    const auto found = std::ranges::find_if(orderings, [this](const auto& ordering) {
        return Is_Usable(ordering) && Get_Is_MoreInfo_Applicable(ordering->lstinfo_MoreInfo_Save);
    });
    return found == orderings.end() ? nullptr : *found;
}

bool Master_Personalization::Get_Is_MoreInfo_Applicable(const List<Info_MoreInfo_Save>& conditions) const {
    for (const auto& condition : conditions) {
        // Conditions without a wanted option are skipped. A list made up only of these still
        // matches, while an empty list does not.
        if (!condition || condition->lststr_Option_Name.empty()) {
            continue;
        }
        const auto answer = Database_Profile_->Get_MoreInfo_Save_viaQuestionName(condition->str_Question_Name);
        if (!answer || answer->str_Question_Name.empty()) {
            return false;
        }
        const auto& wanted = condition->lststr_Option_Name.front();
        // A skipped list question settles the whole test.
        if (answer->lststr_Option_Name.empty()) {
            return engine::Same_Name(wanted, "NA");
        }
        if (!engine::Same_Name(wanted, answer->lststr_Option_Name.front())) {
            return false;
        }
    }
    return !conditions.empty();
}

Shared<Info_Section> Master_Personalization::Find_Section(const Info_StrToInt& priority) const {
    const auto section = Database_Section_->Get_Info_ViaName(priority.str_Value_In);
    return !priority.str_Value_In.empty() && Is_Present(section) ? section : nullptr;
}

void Master_Personalization::Try_Section_Sort_Overwrite(const Info_Section_P_Sort& ordering) {
    for (const auto& priority : ordering.lstinfo_Display_Priority_Overwrite) {
        if (const auto section = Find_Section(*priority)) {
            section->int_Display_Priority = priority->int_Value_Out;
        }
    }
}

void Master_Personalization::Try_Activity_Explore_Detail_Sort_Overwrite(const Info_Section_P_Sort& ordering) {
    for (const auto& priority : ordering.lstinfo_Display_Priority_Overwrite) {
        const auto section = Find_Section(*priority);
        if (!section) {
            continue;
        }
        int position = 0;
        // The position also advances for an id without an activity: with section priority 300 and
        // ids 7, 8 and 9, of which 8 is unknown, 7 gets 300 and 9 gets 302. An activity listed in
        // two of the sections keeps the value of the later one.
        for (const int id : section->lstint_Specific_ActivityID) {
            if (const auto activity = Database_Activity_->Get_Info_ViaID(id); Is_Present(activity)) {
                activity->int_Display_Priority = section->int_Display_Priority + position;
            }
            ++position;
        }
    }
}

bool Master_Personalization::Get_Is_AB_Explore_Section_Sort_Applicable() const {
    return Database_AB_Setup_->Is_On("AB_Explore_Section_Sort");
}

const List<Info_Section_P_Sort>& Master_Personalization::Get_List_Info_Section_P_Sort_AB_Explore_Section_Sort() {
    // Held by reference, so entries that the generator adds to the profile are seen by the return
    // below. Once filled, the list is reused and the user's order stays the same.
    const auto& shuffled = Database_Profile_->Get_Info()->lstinfo_AB_Explore_Section_Sort;
    if (shuffled.empty()) {
        Try_Generate_List_AB_Explore_Section_Sort();
    }
    return shuffled;
}

void Master_Personalization::Try_Generate_List_AB_Explore_Section_Sort() {
    const auto& profile = Database_Profile_->Get_Info();
    const auto& orderings = Database_Section_P_Sort_->Get_List_Info_Sorted();
    if (!Is_Present(profile) || orderings.empty()) {
        return;
    }
    for (const auto& ordering : orderings) {
        // Works on a copy, which keeps the ordering's conditions for Find_Match and leaves the
        // priorities of the source ordering as they were.
        auto copy = Make(*ordering);
        copy->lstinfo_Display_Priority_Overwrite =
            Get_Random_List_AB_Explore_Section_Sort(ordering->lstinfo_Display_Priority_Overwrite);
        if (!copy->lstinfo_Display_Priority_Overwrite.empty()) {
            profile->lstinfo_AB_Explore_Section_Sort.push_back(std::move(copy));
        }
    }
    Database_Profile_->Try_Save_File();
}

List<Info_StrToInt>
Master_Personalization::Get_Random_List_AB_Explore_Section_Sort(const List<Info_StrToInt>& priorities) {
    List<Info_StrToInt> shuffled;
    std::vector<int> pool;
    for (const auto& priority : priorities) {
        // Unnamed entries and those with priority 0 are dropped, so their values do not enter the
        // draw either.
        if (!priority->str_Value_In.empty() && priority->int_Value_Out != 0) {
            shuffled.push_back(Make(*priority));
            pool.push_back(priority->int_Value_Out);
        }
    }
    for (const auto& priority : shuffled) {
        // Draws without putting back, so each priority is given out exactly once and the pool
        // holds as many values as there are entries left. From A 10, B 20, C 30, drawing the
        // indexes 1, 1, 0 gives A 20, B 30, C 10.
        const auto drawn = pool.begin() + Get_Random().Below(static_cast<int>(pool.size()));
        priority->int_Value_Out = *drawn;
        pool.erase(drawn);
    }
    return shuffled;
}

} // namespace settee
