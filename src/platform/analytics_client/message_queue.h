// The messages that the analytics service has not yet accepted, oldest first, mirrored in a file
// with one JSON object on each line. When it is full the oldest messages make room.
#pragma once

#include "platform/analytics_client/client_file.h"

#include <cstdint>
#include <deque>

namespace platform {

class Message_Queue {
public:
    static constexpr std::size_t max_bytes = std::size_t{4} << 20;
    static constexpr std::size_t max_batch_messages = 50;

    struct Batch {
        std::string body;
        // How many messages had ever been queued up to the batch's last. Unlike a count from the
        // front, it stays true when old messages are dropped while the batch is under way.
        std::uint64_t end = 0;
    };

    // Takes over what an earlier run left, without any damaged line, and made valid UTF-8 as the other files are.
    Message_Queue(Files& files, Log& log);

    [[nodiscard]] bool Is_Empty() const { return _messages.empty(); }
    void Push(std::string message);

    // The oldest messages. They stay in the queue until the batch is removed.
    [[nodiscard]] Batch Peek_Batch() const;
    void Remove_Up_To(std::uint64_t end);

    // Writes nothing unless something has changed.
    void Save();

private:
    void Append(std::string message);
    void Pop();

    Client_File _file;
    Log& _log;
    bool _has_dropped_large = false;
    std::deque<std::string> _messages;
    std::size_t _bytes = 0;
    std::uint64_t _popped = 0;
};

} // namespace platform
