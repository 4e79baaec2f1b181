// A question whose answers are listed to be tapped, with room for one, several or any number of
// them, and the item that shows one such answer.
#pragma once

#include "engage/questionnaire/specific_moreinfo.h"
#include "engine/holder.h"

namespace settee {

class Database_Template;
class Specific_MoreInfo_List;

class Specific_MoreInfo_Options final : public engine::Component {
public:
    using Component::Component;

    // The list owns the item, and so outlives it.
    void Enable_Initiate(const Info_MoreInfo_Options& option, Specific_MoreInfo_List& list, bool is_one_of_several);
    void Try_Canvas_Click(std::string_view command) override;

    // A rank of 0 shows none: the option is not chosen, or its question takes only one. `picks` is how
    // many are chosen where ranks count, so that a reader hears the place as "2 of 3".
    void Set_Active_VisualOnly(bool is_selected, int rank, int picks) {
        _bln_Is_Active.Set(is_selected);
        _rank.Set(rank);
        _picks.Set(picks);
    }
    [[nodiscard]] const std::string& Get_Option_Name() const { return _str_Option_Name; }

private:
    Specific_Loc _tmp_Description{this, "description"};
    engine::Property<bool> _bln_Is_Active{this, "selected"};
    engine::Property<bool> _is_one_of_several{this, "multiple"};
    // Where it stands among the picks, from 1, since the answer keeps them in the order they were made.
    engine::Property<int> _rank{this, "rank"};
    engine::Property<int> _picks{this, "picks"};
    std::string _str_Option_Name;
    Specific_MoreInfo_List* Specific_MoreInfo_List_ = nullptr;
};

class Specific_MoreInfo_List final : public Specific_MoreInfo {
public:
    using Specific_MoreInfo::Specific_MoreInfo;

    // A single choice replaces the earlier one; a pick beyond the question's limit is not taken.
    void Set_Option_Active(const Specific_MoreInfo_Options& option, bool is_selected);
    [[nodiscard]] Names Get_Option_Selected() const override;

private:
    void Enable_Initiate_Specific() override;
    void Update_Visual() override;
    void Select_Saved(const Names& saved) override;
    [[nodiscard]] Names Get_No_Answer() const override { return {}; }
    void Update_Visual_Options();

    engine::Ref<Database_Template> Database_Template_{this};
    engine::Text _tmp_Loc_Description_Secondary{this, "hint"};
    engine::Holder _options{this, "options"};
    // In the order they were picked.
    std::vector<const Specific_MoreInfo_Options*> _lst_Specific_MoreInfo_Options_Active;
};

} // namespace settee
