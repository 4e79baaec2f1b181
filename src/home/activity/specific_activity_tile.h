// What the pack, exercise and quiz items share: the tile that ActivityTile.qml draws, with a name,
// a type, a picture, the "New" label and a progress bar that follows the save.
#pragma once

#include "home/activity/specific_activity.h"

namespace settee {

class Master_Color;

class Specific_Activity_Tile : public Specific_Activity {
public:
    void Try_Canvas_Click(std::string_view command) final;

protected:
    // The type that the record must have. A tap sends "Activity_<type>_Interact".
    Specific_Activity_Tile(engine::World& world, std::string_view type);

    // Runs on that command, after the "New" label has gone.
    virtual void Open_Activity() = 0;
    // Runs when the tile is drawn and when the save's index changes. The bar starts hidden.
    virtual void Update_Fill_Progression_Bar() {}

    void Enable_Initiate_Specific() override;
    void Update_Visual() override;

    engine::Image _obj_Progression_Bar{this, "progress", false};
    // Shown beside the type when it is not empty.
    engine::Text _tmp_Question_Counter{this, "counter"};

private:
    void Try_Enable_Activity_Specific() final;
    void Try_Populate_Activity_Default() final;
    void Show_Sprite(engine::Image& image, std::string_view name) const;

    engine::Ref<Master_Color> Master_Color_{this};
    std::string_view _type;
    engine::Property<std::string> _command;
    engine::Text _tmp_Name{this, "name"};
    engine::Text _tmp_Type_Name{this, "type"};
    engine::Image Image_Illustration_{this, "illustration"};
    engine::Image Image_Background_{this, "background"};
};

} // namespace settee
