/*
 * Finds built-in content by binary search over the sorted table and reads the build settings from
 * it.
 */
#include "app/package.h"

#include <algorithm>

namespace app {

std::optional<std::string_view> Built_In_Package::Read(std::string_view path) const {
    const auto files = Packaged_Files();
    const auto found = std::ranges::lower_bound(files, path, {}, &Packaged_File::path);
    // lower_bound gives the first path not less than the one sought, so a missing file yields its
    // successor or the end.
    if (found == files.end() || found->path != path) {
        return std::nullopt;
    }
    return found->content;
}

platform::Settings Built_In_Settings() {
    // Without a packaged settings.json, value() throws std::bad_optional_access.
    return platform::Settings(Built_In_Package().Read("settings.json").value());
}

} // namespace app
