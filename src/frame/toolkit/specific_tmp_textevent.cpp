#include "frame/toolkit/specific_tmp_textevent.h"

#include "frame/texts/master_loc.h"

#include <algorithm>

namespace settee {

void Specific_TMP_TextEvent::Start() {
    Update_Visual();
    Listen(Master_Loc_->On_Language_Changed(), [this] { Update_Visual(); });
}

void Specific_TMP_TextEvent::Update_Visual() {
    constexpr std::string_view opening = "<link=";
    constexpr std::string_view closing = "</link>";
    std::vector<std::string> runs;
    std::vector<std::string> ids;
    const auto add = [&](std::string_view run, std::string id) {
        if (!run.empty()) {
            runs.emplace_back(run);
            ids.push_back(std::move(id));
        }
    };

    const std::string text = Master_Loc_->Get_Value(_str_Loc_Key);
    std::string_view rest = text;
    while (true) {
        const std::size_t start = rest.find(opening);
        const std::size_t id_end = rest.find('>', start);
        const std::size_t end = rest.find(closing, id_end);
        if (end == std::string_view::npos) {
            break;
        }
        add(rest.substr(0, start), {});
        const std::string_view id = rest.substr(0, id_end).substr(start + opening.size());
        add(rest.substr(0, end).substr(id_end + 1), engine::Replace_All(id, "\"", ""));
        rest.remove_prefix(end + closing.size());
    }
    add(rest, {});
    _runs.Set(std::move(runs));
    _ids.Set(std::move(ids));
}

void Specific_TMP_TextEvent::Try_Canvas_Click(std::string_view command) {
    const auto& ids = _ids.Get();
    const auto link = std::ranges::find(ids, command);
    if (command.empty() || link == ids.end() || !Is_Active_In_Hierarchy()) {
        return;
    }
    const auto index = std::count_if(ids.begin(), link, [](const std::string& id) { return !id.empty(); });
    const std::string text = _runs.Get()[static_cast<std::size_t>(link - ids.begin())];
    onLinkSelection.Raise(std::string(command), text, static_cast<int>(index));
}

} // namespace settee
