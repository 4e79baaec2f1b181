/*
 * Posts the queued messages and decides when to try next. Add sets a due time, Send_If_Due
 * compares the clock with it, and Send_Now posts a batch unless one is under way. On_Answer then
 * either sets a later due time or removes the batch and sends the next at once.
 */
#include "platform/analytics_client/uploader.h"

#include "platform/json.h"

#include <algorithm>

namespace platform {
namespace {

Failure Get_Failure(const Http_Response& response) {
    if (!response.Is_Success()) {
        return response.Describe();
    }
    // Whatever answers with a web page, such as a network's sign-in, has not taken the batch.
    if (!response.body.empty() && Parse_Json(response.body).HasParseError()) {
        return "the answer is not JSON";
    }
    return std::nullopt;
}

} // namespace

// Due from the start, so messages left by an earlier run go out at the first check.
Uploader::Uploader(std::string url, Files& files, Http& http, Log& log, Analytics_Time time)
    : _url(std::move(url)), _http(http), _log(log), _time(std::move(time)), _queue(files, log), _due(_time.steady()) {}

void Uploader::Add(std::string message) {
    // Later messages do not move the due time: with one added at 0 s and another at 9 s, both are
    // due at 10 s. A back-off is not cut short either, as the failed batch is still queued.
    if (_queue.Is_Empty()) {
        _due = _time.steady() + gathering_time;
    }
    _queue.Push(std::move(message));
}

void Uploader::Send_If_Due() {
    if (_time.steady() >= _due) {
        Send_Now();
    }
}

void Uploader::Send_Now() {
    if (_sending || _queue.Is_Empty()) {
        return;
    }
    _sending = true;
    const auto batch = _queue.Peek_Batch();
    _http.Post(_url, batch.body, [self = weak_from_this(), end = batch.end](const Http_Response& response) {
        if (const auto uploader = self.lock()) {
            uploader->On_Answer(end, response);
        }
    });
}

void Uploader::On_Answer(std::uint64_t batch_end, const Http_Response& response) {
    // Must be cleared first, or the Send_Now below would return without sending.
    _sending = false;
    if (const Failure failure = Get_Failure(response)) {
        if (_back_off == std::chrono::seconds::zero()) {
            _log.Write("analytics: an upload failed and will be tried again: " + *failure);
        }
        // Twice zero is still zero, which the clamp lifts to 5 s; then come 10, 20 and so on to
        // 320, and 640 is cut to 600.
        _back_off = std::clamp(_back_off * 2, first_back_off, longest_back_off);
        _due = _time.steady() + _back_off;
        return;
    }
    _back_off = {};
    _queue.Remove_Up_To(batch_end);
    Send_Now();
}

} // namespace platform
