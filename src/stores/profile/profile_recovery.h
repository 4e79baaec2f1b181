// Reads the saved profile so that nothing a couple has saved is thrown away. A copy of the last profile
// that loaded well is kept, and a damaged file is moved aside under a new name before that copy takes over.
#pragma once

#include "records/fwd.h"

#include <optional>
#include <string>

namespace platform {
struct Platform;
}

namespace settee {

class Master_JSON;

// The id of the record, among those of the file, that is the user's.
inline constexpr int int_ProfileID = 1;

class Profile_Recovery {
public:
    struct Saved {
        // One of them has the user's id.
        List<Info_Profile> records;
        // They come from the copy, and the profile file is yet to be written.
        bool is_recovered = false;
    };

    Profile_Recovery(Master_JSON& json, const platform::Platform& platform) : _json(json), _platform(platform) {}

    // Nothing when there is neither a sound profile nor a sound copy. Throws std::runtime_error when a
    // file is there but cannot be read or moved aside, since going on would overwrite it.
    [[nodiscard]] std::optional<Saved> Load(const std::string& file_name) const;

private:
    [[nodiscard]] std::optional<List<Info_Profile>> Read_Or_Move_Aside(const std::string& name) const;
    void Move_Aside(const std::string& name) const;

    Master_JSON& _json;
    const platform::Platform& _platform;
};

} // namespace settee
