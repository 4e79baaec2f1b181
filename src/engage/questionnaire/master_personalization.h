// Orders the home screen by the questionnaire's answers: the first ordering that they match gives
// the sections their priorities, and the activities follow their sections. None of it is saved.
#pragma once

#include "engine/component.h"
#include "records/fwd.h"

namespace settee {

class Database_AB_Setup;
class Database_Activity;
class Database_Profile;
class Database_Section;
class Database_Section_P_Sort;

class Master_Personalization final : public engine::Component {
public:
    using Component::Component;

    // Acts once in a run, and must come before the sections are built.
    void Try_Enable_Initiate();

    // Whether the saved answers meet the conditions. Only the first option of each counts.
    [[nodiscard]] bool Get_Is_MoreInfo_Applicable(const List<Info_MoreInfo_Save>& conditions) const;
    [[nodiscard]] bool Get_Is_AB_Explore_Section_Sort_Applicable() const;
    // The user's own shuffled orderings, which are drawn on first use and then kept for good.
    [[nodiscard]] const List<Info_Section_P_Sort>& Get_List_Info_Section_P_Sort_AB_Explore_Section_Sort();

private:
    [[nodiscard]] Shared<Info_Section_P_Sort> Find_Match(const List<Info_Section_P_Sort>& orderings) const;
    [[nodiscard]] Shared<Info_Section> Find_Section(const Info_StrToInt& priority) const;
    void Try_Section_Sort_Overwrite(const Info_Section_P_Sort& ordering);
    void Try_Activity_Explore_Detail_Sort_Overwrite(const Info_Section_P_Sort& ordering);
    void Try_Generate_List_AB_Explore_Section_Sort();
    [[nodiscard]] List<Info_StrToInt> Get_Random_List_AB_Explore_Section_Sort(const List<Info_StrToInt>& priorities);

    engine::Ref<Database_AB_Setup> Database_AB_Setup_{this};
    engine::Ref<Database_Activity> Database_Activity_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Database_Section> Database_Section_{this};
    engine::Ref<Database_Section_P_Sort> Database_Section_P_Sort_{this};
    bool _bln_Is_Initiated = false;
};

} // namespace settee
