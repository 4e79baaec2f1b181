/*
 * Reads the profile file and falls back to its ".copy" when the first gives no usable records.
 * Both names go through Read_Or_Move_Aside, which answers records only if one of them carries
 * int_ProfileID and otherwise renames the file through Move_Aside. A load that fails for a reason
 * other than malformed text ends in an exception, with the file still in place.
 */
#include "stores/profile/profile_recovery.h"

#include "platform/files.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "records/info_profile.h"
#include "stores/master_json.h"
#include "stores/profile/list_search.h"

#include <stdexcept>

namespace settee {

std::optional<Profile_Recovery::Saved> Profile_Recovery::Load(const std::string& file_name) const {
    const std::string copy_name = file_name + ".copy";
    if (auto records = Read_Or_Move_Aside(file_name)) {
        // The copy is written only after the id check has passed, so a profile without the user's
        // record cannot replace a good copy.
        _json.JSON_Save(List_Ref(*records), copy_name);
        return Saved{.records = std::move(*records)};
    }
    // A missing profile leads here too: the last run may have ended just after moving it aside.
    if (auto records = Read_Or_Move_Aside(copy_name)) {
        _platform.log.Write("The profile was restored from " + copy_name);
        return Saved{.records = std::move(*records), .is_recovered = true};
    }
    return std::nullopt;
}

std::optional<List<Info_Profile>> Profile_Recovery::Read_Or_Move_Aside(const std::string& name) const {
    if (!_json.Check_File_Exists_InPerma(name)) {
        return std::nullopt;
    }
    List<Info_Profile> records;
    const Load_Result result = _json.JSON_Load_FromPerma(name, List_Ref(records));
    // Malformed text does not throw: it goes on to the id check below, which decides whether the
    // file is moved aside.
    if (!result && result.status != Load_Status::Malformed) {
        throw std::runtime_error(result.problem + ". The saved profile was left as it is.");
    }
    if (std::ranges::none_of(records, list_search::With(&Info_Profile::int_ID, int_ProfileID))) {
        Move_Aside(name);
        return std::nullopt;
    }
    return records;
}

void Profile_Recovery::Move_Aside(const std::string& name) const {
    // In a folder that cannot be examined every name seems taken; the rename then reports it.
    constexpr int most_damaged_files = 10'000;
    std::string new_name;
    // The first free number wins: with ".damaged-1" and ".damaged-2" present, the file becomes
    // ".damaged-3".
    for (int number = 1; number <= most_damaged_files; ++number) {
        new_name = name + ".damaged-" + std::to_string(number);
        if (!_platform.files.Exists(new_name)) {
            break;
        }
    }
    if (const platform::Failure failure = _platform.files.Rename(name, new_name)) {
        throw std::runtime_error(name + " is damaged and cannot be moved aside: " + *failure);
    }
    _platform.log.Write(name + " holds no usable profile and was moved to " + new_name);
}

} // namespace settee
