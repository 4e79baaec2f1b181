// The section with one tile for each type of activity.
#pragma once

#include "engine/holder.h"
#include "home/section/specific_section.h"

namespace settee {

class Database_Browse;
class Database_Template;

class Specific_Section_Browse final : public Specific_Section {
public:
    using Specific_Section::Specific_Section;

private:
    void Try_Enable_Section_Specific() override;
    void Set_Is_Legit_Content_Specific() override {
        _bln_Is_Legit_Content_Specific = Transform_Browse_Holder_.Get_Count() > 0;
    }

    engine::Ref<Database_Browse> Database_Browse_{this};
    engine::Ref<Database_Template> Database_Template_{this};
    // Only tiles that lead somewhere are kept.
    engine::Holder Transform_Browse_Holder_{this, "tiles"};
};

} // namespace settee
