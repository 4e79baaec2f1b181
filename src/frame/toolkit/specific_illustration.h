// A picture chosen by its sprite name, so that the remote configuration can swap it.
// Drawn by `Picture { element: view.illustration.picture }`.
#pragma once

#include "engine/elements.h"

namespace settee {

class Database_GameSprite;

class Specific_Illustration final : public engine::Component {
public:
    Specific_Illustration(engine::World& world, std::string sprite_name)
        : Component(world), _str_GameSprite_Name(std::move(sprite_name)) {}

    // Also runs at the start. In the loading scene the sprites are not loaded by then.
    void Try_Update_Visual();

private:
    void Start() override { Try_Update_Visual(); }

    engine::Ref<Database_GameSprite> Database_GameSprite_{this};
    engine::Image Image_Illustration_{this, "picture"};
    std::string _str_GameSprite_Name;
};

} // namespace settee
