// The app's private data folder and the read-only files packaged with it.
#pragma once

#include "platform/service.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Why an operation failed, in words for the log; nothing when it worked.
using Failure = std::optional<std::string>;

// What a couple could do about a save that failed.
enum class Save_Trouble {
    Other,
    Disk_Full,
    // The folder, or the disk it is on, does not let this program write there.
    Not_Writable,
};

struct Save_Problem {
    // For the log.
    std::string reason;
    Save_Trouble trouble = Save_Trouble::Other;
};

// Nothing when the save worked.
using Save_Failure = std::optional<Save_Problem>;

[[nodiscard]] inline Failure Reason_Of(const Save_Failure& failure) {
    return failure ? Failure(failure->reason) : std::nullopt;
}

struct Read_Result {
    enum class Status {
        Read,
        Missing,
        // The file is there but the device did not hand it over; its content may be sound.
        Failed,
        // What is there is no file that a save could have left: a folder, a pipe, a device, a link to
        // nothing, or a file far larger than any that is written here. It is damaged like bad content.
        Unusable,
    };

    Status status = Status::Missing;
    // The content when read, the reason when failed.
    std::string text;
};

// Names are plain file names, without a folder.
class Files : public Service {
public:
    [[nodiscard]] virtual bool Exists(std::string_view name) const = 0;
    [[nodiscard]] virtual Read_Result Read(std::string_view name) const = 0;
    // Complete or absent: whatever happens, the file holds its old content or the new one.
    [[nodiscard]] virtual Save_Failure Write(std::string_view name, std::string_view content) = 0;
    // Fails rather than replace a file of the new name.
    [[nodiscard]] virtual Failure Rename(std::string_view from, std::string_view to) = 0;
};

// Paths are those below content/, such as "Files/File_Card.txt" and "images/scenes/sofa.svg".
class Package : public Service {
public:
    [[nodiscard]] virtual std::optional<std::string_view> Read(std::string_view path) const = 0;

    // The drawing at a sprite path such as "scenes/sofa". Only packaged images can be named.
    [[nodiscard]] std::optional<std::string_view> Read_Picture(std::string_view sprite) const {
        return Read(std::string("images/").append(sprite).append(".svg"));
    }
};

} // namespace platform
