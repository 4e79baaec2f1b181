// One block of a home tab, bound to a section record. It passes a fixed series of gates and shows
// only when all are open; it then watches its refresh period and its time limit. The kinds replace
// the virtual steps. A kind's view finds `name`, `refreshLabel` and `timeLabel` here.
#pragma once

#include "engine/elements.h"
#include "frame/toolkit/specific_label.h"
#include "home/refresh_period.h"
#include "records/info_section.h"

namespace settee {

class Database_Label;
class Database_Profile;
class Database_Refresh_Rate;
class Database_Section_View;
class Master_Canvas;
class Master_Dev;
class Master_Home_Screen;
class Master_Loc;
class Master_Mixpanel;
class Master_SectionView;
class Specific_Activity;

class Specific_Section : public engine::Component {
public:
    using Component::Component;

    // Runs the gates. It may run again on a built section.
    void Enable_Initiate(Shared<Info_Section> info);
    // Also reports, for a section without content of its own, whether it is shown.
    void Set_Active(bool active) final;
    void Update_Visual();

    [[nodiscard]] bool Get_Is_Section_Legit() const;
    [[nodiscard]] const Shared<Info_Section>& Get_Info() const { return Info_Section_; }
    // These three answer "NA" without a record.
    [[nodiscard]] std::string Get_Section_Name() const;
    [[nodiscard]] std::string Get_Screen_Name() const;
    [[nodiscard]] std::string Get_Screen_Name_Mixpanel() const;
    [[nodiscard]] bool Get_Has_RefreshRate() const {
        return Info_Section_ && !Info_Section_->str_RefreshRate_Name.empty();
    }
    [[nodiscard]] bool Get_Is_Time_Limited() const { return Info_Section_ && Info_Section_->bln_Is_TimeLimited; }

    void Try_Re_Enable_Section_Continue();
    void Try_Re_Enable_Section_ViaDependency(int section_id);
    virtual void Try_ReEnable_Section_Activity_Goal() {}

    [[nodiscard]] virtual std::vector<std::shared_ptr<Specific_Activity>> Get_List_Specific_Activity() const {
        return {};
    }
    [[nodiscard]] std::vector<int> Get_List_ActivityID() const;
    [[nodiscard]] std::shared_ptr<Specific_Activity> Get_OfActivity_Specific_Activity_ViaActivityID(int id) const;
    [[nodiscard]] bool Get_Contains_ActivityID(int id) const {
        return !!Get_OfActivity_Specific_Activity_ViaActivityID(id);
    }

    virtual void Try_OfActivity_Update_Description() {}
    virtual void Try_OfActivity_Update_Is_Complete_Daily() {}
    virtual void Try_OfActivity_Update_Goal(const Shared<Info_Activity>& /*finished*/) {}
    virtual void Try_OfActivity_Reset_Progress_Made_Goal() {}
    [[nodiscard]] virtual bool Get_OfActivity_Has_Progression_Made_Goal() const { return false; }

    void Dev_Force_RefreshRate_Section();
    void Dev_Force_Refresh_Sections();
    virtual void Dev_Force_Refresh_Activity() {}
    virtual void Dev_Force_Refresh_Activity_Daily() {}
    virtual void Dev_Force_Refresh_Section_Weekly() {}
    virtual void Dev_Force_Refresh_Activity_Goal() {}
    virtual void Dev_Try_Goal_Subtract_Point() {}

protected:
    // The steps of Enable_Initiate, in their order. Each of the four gate steps sets its own flag.
    virtual void Set_Is_Legit_Specifics() { _bln_Is_Legit_Specfics = true; }
    virtual void Enable_Initiate_Specific() { _bln_Is_Legit_Initiate_Specific = true; }
    virtual void Try_Enable_Section_Specific() {}
    virtual void Set_Is_Legit_Content_Specific() { _bln_Is_Legit_Content_Specific = true; }
    virtual void Set_Is_Legit_Specifics_Trailing() { _bln_Is_Legit_Specfics_Trailing = true; }
    // Runs after the title has been set, also when the language changes.
    virtual void Update_Visual_Specific() {}

    // The steps of a new refresh period.
    virtual void Try_Populate_Section_ViaRefresh() {}
    virtual void Try_Record_Event_Section_Refresh_Specific() {}

    // How a clickable kind begins: false during the input block; else it counts and records the interaction.
    [[nodiscard]] bool Try_Begin_Interaction(std::string_view command);
    void Try_Record_Mixpanel_Interaction(std::string_view type);
    // Whether the record's type is this one, trimmed and lower-cased.
    [[nodiscard]] bool Get_Is_Type_Section(std::string_view type) const;
    [[nodiscard]] bool Get_Is_ShowAll() const;

    void Update(float frame_time) override;

    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Home_Screen> Master_Home_Screen_{this};
    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Timer> Master_Timer_{this};

    engine::Text _tmp_Name{this, "name"};
    Shared<Info_Section> Info_Section_;
    Shared<Info_Section_Save> Info_Section_Save_;
    bool _bln_Is_Legit_Specfics = false;
    bool _bln_Is_Legit_Initiate_Specific = false;
    bool _bln_Is_Legit_Content_Specific = false;
    bool _bln_Is_Legit_Specfics_Trailing = false;

private:
    [[nodiscard]] bool Pass_Gates();
    void Try_Initiate_Section_Save();
    void Try_Initiate_RefreshRate();
    void Try_RefreshRate_Next();
    void Try_Initiate_TimeLimited();
    void Try_Initiate_Label(Specific_Label& label, std::string_view name, bool is_wanted);
    void Update_Labels();
    void Try_Initiate_Section_View();
    void Try_Update_Section_View_Save_ViaInteraction();
    void Try_Record_Section_Sort();
    void Update_Visual_ViaLanguageChange();
    [[nodiscard]] double Get_TimeLimited_Remaining() const;

    static constexpr double flt_Duration_RefreshRate_Delay = 0.2;

    engine::Ref<Database_Label> Database_Label_{this};
    engine::Ref<Database_Refresh_Rate> Database_Refresh_Rate_{this};
    engine::Ref<Database_Section_View> Database_Section_View_{this};
    engine::Ref<Master_Dev> Master_Dev_{this};
    engine::Ref<Master_SectionView> Master_SectionView_{this};

    engine::Child<Specific_Label> Specific_Label_RefreshRate_{this, "refreshLabel"};
    engine::Child<Specific_Label> Specific_Label_TimeLimited_{this, "timeLabel"};
    Refresh_Period _period{this, flt_Duration_RefreshRate_Delay};
    // Set while a time limit runs.
    std::optional<Date_Time> DateTime_Time_Limited_End_;
    bool _bln_Has_Passed_Section_View_Save_ViaGeneration = false;
    bool _bln_Has_Passed_Section_View_Save_ViaInteraction = false;
    bool _bln_Is_Legit_SafetyCheck = false;
    bool _bln_Is_Legit_RefreshRate = false;
    bool _bln_Is_Legit_Time_Limited = false;
    bool _bln_Is_Legit_Section_View = false;
};

} // namespace settee
