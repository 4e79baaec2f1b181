/*
 * Answers questions about the partners' names from the list in the profile, and lets the couple
 * change them through two pairs of inputs. Enable_Initiate has to run first: it fills an empty
 * list and binds the inputs to the partners' records. From then on a saved input writes straight
 * into the record that the lookups read, and Try_Save_Name hands the changed list back to the
 * profile. Open_Canvas, Try_Canvas_Click and Try_Interaction_Save carry the settings screen from
 * opening to saving.
 */
#include "engage/names/master_portfolio.h"

#include "analytics/master_mixpanel.h"
#include "engine/random.h"
#include "frame/screens/master_canvas.h"
#include "frame/texts/master_loc.h"
#include "frame/toast/master_toast.h"
#include "home/master_home_screen.h"
#include "stores/profile/database_profile.h"

#include <algorithm>

namespace settee {

void Master_Portfolio::Enable_Initiate() {
    if (Get_List_Info().empty()) {
        Generate_Portfolio_Name_Default();
    }
    Bind(Get_Setting_Inputs());
    Bind(Get_List_Specific_Portfolio_Name_Welcome());
}

void Master_Portfolio::Generate_Portfolio_Name_Default() {
    List<Info_Portfolio> partners;
    for (const int id : {1, 2}) {
        partners.push_back(Make<Info_Portfolio>({.int_ID = id, .str_Name = Get_Portfolio_Name_Default(id)}));
    }
    Database_Profile_->Set_List_Portfolio(std::move(partners));
}

void Master_Portfolio::Bind(const Name_Inputs& inputs) {
    const auto& partners = Get_List_Info();
    // Stops at the shorter of the two, so with one partner in the profile the second input keeps
    // whatever it was bound to before, at first nothing.
    for (std::size_t i = 0; i < std::min(inputs.size(), partners.size()); ++i) {
        inputs[i]->Enable_Initiate(partners[i]);
    }
}

List<Info_Portfolio>& Master_Portfolio::Get_List_Info() const {
    return Database_Profile_->Get_List_Portfolio();
}

std::string Master_Portfolio::Get_Portfolio_Name_Default(int id) const {
    return Master_Loc_->Get_Value(id == 2 ? "Welcome_DefaultName2"_loc : "Welcome_DefaultName1"_loc);
}

// The index counts from 0 and the default names from 1, so a missing second partner, index 1, gets
// default name 2.
std::string Master_Portfolio::Get_Name_At(int index) const {
    const auto& partners = Get_List_Info();
    return index < std::ssize(partners) ? Get_Shown(partners[static_cast<std::size_t>(index)]->str_Name)
                                        : Get_Portfolio_Name_Default(index + 1);
}

std::string Master_Portfolio::Get_Shown(std::string_view name) {
    return engine::Elide(name, Specific_Portfolio_Name::int_Name_Length_Max);
}

std::string Master_Portfolio::Get_Portfolio_Random() const {
    return Get_Name_At(Get_Random().Below(static_cast<int>(Get_List_Info().size())));
}

std::string Master_Portfolio::Get_Portfolio_Other(std::string_view name) const {
    if (name.empty() || Get_List_Info().empty()) {
        return Get_Portfolio_Random();
    }
    // Compares the names as they are shown, letter for letter. With Ana and Ben, "Ana" gives Ben,
    // while "Ben" and a name that neither has give Ana.
    for (const auto& partner : Get_List_Info()) {
        if (std::string shown = Get_Shown(partner->str_Name); shown != name) {
            return shown;
        }
    }
    return Get_Portfolio_Name_Default(2);
}

std::string Master_Portfolio::Get_Portfolio_Name_ViaID(int id) const {
    const auto& partners = Get_List_Info();
    const auto found = std::ranges::find(partners, id, &Info_Portfolio::int_ID);
    return found == partners.end() ? Get_Portfolio_1() : Get_Shown((*found)->str_Name);
}

// If both partners have the same name, the one earlier in the list wins.
int Master_Portfolio::Get_Portfolio_ID(std::string_view name) const {
    for (const auto& partner : Get_List_Info()) {
        if (engine::Same_Name(Get_Shown(partner->str_Name), name)) {
            return partner->int_ID;
        }
    }
    return 0;
}

std::vector<std::string> Master_Portfolio::Get_List_String() const {
    std::vector<std::string> names;
    std::ranges::transform(Get_List_Info(), std::back_inserter(names),
                           [](const auto& partner) { return Get_Shown(partner->str_Name); });
    return names;
}

// The flags are raised only by a save and cleared by a reset, so ask after Try_Save_Name and
// before the next reset.
bool Master_Portfolio::Get_Name_Changed(const Name_Inputs& inputs) {
    return std::ranges::any_of(inputs, &Specific_Portfolio_Name::Get_Has_Adjusted_Name);
}

int Master_Portfolio::Get_Name_Edit_Counter(const Name_Inputs& inputs) {
    return inputs[0]->Get_Temporary_Name_Edit_Counter() + inputs[1]->Get_Temporary_Name_Edit_Counter();
}

void Master_Portfolio::Try_Save_Name(const Name_Inputs& inputs) {
    std::ranges::for_each(inputs, &Specific_Portfolio_Name::Try_Save_Name);
    // The inputs have written into the records of this very list, so the profile gets its own list
    // back, now changed.
    Database_Profile_->Set_List_Portfolio(Get_List_Info());
    Master_Home_Screen_->Try_OfActivity_Update_Description();
}

void Master_Portfolio::Open_Canvas() {
    // Binding anew brings the placeholders into the present language.
    Bind(Get_Setting_Inputs());
    // Has to follow Bind, since a reset reads the name from the bound record. It also drops text
    // that was typed but never saved, and the edit counts of the last visit.
    std::ranges::for_each(Get_Setting_Inputs(), &Specific_Portfolio_Name::Try_Reset_SettingsFlow);
    Master_Mixpanel_->Record_Event_Update_Name_Open();
    Master_Mixpanel_->Timer_Start_Event_Update_Name_Close();
    Master_Canvas_->Reset_Blocker();
    Master_Canvas_->Canvas_Open_ViaName("Canvas_Update_Name");
}

void Master_Portfolio::Try_Canvas_Click(std::string_view command) {
    if (Master_Canvas_->Get_Is_Blocked()) {
        return;
    }
    if (command == "Close") {
        Master_Mixpanel_->Record_Event_Update_Name_Close();
        Master_Canvas_->Canvas_Close_ViaName("Canvas_Update_Name");
    } else if (command == "Save") {
        Try_Interaction_Save();
    }
}

void Master_Portfolio::Try_Interaction_Save() {
    const auto inputs = Get_Setting_Inputs();
    Try_Save_Name(inputs);
    const bool has_changed = Get_Name_Changed(inputs);
    Master_Mixpanel_->Record_Event_Name_Change("Settings", has_changed, Get_Name_Edit_Counter(inputs));
    // A save without a change still closes the screen, shows the toast and records its events;
    // only this mark on the user waits for a real change.
    if (has_changed) {
        Master_Mixpanel_->Set_User_MoreInfo_Did_Name_Change(true);
    }
    Master_Canvas_->Canvas_Close_ViaName("Canvas_Update_Name");
    Master_Toast_->Try_Add_Toast({}, Master_Loc_->Get_Value("Update-Name_Toast_Save"_loc));
    Master_Mixpanel_->Record_Event_Update_Name_Save(has_changed);
}

} // namespace settee
