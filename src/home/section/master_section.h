// Decides which activities a section shows: a fixed list, the welcome picks, the weekly picks or
// the packs to continue. It keeps nothing; the sections store what it answers.
#pragma once

#include "engine/component.h"
#include "records/fwd.h"

namespace settee {

class Database_Activity;
class Database_Profile;
class Database_Refresh_Calendar;
class Database_Section;
class Database_Section_P_Sort;
class Database_Threshold;
class Master_Dev;
class Master_Home_Screen;
class Master_Production_Build_Settings;
class Master_Timer;

class Master_Section final : public engine::Component {
public:
    using Component::Component;

    static constexpr int int_SectionID_Welcome = 3000;

    // The ids that the section's content logic gives now. The random picks differ with every call.
    [[nodiscard]] std::vector<int> Get_List_ActivityID_ViaSection(const Shared<Info_Section>& section) const;
    // Both put those ids into the section's save. At a build, a section with a refresh rate keeps its list,
    // and the profile is not written.
    void Update_List_At_Build(const Shared<Info_Section>& section, Info_Section_Save& save) const;
    void Update_List_At_Refresh(const Shared<Info_Section>& section, const Shared<Info_Section_Save>& save) const;

    // Ids without a record are dropped; disabled records and repeats stay.
    [[nodiscard]] List<Info_Activity> Convert_ActivityID_To_Info_Activity(const std::vector<int>& ids) const;
    // The stored ids as records, behind the activities of the calendar windows that are open for the section.
    [[nodiscard]] List<Info_Activity> Get_List_Info_Activity_WithCalendar(const std::vector<int>& stored_ids,
                                                                          const Shared<Info_Section>& section) const;
    // Without the disabled ones, unless the developer switch shows all.
    [[nodiscard]] List<Info_Activity> Get_List_Showable(List<Info_Activity> activities) const;

    // The analytics name of the section that an activity belongs to, by preference one of the Explore tab; else "NA".
    [[nodiscard]] std::string Get_SectionName_ViaActivityID(int activity_id) const;

private:
    // Reads the counts, once in a run.
    void Start() override;

    [[nodiscard]] std::vector<int> Get_List_Specific(const Info_Section& section) const;
    [[nodiscard]] std::vector<int> Get_List_Welcome() const;
    [[nodiscard]] std::vector<int> Get_List_Weekly(const Info_Section& section) const;
    [[nodiscard]] std::vector<int> Get_List_Continue() const;
    [[nodiscard]] std::vector<int> Get_List_All() const;
    [[nodiscard]] std::vector<int> Draw_Weekly_Eligible(int count, std::vector<int> excluded) const;
    [[nodiscard]] List<Info_Activity> Get_Combine_List_ActivityID(const std::vector<int>& priority_ids,
                                                                  const std::vector<int>& stored_ids,
                                                                  const Shared<Info_Section>& section) const;

    engine::Ref<Database_Activity> Database_Activity_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Database_Refresh_Calendar> Database_Refresh_Calendar_{this};
    engine::Ref<Database_Section> Database_Section_{this};
    engine::Ref<Database_Section_P_Sort> Database_Section_P_Sort_{this};
    engine::Ref<Database_Threshold> Database_Threshold_{this};
    engine::Ref<Master_Dev> Master_Dev_{this};
    engine::Ref<Master_Home_Screen> Master_Home_Screen_{this};
    engine::Ref<Master_Production_Build_Settings> Master_Production_Build_Settings_{this};
    engine::Ref<Master_Timer> Master_Timer_{this};

    int _weekly_count = 5;
    int _welcome_count = 3;
    int _continue_count = 5;
};

} // namespace settee
