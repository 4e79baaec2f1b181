// A fresh folder that is removed with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fake {

class Temporary_Folder {
public:
    Temporary_Folder() {
        std::string pattern = std::filesystem::temp_directory_path() / "settee-XXXXXX";
        // Fills in the X's in place and creates the folder, so the pattern must be a writable
        // string.
        if (!::mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        _path = pattern;
    }
    // A copy's destructor would remove the folder while the other object still uses it.
    Temporary_Folder(const Temporary_Folder&) = delete;
    Temporary_Folder& operator=(const Temporary_Folder&) = delete;
    ~Temporary_Folder() {
        // Takes the error, so that a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace fake
