// The file layer under every store. A file has a built-in copy in the package and may have a saved copy
// in the data folder. Nothing is merged, cached or validated here; every failure is logged.
#pragma once

#include "engine/component.h"
#include "platform/files.h"
#include "records/fields.h"

#include <set>

namespace settee {

enum class Load_Status {
    Loaded,
    Missing,
    // The file is there but the device did not hand it over; its content may be sound.
    Unreadable,
    // The text is not a list of these records, or what is there is no file that could hold one.
    Malformed,
};

struct Load_Result {
    Load_Status status = Load_Status::Loaded;
    std::string problem;

    explicit operator bool() const { return status == Load_Status::Loaded; }
};

// File names are whole, such as "File_Card.txt". Pass any list of records as List_Ref(list).
class Master_JSON final : public engine::Component {
public:
    using Component::Component;

    // These replace the list with the built-in or the saved copy, and leave it empty when they fail.
    [[nodiscard]] Load_Result JSON_Load(std::string_view file_name, List_Ref list) const;
    [[nodiscard]] Load_Result JSON_Load_FromPerma(std::string_view file_name, List_Ref list) const;
    // Replaces the saved copy. False when that failed, in which case the old copy is intact.
    bool JSON_Save(List_Ref list, std::string_view file_name);
    // Why some file could not be saved the last time it was; nothing once each has been saved since.
    // No save is tried again here: each change to a store or the profile saves it whole, as ever.
    [[nodiscard]] std::optional<platform::Save_Trouble> Get_Save_Trouble() const;
    // Raised when a save fails while every other file is saved, and so once until saving works again.
    engine::Event<platform::Save_Trouble> On_Saving_Failed;

    [[nodiscard]] bool Check_File_Exists_InPerma(std::string_view file_name) const;
    // The saved copy's text, else the built-in copy's, else nothing.
    [[nodiscard]] std::string Try_Get_Raw_Text_Read(std::string_view file_name) const;

private:
    [[nodiscard]] std::optional<std::string_view> Read_Built_In(std::string_view file_name) const;
    [[nodiscard]] Load_Result Parse(std::string_view text, std::string_view file_name, List_Ref list) const;
    [[nodiscard]] Load_Result Fail(Load_Status status, std::string_view file_name, std::string_view reason) const;

    // The files whose last save failed, and why the latest of those failed.
    std::set<std::string, std::less<>> _unsaved;
    platform::Save_Trouble _trouble = platform::Save_Trouble::Other;
};

} // namespace settee
