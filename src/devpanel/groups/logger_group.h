// Texts that a developer wants to read on the device. The app adds none of its own.
#pragma once

#include "devpanel/dev_group.h"

namespace settee {

class Logger_Group final : public Dev_Group {
public:
    explicit Logger_Group(engine::World& world);

    void Try_Add_Text_Log(std::string_view text);

private:
    Dev_Row& _entries = Body().Add_Line("Entries");
};

} // namespace settee
