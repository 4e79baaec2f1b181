/*
 * Loads, saves and resets the list that a derived store exposes through Get_Stored, under a file
 * name built from its kind. Loading and reloading both end in On_Records_Changed, even when no
 * file could be read.
 */
#include "stores/store.h"

#include "engine/text.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "records/json.h"
#include "stores/master_json.h"

#include <tuple>

namespace settee {

// The kind "Card" gives "File_Card.txt".
std::string Store::Get_FileName() const {
    return engine::Format("File_{0}.txt", {_kind});
}

void Store::Enable_Initiate() {
    const std::string file_name = Get_FileName();
    if (!Master_JSON_->Check_File_Exists_InPerma(file_name) ||
        !Master_JSON_->JSON_Load_FromPerma(file_name, Get_Stored())) {
        // If this fails as well, the app goes on with an empty list.
        std::ignore = Master_JSON_->JSON_Load(file_name, Get_Stored());
    }
    On_Records_Changed();
}

void Store::Save_File() {
    Master_JSON_->JSON_Save(Get_Stored(), Get_FileName());
}

void Store::Force_ReLoad_File() {
    // The saved file is overwritten only when the built-in copy has loaded; after a failure it
    // stays as it was.
    if (Master_JSON_->JSON_Load(Get_FileName(), Get_Stored())) {
        Save_File();
    }
    On_Records_Changed();
}

bool Store::Parse_Override(std::string_view text, List_Ref incoming) const {
    const auto problem = Read_Json(text, incoming).problem;
    if (problem) {
        Get_Platform().log.Write(engine::Format("Ignored the remote records of {0}: {1}", {_kind, *problem}));
    }
    return !problem;
}

} // namespace settee
