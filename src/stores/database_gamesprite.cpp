/*
 * Resolves a picture name or id to the path of a packaged image, passing over records whose
 * picture cannot be read. A failed lookup by name ends in the lookup by id, so both share one
 * fallback, the record with id -1.
 */
#include "stores/database_gamesprite.h"

#include "engine/text.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace settee {
namespace {

constexpr int int_ID_Default_Error_SpriteNotFound = -1;

// Folder and file name are joined as they stand, so the folder must bring its own separator.
std::string Path_Of(const Info_GameSprite& info) {
    return info.str_Folder + info.str_FileName;
}

} // namespace

void Database_GameSprite::Enable_Initiate() {
    // The check searches the list, so the records must be loaded first.
    Database::Enable_Initiate();
    Safety_Check();
}

std::string Database_GameSprite::Get_Path_ViaName(std::string_view name) const {
    const auto found = Find([&](const Info_GameSprite& info) {
        return engine::Same_Lowered(info.str_Name, name) && Get_Exists_Asset_ViaPath(Path_Of(info));
    });
    return found ? Path_Of(*found) : Get_Path_ViaSpriteID(int_ID_Default_Error_SpriteNotFound);
}

std::string Database_GameSprite::Get_Path_ViaSpriteID(int id) const {
    // For id 7, records with id 7 are tried first, then those with id -1.
    for (const int wanted : {id, int_ID_Default_Error_SpriteNotFound}) {
        if (const auto found = Find([&](const Info_GameSprite& info) {
                return info.int_ID == wanted && Get_Exists_Asset_ViaPath(Path_Of(info));
            })) {
            return Path_Of(*found);
        }
    }
    return {};
}

bool Database_GameSprite::Get_Exists_Asset_ViaPath(std::string_view path) const {
    // This reads the picture itself, so the lookups compare the name or id first and read only for
    // a match.
    return !path.empty() && Get_Platform().package.Read_Picture(path).has_value();
}

void Database_GameSprite::Safety_Check() const {
    if (Get_Path_ViaSpriteID(int_ID_Default_Error_SpriteNotFound).empty()) {
        Get_Platform().log.Write("The fallback picture is missing");
    }
}

} // namespace settee
