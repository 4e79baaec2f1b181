/*
 * Walks a fixed table of kinds and hands the text that the remote document holds for each to the
 * store of that kind.
 */
#include "remote/content_overrides.h"

#include "engine/text.h"
#include "remote/remote_document.h"
#include "stores/master_database_loader.h"
#include "stores/store.h"

namespace settee {
namespace {

// In the order of application. Weekly goals, quizzes and the profile have no override.
// clang-format off
constexpr std::string_view overridden_kinds[] = {
    "AB", "AB_Setup", "Achievement", "Activity", "Browse", "Card", "Daily", "GameRule", "GameSprite", "Label",
    "Language", "Loc_English", "Loc_French", "Loc_German", "Loc_Italian", "Loc_Polish", "Loc_Portuguese",
    "Loc_Spanish", "MoreInfo", "MoreInfo_Options", "Notification", "Progression_P_Sort", "Refresh_Calendar",
    "Refresh_Rate", "Score", "Score_Card", "Score_Feedback", "Section", "Section_P_Sort", "Section_View", "Stat",
    "Threshold",
};
// clang-format on

} // namespace

void Override_Content(const Master_Database_Loader& stores, const Remote_Document& document, std::string_view prefix,
                      bool including_ab) {
    for (const std::string_view kind : overridden_kinds) {
        if (including_ab || kind != "AB") {
            // With the prefix live, the kind Card is looked up as live_json_Card.
            const std::string key = engine::Format("{0}_json_{1}", {prefix, kind});
            // The result is used at once, so a name in the table must be one that Find_Store
            // knows.
            stores.Find_Store(kind)->Try_File_Override_Json(document.Get_Json(key));
        }
    }
}

} // namespace settee
