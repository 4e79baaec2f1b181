// One tab of the home screen: a canvas of its own with a scrolling column, drawn by HomeTab.qml.
// The tabs that consist of sections build them here, from the section records of their canvas.
#pragma once

#include "engine/holder.h"
#include "engine/inputs.h"
#include "frame/toolkit/specific_scrollrect_visible_record_misc.h"
#include "records/fwd.h"

namespace settee {

class Database_Profile;
class Database_Section;
class Database_Template;
class Master_Activity;
class Master_Canvas;
class Master_Dev;
class Master_Home_Screen;
class Master_Loc;
class Master_Mixpanel;
class Master_Streak;
class Specific_Section;

class Specific_Home_Screen : public engine::Component {
public:
    // Runs at every build of the home screen.
    void Enable_Initiate();
    // Closes every tab. A kind runs this first, then records its event and calls Show_Canvas.
    virtual void Open_Canvas();
    void Close_Canvas();
    // Builds the tab's screen without showing it, so that opening it later only draws.
    void Prepare_Layout();
    // "Open_Canvas" and "Open_Streak".
    void Try_Canvas_Click(std::string_view command) override;

    void Force_ScrollView_Top() { ScrollRect_.Scroll_To_Top(); }
    // Shows the legitimate sections and hides the others.
    void Try_Safety_Section_IsLegit();

    [[nodiscard]] const std::string& Get_Canvas_Name() const { return _str_Canvas_Name; }
    [[nodiscard]] const std::vector<std::shared_ptr<Specific_Section>>& Get_List_Specific_Section() const {
        return _lst_Specific_Section;
    }

protected:
    Specific_Home_Screen(engine::World& world, std::string canvas_name, std::string mixpanel_screen_name);

    // The steps of Enable_Initiate, in their order.
    virtual void Try_Adjust_Threshold_Specific() {}
    virtual void Try_Initiate_Sections() {}
    virtual void Enable_Initiate_Specific() {}
    virtual void Update_Visual_ViaLanguageChange() {}

    // Starts the input block and opens the tab's canvas.
    void Show_Canvas();
    void Generate_Sections();
    void Open_Streak();

    void Update(float frame_time) override;
    void Link_Header_And_Footer();
    void On_Destroy() override { _lst_Specific_Section.clear(); }

    engine::Ref<Database_Profile> Database_Profile_{this};
    engine::Ref<Database_Template> Database_Template_{this};
    engine::Ref<Master_Canvas> Master_Canvas_{this};
    engine::Ref<Master_Dev> Master_Dev_{this};
    engine::Ref<Master_Loc> Master_Loc_{this};
    engine::Ref<Master_Mixpanel> Master_Mixpanel_{this};

    const std::string _str_Canvas_Name;
    // The origin that screens opened from this tab report.
    const std::string _str_Mixpanel_Screen_Name;
    engine::Scroll_View ScrollRect_{this, "scroll"};
    engine::Child<Specific_ScrollRect_Visible_Record_Misc> Specific_ScrollRect_Visible_Record_Misc_{
        this, "seen", ScrollRect_, [this] { Try_Set_Has_ScrollRec_Moved(); }};

private:
    [[nodiscard]] std::string Get_Template_Name(const Info_Section& info) const;
    void Try_Set_Has_ScrollRec_Moved() { _bln_Has_ScrollRec_Moved = true; }
    engine::Step Unblock_Scroll_Record();

    engine::Ref<Database_Section> Database_Section_{this};
    engine::Ref<Master_Activity> Master_Activity_{this};
    engine::Ref<Master_Home_Screen> Master_Home_Screen_{this};
    engine::Ref<Master_Streak> Master_Streak_{this};

    engine::Link _home{this, "home"};
    engine::Link _streak{this, "streak"};
    engine::Holder Transform_Section_Holder_{this, "sections"};
    // A section joins this list only after its gates have run.
    std::vector<std::shared_ptr<Specific_Section>> _lst_Specific_Section;
    bool _bln_Has_ScrollRec_Moved = false;
    bool _bln_Record_ScrollRec_Moved_Blocked = false;
};

} // namespace settee
