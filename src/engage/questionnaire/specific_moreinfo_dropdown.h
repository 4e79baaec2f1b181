// A question with one answer, picked from a dropdown. Its first row stands for "no answer yet" and
// goes with the first pick.
#pragma once

#include "engage/questionnaire/specific_moreinfo.h"
#include "frame/toolkit/specific_dropdown.h"

namespace settee {

class Specific_MoreInfo_Dropdown final : public Specific_MoreInfo {
public:
    using Specific_MoreInfo::Specific_MoreInfo;

    [[nodiscard]] Names Get_Option_Selected() const override;

private:
    void Update_Visual() override { Try_Populate_Options(); }
    void Select_Saved(const Names& saved) override;
    [[nodiscard]] Names Get_No_Answer() const override { return {"NA"}; }
    void Try_Populate_Options();
    void Try_OnValueChanged_Dependency();
    void Select(int option_index);

    engine::Dropdown _dropdown{this, "choice"};
    engine::Child<Specific_Dropdown> Specific_Dropdown_{this, "aid", _dropdown,
                                                        [this] { Try_OnValueChanged_Dependency(); }};
    // Rows are told apart by position, since two of them may read the same.
    std::optional<int> _selected_option;
};

} // namespace settee
