// The texts of one language, and the dictionary from key to wording that the text lookup reads.
// The seven stores differ only in their names.
#pragma once

#include "records/info_loc.h"
#include "stores/database.h"

#include <unordered_map>

namespace settee {

class Database_Loc : public Database<Info_Loc> {
public:
    struct Key_Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Dictionary = std::unordered_map<std::string, std::string, Key_Hash, std::equal_to<>>;

    // Built when first asked for, as most languages never are. The first record of a key gives its wording.
    // An override or a reload makes a new dictionary and leaves the old one unchanged for whoever holds it.
    [[nodiscard]] std::shared_ptr<const Dictionary> Get_Dictionary() const;
    // The key itself when this language lacks it.
    [[nodiscard]] std::string Get_Value(std::string_view key) const;

protected:
    Database_Loc(engine::World& world, std::string_view kind) : Database(world, kind) {}

private:
    void On_Records_Changed() override { dic_Active.reset(); }

    mutable std::shared_ptr<const Dictionary> dic_Active;
};

class Database_Loc_English final : public Database_Loc {
public:
    explicit Database_Loc_English(engine::World& world) : Database_Loc(world, "Loc_English") {}
};

class Database_Loc_French final : public Database_Loc {
public:
    explicit Database_Loc_French(engine::World& world) : Database_Loc(world, "Loc_French") {}
};

class Database_Loc_German final : public Database_Loc {
public:
    explicit Database_Loc_German(engine::World& world) : Database_Loc(world, "Loc_German") {}
};

class Database_Loc_Italian final : public Database_Loc {
public:
    explicit Database_Loc_Italian(engine::World& world) : Database_Loc(world, "Loc_Italian") {}
};

class Database_Loc_Polish final : public Database_Loc {
public:
    explicit Database_Loc_Polish(engine::World& world) : Database_Loc(world, "Loc_Polish") {}
};

class Database_Loc_Portuguese final : public Database_Loc {
public:
    explicit Database_Loc_Portuguese(engine::World& world) : Database_Loc(world, "Loc_Portuguese") {}
};

class Database_Loc_Spanish final : public Database_Loc {
public:
    explicit Database_Loc_Spanish(engine::World& world) : Database_Loc(world, "Loc_Spanish") {}
};

} // namespace settee
