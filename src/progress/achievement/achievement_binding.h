// The couple's progress on an achievement, together with that achievement's definition.
#pragma once

#include "records/info_achievement.h"
#include "records/info_achievement_save.h"
#include "stores/database_achievement.h"

namespace settee {

struct Achievement_Binding {
    [[nodiscard]] static Achievement_Binding Of(Shared<Info_Achievement_Save> save, const Database_Achievement& store) {
        auto info = Is_Present(save) ? store.Get_Info_ViaID(save->int_ID) : nullptr;
        return {std::move(save), std::move(info)};
    }

    [[nodiscard]] int Get_Tier_Count() const {
        return Is_Present(save) && Is_Present(info) ? static_cast<int>(info->lstflt_Requirement_Amount.size()) : 0;
    }
    // Only such an achievement takes progress, and gets a tile or a card.
    [[nodiscard]] bool Get_Passed_Safety_Check() const { return Get_Tier_Count() > 0 && info->bln_Is_Enabled; }
    [[nodiscard]] bool Get_Is_Complete() const { return save->int_Requirement_Completed >= Get_Tier_Count(); }

    Shared<Info_Achievement_Save> save;
    Shared<Info_Achievement> info;
};

} // namespace settee
