// Turns the picture names that records hold into sprite paths. Only packaged images resolve, whatever a
// remote record says; anything else gives the fallback picture, or an empty path when that is missing too.
#pragma once

#include "records/info_gamesprite.h"
#include "stores/database.h"

namespace settee {

class Database_GameSprite final : public Database<Info_GameSprite> {
public:
    using Database::Database;

    void Enable_Initiate() override;

    // What engine::Image::Set_Sprite takes.
    [[nodiscard]] std::string Get_Sprite_ViaName(std::string_view name) const { return Get_Path_ViaName(name); }

    // Names are compared lower-cased, but not trimmed. A record whose picture is missing is passed over.
    [[nodiscard]] std::string Get_Path_ViaName(std::string_view name) const;
    [[nodiscard]] std::string Get_Path_ViaSpriteID(int id) const;
    [[nodiscard]] bool Get_Exists_Asset_ViaPath(std::string_view path) const;

private:
    void Safety_Check() const;
};

} // namespace settee
