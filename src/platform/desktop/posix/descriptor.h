// An open file, closed with its owner. No program that is started from here inherits it.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

namespace platform::desktop {

// A file that this makes is the user's alone.
inline int Open(const char* path, int flags) {
    return ::open(path, flags | O_CLOEXEC, 0600);
}

class Descriptor {
public:
    explicit Descriptor(int number) : _number(number) {}
    Descriptor(const std::filesystem::path& path, int flags) : _number(Open(path.c_str(), flags)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (Is_Open()) {
            ::close(_number);
        }
    }

    [[nodiscard]] int Get() const { return _number; }
    [[nodiscard]] bool Is_Open() const { return _number >= 0; }
    [[nodiscard]] int Release() { return std::exchange(_number, -1); }

private:
    int _number;
};

} // namespace platform::desktop
