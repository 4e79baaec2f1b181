/*
 * Turns a save failure into a toast in two steps: a failure found at the start or heard later
 * waits in one field, and the next update takes it out and shows it. A second failure before that
 * update replaces the first.
 */
#include "frame/toast/master_save_notice.h"

#include "engine/text.h"
#include "frame/texts/master_loc.h"
#include "frame/toast/master_toast.h"
#include "stores/master_json.h"

namespace settee {
namespace {

std::string_view Reason_Key(platform::Save_Trouble trouble) {
    switch (trouble) {
    case platform::Save_Trouble::Disk_Full: return "Save_Trouble_Disk_Full"_loc;
    case platform::Save_Trouble::Not_Writable: return "Save_Trouble_Not_Writable"_loc;
    case platform::Save_Trouble::Other: break;
    }
    return "Save_Trouble_Other"_loc;
}

} // namespace

void Master_Save_Notice::Start() {
    // Saving may have failed before this scene, while the app started.
    _untold = Master_JSON_->Get_Save_Trouble();
    Listen(Master_JSON_->On_Saving_Failed, [this](platform::Save_Trouble trouble) { _untold = trouble; });
}

void Master_Save_Notice::Update(float /*frame_time*/) {
    // The exchange empties the field as it reads it, so one failure gives one toast and not one in
    // each frame.
    if (const auto trouble = std::exchange(_untold, std::nullopt)) {
        Master_Toast_->Try_Add_Toast(Master_Loc_->Get_Value("Save_Trouble_Header"_loc),
                                     Master_Loc_->Get_Value(Reason_Key(*trouble)), true);
    }
}

} // namespace settee
