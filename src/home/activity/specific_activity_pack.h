// The tiles of the activities that are played card by card: packs and exercises.
#pragma once

#include "home/activity/specific_activity_tile.h"

namespace settee {

class Database_Card;
class Master_Pack_Introduction;
class Master_Pack_Play;

// Opens the introduction where one applies, and otherwise play itself.
class Specific_Activity_Cards : public Specific_Activity_Tile {
protected:
    using Specific_Activity_Tile::Specific_Activity_Tile;

private:
    void Open_Activity() final;

    engine::Ref<Master_Pack_Introduction> Master_Pack_Introduction_{this};
    engine::Ref<Master_Pack_Play> Master_Pack_Play_{this};
};

class Specific_Activity_Exercise final : public Specific_Activity_Cards {
public:
    explicit Specific_Activity_Exercise(engine::World& world) : Specific_Activity_Cards(world, "Exercise") {}
};

// A pack also shows how many cards it has, and how far the couple has come.
class Specific_Activity_Pack final : public Specific_Activity_Cards {
public:
    explicit Specific_Activity_Pack(engine::World& world) : Specific_Activity_Cards(world, "Pack") {}

private:
    void Enable_Initiate_Specific() override;
    void Update_Visual() override;
    void Update_Fill_Progression_Bar() override;

    engine::Ref<Database_Card> Database_Card_{this};
    float _flt_Card_Count = 0;
};

} // namespace settee
