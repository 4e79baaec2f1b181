// What every content store does, whatever its kind of record: the loader, the remote settings and the
// developer panel reach all of them through this. Master_Database_Loader finds one by its kind.
#pragma once

#include "engine/component.h"
#include "records/fields.h"

namespace settee {

class Master_JSON;

class Store : public engine::Component {
public:
    // As in the names of its file and its remote keys: "Card", "Loc_French".
    [[nodiscard]] std::string_view Get_Kind() const { return _kind; }
    [[nodiscard]] std::string Get_FileName() const;
    // The live list, as Get_List_Info answers it.
    [[nodiscard]] virtual List_Ref Get_Records() = 0;

    // Loads the saved copy, which wins whole, even with an empty list or none named. Without a sound
    // one it loads the built-in copy.
    virtual void Enable_Initiate();
    virtual void Save_File();
    // Goes back to the built-in copy and saves it, which drops every override.
    virtual void Force_ReLoad_File();
    // Try_File_Override_RemoteConfiguration with the records of a JSON text. A text that cannot be
    // parsed changes nothing, is logged and gives false.
    virtual bool Try_File_Override_Json(std::string_view text) = 0;

protected:
    Store(engine::World& world, std::string_view kind) : Component(world), _kind(kind) {}

    // The list as it stands, for loading and saving.
    [[nodiscard]] virtual List_Ref Get_Stored() = 0;
    // After a load, a reload or an override.
    virtual void On_Records_Changed() {}
    [[nodiscard]] bool Parse_Override(std::string_view text, List_Ref incoming) const;

private:
    engine::Ref<Master_JSON> Master_JSON_{this};
    std::string_view _kind;
};

} // namespace settee
