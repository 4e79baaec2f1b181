// The content compiled into the binary, and the build settings that come with it.
#pragma once

#include "platform/files.h"
#include "platform/settings.h"

#include <span>

namespace app {

struct Packaged_File {
    std::string_view path;
    std::string_view content;
};

// Sorted by path. The build generates the definition from content/.
[[nodiscard]] std::span<const Packaged_File> Packaged_Files();

class Built_In_Package final : public platform::Package {
public:
    [[nodiscard]] std::optional<std::string_view> Read(std::string_view path) const override;
};

[[nodiscard]] platform::Settings Built_In_Settings();

} // namespace app
