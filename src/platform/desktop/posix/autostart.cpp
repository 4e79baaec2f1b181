#include "platform/desktop/posix/autostart.h"

#include "engine/text.h"
#include "platform/desktop/posix/data_folder.h"

#include <cstdint>

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;

// A desktop entry escapes twice: each argument of a command, and then the whole value.
std::string Argument(std::string_view text) {
    return '"' + engine::Fill(text, {{"\\", "\\\\"}, {"\"", "\\\""}, {"`", "\\`"}, {"$", "\\$"}, {"%", "%%"}}) + '"';
}

std::string Value(std::string_view text) {
    return engine::Fill(text, {{"\\", "\\\\"}, {"\n", "\\n"}, {"\r", "\\r"}, {"\t", "\\t"}});
}

// FNV-1a. Unlike std::hash it is the same in every build, so a newer one finds the older one's entry.
std::uint64_t Fingerprint(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : text) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    }
    return hash;
}

} // namespace

Autostart::Autostart(const fs::path& program, const fs::path& data_folder) {
    if (const auto config = User_Folder("XDG_CONFIG_HOME", ".config")) {
        const std::string name = "settee-reminders-" + std::to_string(Fingerprint(data_folder.native()));
        _path = *config / "autostart" / (name + ".desktop");
    }
    // TryExec keeps the entry quiet once Settee has been uninstalled.
    _entry = engine::Format(
        "[Desktop Entry]\nType=Application\nName=Settee\nIcon=settee\nNoDisplay=true\n"
        "TryExec={0}\nExec={1}\n",
        {Value(program.native()), Value(Argument(program.native()) + " --data " + Argument(data_folder.native()))});
}

Failure Autostart::Set(bool wanted, Log& log) const {
    if (_path.empty()) {
        return std::nullopt;
    }
    std::error_code error;
    if (!wanted) {
        fs::remove(_path, error);
        return error ? Failure("cannot remove " + _path.string() + ": " + error.message()) : std::nullopt;
    }
    if (Read_File(_path).text == _entry) {
        return std::nullopt;
    }
    fs::create_directories(_path.parent_path(), error);
    return Reason_Of(Write_File(_path, _entry, log));
}

} // namespace platform::desktop
