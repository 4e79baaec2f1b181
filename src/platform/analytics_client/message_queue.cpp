#include "platform/analytics_client/message_queue.h"

#include "platform/json.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace platform {

Message_Queue::Message_Queue(Files& files, Log& log) : _file("analytics_queue.jsonl", files, log), _log(log) {
    std::istringstream saved(_file.Read());
    for (std::string line; std::getline(saved, line);) {
        // The parser takes a zero byte for the end of the text, and would overlook what follows it.
        if (const auto message = Parse_Json(line);
            !message.HasParseError() && message.IsObject() && line.find('\0') == std::string::npos) {
            // The line is sent as it stands, so an escape must not bring back what no UTF-8 may hold.
            Append(Without_Lone_Surrogate_Escapes(line));
        }
    }
}

void Message_Queue::Push(std::string message) {
    Append(std::move(message));
    _file.Note_Change();
}

Message_Queue::Batch Message_Queue::Peek_Batch() const {
    const std::size_t count = std::min(_messages.size(), max_batch_messages);
    std::string body = R"({"batch":[)";
    for (std::size_t index = 0; index < count; ++index) {
        body.append(index == 0 ? "" : ",").append(_messages[index]);
    }
    return {.body = std::move(body) + "]}", .end = _popped + count};
}

void Message_Queue::Remove_Up_To(std::uint64_t end) {
    while (_popped < end) {
        Pop();
    }
}

void Message_Queue::Save() {
    _file.Write_If_Changed([this] {
        std::string lines;
        lines.reserve(_bytes);
        for (const auto& message : _messages) {
            lines.append(message).push_back('\n');
        }
        return lines;
    });
}

void Message_Queue::Append(std::string message) {
    // A message that can never fit must not push all the others out.
    if (message.size() >= max_bytes) {
        if (!std::exchange(_has_dropped_large, true)) {
            _log.Write("analytics: an event of " + std::to_string(message.size()) +
                       " bytes was dropped, as it is larger than the whole queue; later ones go without a word");
        }
        return;
    }
    _bytes += message.size() + 1;
    _messages.push_back(std::move(message));
    while (_bytes > max_bytes) {
        Pop();
    }
}

void Message_Queue::Pop() {
    _bytes -= _messages.front().size() + 1;
    _messages.pop_front();
    ++_popped;
    _file.Note_Change();
}

} // namespace platform
