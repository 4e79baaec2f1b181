// One activity as a section or the explore list shows it. It passes its gates, makes sure of the
// activity's save and watches its refresh period; the kinds replace the virtual steps.
#pragma once

#include "engine/elements.h"
#include "frame/toolkit/specific_label.h"
#include "home/refresh_period.h"
#include "records/info_activity.h"
#include "records/info_activity_save.h"

namespace settee {

class Database_GameSprite;
class Database_Label;
class Database_Profile;
class Database_Refresh_Rate;
class Master_Activity;
class Master_Canvas;
class Master_Canvas_Flow;
class Master_Dev;
class Master_Loc;
class Master_Mixpanel;
class Specific_Section;

class Specific_Activity : public engine::Component {
public:
    using Component::Component;

    // The section may be null.
    void Enable_Initiate(Shared<Info_Activity> activity, std::shared_ptr<Specific_Section> section);
    // Starts the period that holds now, and lets the kind renew its content.
    void Try_RefreshRate_Next();

    [[nodiscard]] bool Get_Is_Activity_Legit() const;
    [[nodiscard]] const Shared<Info_Activity>& Get_Info() const { return Info_Activity_; }
    [[nodiscard]] const Shared<Info_Activity_Save>& Get_Info_Save() const { return Info_Activity_Save_; }
    [[nodiscard]] const Shared<Info_Section>& Get_Info_Section() const { return Info_Section_; }
    // Both answer "NA" without a section.
    [[nodiscard]] std::string Get_Section_Name() const;
    [[nodiscard]] std::string Get_Screen_Name() const;
    // Whether the "New" label was showing at the tap that last opened the activity.
    [[nodiscard]] bool Get_Had_Label_New() const { return _bln_Had_Label_New; }

    virtual void Try_Refresh_Description() {}
    virtual void Try_Update_Is_Complete_Daily() {}
    [[nodiscard]] virtual Shared<Info_Daily> Get_Info_Daily() const { return nullptr; }

    virtual void Try_Update_Goal(const Shared<Info_Activity>& /*finished*/) {}
    virtual void Try_Reset_Progress_Made_Goal() {}
    [[nodiscard]] virtual bool Get_Has_Progression_Made_Goal() const { return false; }
    [[nodiscard]] virtual float Get_Goal_Points_Percent_Current() const { return 0; }
    [[nodiscard]] virtual float Get_Goal_Points_Percent_Previous() const { return 0; }
    virtual void Dev_Try_Goal_Subtract_Point() {}

protected:
    // The steps of Enable_Initiate, in their order; none runs without a record. The two gate steps set their flag.
    virtual void Enable_Initiate_Specific() { Set_Is_Legit_Initiate_Specific(true); }
    virtual void Try_Initiate_Activity_Save();
    virtual void Try_Enable_Activity_Specific() {}
    virtual void Try_Populate_Activity_Default() {}
    virtual void Enable_Initiate_Trailing_Specific() { Set_Is_Legit_Initiate_Trailing_Specific(true); }
    // Also runs when the language changes.
    virtual void Update_Visual() {}

    // The steps of a new refresh period.
    virtual void Try_Populate_Activity_Refresh() {}
    virtual void Try_RefreshRate_Next_Record_Specific() {}

    void Set_Is_Legit_Initiate_Specific(bool is_legit) { _bln_Is_Legit_Initiate_Specific = is_legit; }
    void Set_Is_Legit_Initiate_Trailing_Specific(bool is_legit) { _bln_Is_Legit_Initiate_Trailing_Specific = is_legit; }
    void Set_Is_Legit_RefreshRate(bool is_legit) { _bln_Is_Legit_RefreshRate = is_legit; }
    // Whether the record's type is this one, lower-cased but not trimmed.
    [[nodiscard]] bool Get_Is_Type_Activity(std::string_view type) const;
    // Whether a period is being watched.
    [[nodiscard]] bool Get_Has_RefreshRate() const { return _period.Get_Is_Running(); }

    // How a kind's Try_Canvas_Click begins: false during the input block; else the activity becomes the latest.
    [[nodiscard]] bool Try_Begin_Interaction();

    void Try_Add_Label_New();
    // For the tap that opens the activity.
    void Try_Remove_Label_New();
    void Remove_Label_New_ViaHasIntroduction();

    void Update(float frame_time) override;

    engine::Ref<Database_GameSprite> Database_GameSprite_{this};
    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Database_Refresh_Rate> Database_Refresh_Rate_{this};
    engine::Ref<Master_Activity> Master_Activity_{this};
    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};
    engine::Ref<Master_Timer> Master_Timer_{this};

    Shared<Info_Activity> Info_Activity_;
    Shared<Info_Activity_Save> Info_Activity_Save_;
    // The section lets go of its items when it is destroyed, so this is no cycle.
    std::shared_ptr<Specific_Section> Specific_Section_;
    Shared<Info_Section> Info_Section_;

private:
    [[nodiscard]] bool Pass_Gates();
    void Try_Initiate_RefreshRate();
    void Update_Visual_ViaLanguageChange();
    void Set_Label_New(bool is_new);

    static constexpr double flt_Duration_RefreshRate_Delay = 0.5;

    engine::Ref<Database_Label> Database_Label_{this};
    engine::Ref<Master_Canvas_Flow> Master_Canvas_Flow_{this};
    engine::Ref<Master_Dev> Master_Dev_{this};
    Refresh_Period _period{this, flt_Duration_RefreshRate_Delay};
    engine::Child<Specific_Label> Specific_Label_New_{this, "newLabel"};
    bool _bln_Is_New = false;
    bool _bln_Had_Label_New = false;
    bool _bln_Is_Legit_Initiate_Specific = false;
    bool _bln_Is_Legit_Initiate_Trailing_Specific = false;
    bool _bln_Is_Legit_RefreshRate = false;
};

} // namespace settee
