/*
 * Draws the tile that several kinds of activity share and turns its tap command into
 * Open_Activity. The first gate accepts only records of the tile's own type. Once the save exists,
 * listeners on it keep the progress bar and the "New" label in step, and Update_Visual redraws the
 * rest from the record.
 */
#include "home/activity/specific_activity_tile.h"

#include "frame/screens/master_color.h"
#include "frame/texts/master_loc.h"
#include "stores/database_gamesprite.h"

namespace settee {

// The type "Pack" makes the command "Activity_Pack_Interact". _type is only a view, so the text
// passed in must outlive the tile, as a literal does.
Specific_Activity_Tile::Specific_Activity_Tile(engine::World& world, std::string_view type)
    : Specific_Activity(world), _type(type),
      _command(this, "command", engine::Format("Activity_{0}_Interact", {type})) {}

void Specific_Activity_Tile::Enable_Initiate_Specific() {
    const bool is_legit = Get_Is_Type_Activity(_type);
    // A record of another type fails the gate below, so its label is left alone.
    if (is_legit) {
        Try_Add_Label_New();
    }
    Set_Is_Legit_Initiate_Specific(is_legit);
}

void Specific_Activity_Tile::Try_Enable_Activity_Specific() {
    // Relies on Try_Initiate_Activity_Save having run just before, since the save is dereferenced
    // here.
    Listen(Info_Activity_Save_->On_int_Last_Known_Index_ValueChange(), [this] { Update_Fill_Progression_Bar(); });
    Listen(Info_Activity_Save_->On_bln_Has_Introduction_ValueChange(),
           [this] { Remove_Label_New_ViaHasIntroduction(); });
}

void Specific_Activity_Tile::Try_Populate_Activity_Default() {
    // A tile stands for the activity itself, so its own id is the applicable one. The pack's bar
    // looks for that same id among the completed ones.
    Info_Activity_Save_->int_Last_Known_Applicable_ID = Info_Activity_->int_ID;
}

void Specific_Activity_Tile::Update_Visual() {
    const Info_Activity& info = *Info_Activity_;
    _tmp_Name.Set_Text(Master_Loc_->Get_Value(info.str_Name_Loc));
    _tmp_Name.Set_Color(Master_Color_->Get_Color_UseDarkMode(info.bln_Use_Dark_Mode));
    _tmp_Type_Name.Set_Text(Master_Loc_->Get_Value(info.str_Type_Name_Loc));
    Show_Sprite(Image_Illustration_, info.str_Illustration_Sprite_Name);
    Show_Sprite(Image_Background_, info.str_Background_Sprite_Name);
    // The tile has the colour of its play screen, or else one on which its text can be read.
    Image_Background_.Set_Color(Master_Color_->Get_Is_Color_ViaHex(info.str_Color_Hex_Play_Background)
                                    ? Master_Color_->Get_Color_ViaHex(info.str_Color_Hex_Play_Background)
                                    : Master_Color_->Get_Color_UseDarkMode(!info.bln_Use_Dark_Mode));
    // The listener reacts only to a change of index, so the first state of the bar has to be drawn
    // here.
    Update_Fill_Progression_Bar();
}

void Specific_Activity_Tile::Show_Sprite(engine::Image& image, std::string_view name) const {
    // An empty name hides the image and clears its sprite without a lookup, so no earlier picture
    // stays behind.
    image.Set_Active(!name.empty());
    image.Set_Sprite(name.empty() ? std::string() : Database_GameSprite_->Get_Sprite_ViaName(name));
}

void Specific_Activity_Tile::Try_Canvas_Click(std::string_view command) {
    if (Try_Begin_Interaction() && command == _command.Get() && Info_Activity_) {
        // Goes before Open_Activity, so that Get_Had_Label_New already has its answer when the
        // introduction or play starts.
        Try_Remove_Label_New();
        Open_Activity();
    }
}

} // namespace settee
