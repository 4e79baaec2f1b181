// Files that are written on a thread of their own, so that no frame waits for the disk.
// For data that may lose its last moment to a kill; the couple's saves do not go through here.
#pragma once

#include "platform/files.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace platform::desktop {

class Background_Files final : public Files {
public:
    // `files` must bear a write to one name while another thread uses another name.
    explicit Background_Files(Files& files);

    // Returns at once; of several contents that wait for one name, only the last is written.
    // The failure it reports is that of the name's last finished write.
    [[nodiscard]] Save_Failure Write(std::string_view name, std::string_view content) override;

    // These wait until everything has been written, and so does the destructor.
    [[nodiscard]] bool Exists(std::string_view name) const override { return Settled().Exists(name); }
    [[nodiscard]] Read_Result Read(std::string_view name) const override { return Settled().Read(name); }
    [[nodiscard]] Failure Rename(std::string_view from, std::string_view to) override {
        return Settled().Rename(from, to);
    }

private:
    [[nodiscard]] Files& Settled() const;
    void Work(const std::stop_token& stop);

    Files& _files;
    mutable std::mutex _mutex;
    mutable std::condition_variable_any _changed;
    std::map<std::string, std::string> _waiting;
    std::map<std::string, Save_Failure> _outcomes;
    bool _writing = false;
    // Last, so that it has ended before the rest goes.
    std::jthread _worker;
};

} // namespace platform::desktop
