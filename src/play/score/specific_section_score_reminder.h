// The home section that says a check-in is due, and leads to the score tab.
#pragma once

#include "home/section/specific_section.h"

namespace settee {

class Specific_Home_Screen_Score;

class Specific_Section_Score_Reminder final : public Specific_Section {
public:
    using Specific_Section::Specific_Section;

    void Try_Canvas_Click(std::string_view command) override;

private:
    engine::Ref<Specific_Home_Screen_Score> Specific_Home_Screen_Score_{this};
};

} // namespace settee
