/*
 * Opens the two tabs made of sections: the shared step closes the other tabs and prepares the
 * layout, then the tab records its event and shows its canvas. ThisWeek also writes a header with
 * two portfolio names, at each build and each opening.
 */
#include "home/tabs/section_tabs.h"

#include "analytics/master_mixpanel.h"
#include "engage/names/master_portfolio.h"
#include "frame/texts/master_loc.h"

namespace settee {

void Specific_Home_Screen_ThisWeek::Try_Initiate_Sections() {
    Generate_Sections();
    Update_Visual_Personalization();
}

void Specific_Home_Screen_ThisWeek::Open_Canvas() {
    Specific_Home_Screen::Open_Canvas();
    Update_Visual_Personalization();
    Master_Mixpanel_->Record_Event_Home_ThisWeek_Open();
    Show_Canvas();
}

void Specific_Home_Screen_ThisWeek::Update_Visual_Personalization() {
    Specific_Loc_Intro_.Re_Enable_Initiate();
    _tmp_ThisWeek_Personalization_Header_Names.Set_Text(
        Master_Loc_->Format("Home_ThisWeek_Personalized_Header_Names"_loc,
                            {Master_Portfolio_->Get_Portfolio_1(), Master_Portfolio_->Get_Portfolio_2()}));
}

void Specific_Home_Screen_ThisWeek::Update_Visual_Personalization_Intro() {
    // Only the intro's text key changes here; the names line is left alone.
    Specific_Loc_Intro_.Enable_Initiate("Home_ThisWeek_Personalized_Header_Intro_First"_loc);
}

void Specific_Home_Screen_Explore::Open_Canvas() {
    Specific_Home_Screen::Open_Canvas();
    Master_Mixpanel_->Record_Event_Home_Explore_Open();
    Show_Canvas();
}

} // namespace settee
