/*
 * Each added text becomes an entry captioned with at most its first 15 UTF-16 units and holding
 * the full text as a line inside; the Clear button removes the entries.
 */
#include "devpanel/groups/logger_group.h"

#include "devpanel/groups/groups.h"
#include "engine/holder.h"

namespace settee {

Logger_Group::Logger_Group(engine::World& world) : Dev_Group(world, "Logger") {
    Add_Button(_entries, "Clear", "Logger_Reset", [this] { _entries.Clear_Old(); });
}

void Logger_Group::Try_Add_Text_Log(std::string_view text) {
    constexpr int short_length = 15;
    Dev_Row& entry = _entries.Add_Fold(engine::Utf16_Prefix(text, short_length), "Extend");
    entry.Add_Line(text);
    entry.Toggle_Extend();
}

void Add_Logger_Group(engine::Holder& groups) {
    groups.Emplace<Logger_Group>();
}

} // namespace settee
