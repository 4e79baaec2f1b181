/*
 * Queues contents by name in a map that callers and one worker share under a mutex. One condition
 * variable wakes the worker for new work and Settled when a write ends.
 */
#include "platform/desktop/posix/background_files.h"

namespace platform::desktop {

Background_Files::Background_Files(Files& files)
    : _files(files), _worker([this](const std::stop_token& stop) { Work(stop); }) {}

Save_Failure Background_Files::Write(std::string_view name, std::string_view content) {
    const std::scoped_lock lock(_mutex);
    _waiting[std::string(name)] = content;
    _changed.notify_all();
    return _outcomes[std::string(name)];
}

Files& Background_Files::Settled() const {
    std::unique_lock lock(_mutex);
    // An empty map is not enough: the worker extracts an entry before writing it, and _writing
    // covers that time.
    _changed.wait(lock, [this] { return _waiting.empty() && !_writing; });
    return _files;
}

void Background_Files::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // After a stop the wait still answers true for as long as something is left to write.
    while (_changed.wait(lock, stop, [this] { return !_waiting.empty(); })) {
        const auto file = _waiting.extract(_waiting.begin());
        _writing = true;
        // Writes can queue meanwhile, even for this same name, which then gets a fresh entry.
        lock.unlock();
        Save_Failure outcome = _files.Write(file.key(), file.mapped());
        lock.lock();
        _writing = false;
        _outcomes[file.key()] = std::move(outcome);
        _changed.notify_all();
    }
}

} // namespace platform::desktop
