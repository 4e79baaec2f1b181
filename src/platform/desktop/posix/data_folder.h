// The private data folder on disk. It is locked while this object lives, so that a second start
// cannot overwrite the first one's saves.
#pragma once

#include "platform/files.h"

#include <filesystem>

namespace platform::desktop {

// Reads any file whole.
[[nodiscard]] Read_Result Read_File(const std::filesystem::path& path);

// Temporary file, checked write, sync, rename, sync of the folder.
[[nodiscard]] Failure Write_File(const std::filesystem::path& path, std::string_view content);

class Data_Folder final : public Files {
public:
    // $XDG_DATA_HOME/settee, or the same below the home folder.
    [[nodiscard]] static std::filesystem::path Default_Path();

    // Makes the folder when it is missing. Throws std::runtime_error when it cannot be written or
    // another start holds it.
    explicit Data_Folder(std::filesystem::path path);
    ~Data_Folder() override;

    [[nodiscard]] const std::filesystem::path& Get_Path() const { return _path; }

    [[nodiscard]] bool Exists(std::string_view name) const override;
    [[nodiscard]] Read_Result Read(std::string_view name) const override { return Read_File(_path / name); }
    [[nodiscard]] Failure Write(std::string_view name, std::string_view content) override {
        return Write_File(_path / name, content);
    }
    [[nodiscard]] Failure Rename(std::string_view from, std::string_view to) override;

private:
    std::filesystem::path _path;
    int _lock = -1;
};

} // namespace platform::desktop
