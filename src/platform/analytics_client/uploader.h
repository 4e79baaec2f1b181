// Takes messages to the analytics service: one batch at a time, in order, and each until the service
// has accepted it. After a failure it waits, twice as long each time.
#pragma once

#include "platform/analytics_client/analytics_time.h"
#include "platform/analytics_client/message_queue.h"
#include "platform/http.h"

#include <memory>

namespace platform {

// Held by shared_ptr, so that an answer which comes after its end finds nobody.
class Uploader : public std::enable_shared_from_this<Uploader> {
public:
    // How long a message waits for others to share its batch.
    static constexpr std::chrono::seconds gathering_time{10};
    static constexpr std::chrono::seconds first_back_off{5};
    static constexpr std::chrono::seconds longest_back_off{600};

    Uploader(std::string url, Files& files, Http& http, Log& log, Analytics_Time time);

    void Add(std::string message);
    void Send_If_Due();
    // Does not wait out a back-off. While a batch is under way, the next follows once it is accepted.
    void Send_Now();
    void Save() { _queue.Save(); }

private:
    void On_Answer(std::uint64_t batch_end, const Http_Response& response);

    std::string _url;
    Http& _http;
    Log& _log;
    Analytics_Time _time;
    Message_Queue _queue;
    Analytics_Time::Instant _due;
    // Zero while uploads work.
    std::chrono::seconds _back_off{0};
    bool _sending = false;
};

} // namespace platform
