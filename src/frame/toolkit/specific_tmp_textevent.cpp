/*
 * Splits a localised text into runs and turns a tap on a link into an event. Two parallel lists
 * hold each run's text and link id, rebuilt together when the language changes, so one position
 * serves both.
 */
#include "frame/toolkit/specific_tmp_textevent.h"

#include "frame/texts/master_loc.h"

#include <algorithm>

namespace settee {

void Specific_TMP_TextEvent::Start() {
    Update_Visual();
    Listen(Master_Loc_->On_Language_Changed(), [this] { Update_Visual(); });
}

void Specific_TMP_TextEvent::Update_Visual() {
    std::vector<std::string> runs;
    std::vector<std::string> ids;
    for (auto& run : engine::Split_Links(Master_Loc_->Get_Value(_str_Loc_Key))) {
        runs.push_back(std::move(run.text));
        ids.push_back(std::move(run.link));
    }
    _runs.Set(std::move(runs));
    _ids.Set(std::move(ids));
}

void Specific_TMP_TextEvent::Try_Canvas_Click(std::string_view command) {
    const auto& ids = _ids.Get();
    const auto link = std::ranges::find(ids, command);
    // Plain runs have an empty id, so an empty command would match one of them.
    if (command.empty() || link == ids.end() || !Is_Active_In_Hierarchy()) {
        return;
    }
    // Counts only links: for ids "", "Terms", "", "Privacy", a tap on "Privacy" finds position 3
    // but reports index 1.
    const auto index = std::count_if(ids.begin(), link, [](const std::string& id) { return !id.empty(); });
    const std::string text = _runs.Get()[static_cast<std::size_t>(link - ids.begin())];
    onLinkSelection.Raise(std::string(command), text, static_cast<int>(index));
}

} // namespace settee
