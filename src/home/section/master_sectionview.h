// Evaluates the view rules that limit when a section is shown, and keeps each rule's counters.
// The single tests are the table in section_view_tests.h. No test changes anything.
#pragma once

#include "engine/component.h"
#include "home/section/section_view_tests.h"

namespace settee {

class Database_Profile;
class Database_Section;
class Database_Section_View;
class Master_Home_Screen;
class Master_Timer;
class Specific_Home_Screen_Score;

class Master_SectionView final : public engine::Component {
public:
    using Component::Component;
    using Rule = Shared<Info_Section_View>;

    // Every test fails for a missing rule.
    [[nodiscard]] bool Get_Passed_Section_View_Criteria(const Rule& rule) const;
    [[nodiscard]] bool Get_Passed_Section_View_Frequency(const Rule& rule) const;
    [[nodiscard]] bool Get_Passed_Section_View_Blocker_ViaSectionAndView(const Shared<Info_Section>& section,
                                                                         const Rule& rule) const;
    [[nodiscard]] bool Get_Passed_Section_View_Blocker(const Rule& rule) const;
    [[nodiscard]] bool Get_Is_Visible_Section_View(const Rule& rule) const;
    // The first listed section that is built and legitimate, other than the rule's own; empty for none.
    [[nodiscard]] std::string Get_Section_Name_Blocker(const Rule& rule) const;

    // One test of the table, and the value that it looks at. A yes or no is 1 or 0.
    [[nodiscard]] bool Get_Passed(const Section_View_Test& test, const Rule& rule) const;
    [[nodiscard]] float Get_Current(const Section_View_Test& test, const Rule& rule) const;

    // These do nothing for a section without a rule.
    void Try_Enable_Section_View_Save(const Shared<Info_Section>& section);
    void Try_Update_Section_View_Save_ViaGenerate(const Shared<Info_Section>& section);
    void Try_Update_Section_View_Save_ViaInteraction(const Shared<Info_Section>& section);

private:
    [[nodiscard]] bool Get_Passed_All(std::span<const Section_View_Test> tests, const Rule& rule) const;
    // Nothing where there is nothing to measure: no counters, no showing yet or no answer.
    [[nodiscard]] std::optional<float> Try_Get_Current(const Section_View_Test& test,
                                                       const Info_Section_View& rule) const;
    [[nodiscard]] std::optional<float> Get_MoreInfo_Filled_Current(std::string_view question) const;
    [[nodiscard]] std::optional<float> Get_Days_Since(std::string_view date) const;
    [[nodiscard]] Rule Get_Rule(const Shared<Info_Section>& section) const;
    [[nodiscard]] Shared<Info_Section_View_Save> Get_Counters(const Shared<Info_Section>& section) const;

    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Database_Section> Database_Section_{this};
    engine::Ref<Database_Section_View> Database_Section_View_{this};
    engine::Ref<Master_Home_Screen> Master_Home_Screen_{this};
    engine::Ref<Master_Timer> Master_Timer_{this};
    engine::Ref<Specific_Home_Screen_Score> Specific_Home_Screen_Score_{this};
};

} // namespace settee
