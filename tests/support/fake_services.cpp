/*
 * Answers the app's calls to the device from plain fields that a test can set and read. Replies
 * that take time are queued with Clock::After and run inside Clock::Advance, so nothing arrives
 * until the clock is moved. Delays and timers count in elapsed, while now is only the date, and
 * setting it fires nothing. Analytics records events in memory, and once Keep_In has been called
 * it also passes the identity and super properties on to files.
 */
#include "support/fake_services.h"

#include "app/package.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <stdexcept>
#include <utility>

namespace fake {
namespace {

using namespace std::chrono;

constexpr const char* time_format = "%Y-%m-%d %H:%M:%S";
constexpr double review_seconds = 0.2;
// As often as the app's own analytics client writes down what it keeps.
constexpr microseconds analytics_save_time = 500ms;

// The part of a second after the point, down to the clock's microsecond; nothing when it is not that.
std::optional<microseconds> Parse_Fraction(std::string_view digits) {
    constexpr std::size_t most_digits = 6;
    // An empty fraction is refused too, so a time that ends in a bare point is an error.
    if (digits.empty() || digits.size() > most_digits ||
        !std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; })) {
        return std::nullopt;
    }
    long count = 0;
    for (std::size_t place = 0; place < most_digits; ++place) {
        // Places that were not given count as zeros: "25" becomes 250000 and "000001" becomes 1.
        count = count * 10 + (place < digits.size() ? digits[place] - '0' : 0);
    }
    return microseconds(count);
}

} // namespace

platform::Local_Time Parse_Time(const std::string& text) {
    std::tm fields{};
    const char* end = ::strptime(text.c_str(), time_format, &fields);
    // Taken before timegm rewrites the fields: for 2025-02-31 this holds 31 while the field
    // becomes 3, and the mismatch is refused below.
    const int day = fields.tm_mday;
    // The null check comes first because the other cases read through end. Text after the seconds
    // is accepted only as a fraction.
    const auto fraction = !end          ? std::nullopt
                          : *end == '.' ? Parse_Fraction(end + 1)
                          : *end        ? std::nullopt
                                        : std::optional(microseconds());
    // timegm turns 31 February into a day in March.
    const platform::Local_Time time{seconds(::timegm(&fields))};
    if (!end || !fraction || fields.tm_mday != day) {
        throw std::runtime_error("\"" + text +
                                 "\" is not a time such as 2025-03-05 10:00:00 or 2025-03-05 10:00:00.25");
    }
    return time + *fraction;
}

std::string Format_Time(platform::Local_Time time) {
    // Rounds down, also before 1970, so a fraction is dropped and never carries into the next
    // second.
    const std::time_t whole = floor<seconds>(time).time_since_epoch().count();
    std::tm fields{};
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), time_format, ::gmtime_r(&whole, &fields))};
}

void Clock::Advance(microseconds time) {
    // Moves even when the date is frozen, so that replies still arrive.
    elapsed += time;
    if (!frozen) {
        now += time;
    }
    // Callbacks run in order of due time, and each is taken out of the queue before it runs, so it
    // may call After itself. Such a call counts from the end of this step: after an advance from 0
    // to 1 second, a callback due at 0.2 that asks for another 0.2 is queued for 1.2.
    while (!_due.empty() && _due.begin()->first <= elapsed) {
        _due.extract(_due.begin()).mapped()();
    }
}

void Clock::After(double seconds, std::function<void()> callback) {
    // Even a delay of zero waits for a call of Advance.
    _due.emplace(elapsed + round<microseconds>(duration<double>(seconds)), std::move(callback));
}

platform::Read_Result Files::Read(std::string_view name) const {
    using Status = platform::Read_Result::Status;
    const auto found = contents.find(name);
    // A missing file gives the default result even while reads_fail is set; only a file that
    // exists can fail to be read.
    if (found == contents.end()) {
        return {};
    }
    return reads_fail ? platform::Read_Result{Status::Failed, "Input/output error"}
                      : platform::Read_Result{Status::Read, found->second};
}

platform::Save_Failure Files::Write(std::string_view name, std::string_view content) {
    // A failed write leaves the old content and the count as they were.
    if (writes_fail) {
        return platform::Save_Problem{
            trouble == platform::Save_Trouble::Disk_Full ? "No space left on device" : "Permission denied", trouble};
    }
    contents[std::string(name)] = content;
    ++write_counts[std::string(name)];
    return std::nullopt;
}

platform::Failure Files::Rename(std::string_view from, std::string_view to) {
    // Never overwrites: a target that exists, including the file's own name, makes the rename
    // fail.
    if (writes_fail || !Exists(from) || Exists(to)) {
        return "cannot rename";
    }
    // Moves the entry under its new key without copying the content. The write count stays with
    // the old name.
    auto file = contents.extract(contents.find(from));
    file.key() = to;
    contents.insert(std::move(file));
    return std::nullopt;
}

std::optional<std::string_view> Package::Read(std::string_view path) const {
    // A replacement hides the built-in file of the same path.
    const auto found = replaced.find(path);
    return found == replaced.end() ? app::Built_In_Package().Read(path) : found->second;
}

bool Device::Copy_To_Clipboard(std::string_view text) {
    if (clipboard_works) {
        clipboard = text;
    }
    return clipboard_works;
}

void Outside::Request_Review(std::function<void(bool)> done) {
    // reviews_work is read when the reply falls due, so a change made during the wait still
    // counts. At 60 frames a second the wait is 12 frames.
    _clock.After(review_seconds, [this, done = std::move(done)] { done(reviews_work); });
}

void Outside::Launch_Review(std::function<void(bool)> done) {
    ++reviews_launched;
    Request_Review(std::move(done));
}

void Notifications::Request_Permission() {
    ++permission_requests;
    permitted = grants_permission;
}

std::optional<int> Notifications::Take_Opening_Id() {
    // Hands the id over once; the next call gets nothing until it is set again.
    return std::exchange(opening_id, std::nullopt);
}

void Remote_Service::Initialize() {
    // Both flags are read when the clock next moves, not at the call.
    _clock.After(0, [this] { _initialized = reachable && initializes; });
}

void Remote_Service::Fetch(std::string_view environment_id, std::string_view /*user_id*/,
                           std::function<void(const platform::Remote_Response&)> done) {
    fetched.emplace_back(environment_id);
    // The reply is settled here, so a document changed during the delay reaches only later
    // fetches. An unknown environment still gets its callback, with the default response.
    platform::Remote_Response response;
    if (const auto found = documents.find(environment_id); found != documents.end()) {
        response = {platform::Remote_Response::Origin::Remote, found->second};
    }
    _clock.After(delay, [done = std::move(done), response] { done(response); });
}

void Analytics::Track(std::string_view name, platform::Analytics_Properties properties) {
    // Taking the timer out means that only the first event of that name after it was set carries a
    // duration.
    if (const auto timer = _timers.extract(std::string(name))) {
        properties["$duration"] = duration<float>(_clock.elapsed - timer.mapped()).count();
    }
    // insert keeps keys that are already there, so an event's own property wins over a super
    // property of the same name.
    properties.insert(super_properties.begin(), super_properties.end());
    events.push_back({std::string(name), token, std::move(properties)});
}

void Analytics::Keep_In(platform::Files& files, platform::Log& log) {
    // Must go before the writer is replaced, because it was built on the old one.
    _kept.reset();
    _writer.emplace(files);
    _kept.emplace(*_writer, log);
    // What was stored replaces any identity and super properties set before this call.
    user_id = _kept->Get_Id();
    super_properties = _kept->Get_Super_Properties();
    _kept_at = _clock.elapsed;
}

void Analytics::Tick() {
    // Half a second is 30 frames. Flush saves at once but does not restart this interval.
    if (_kept && _clock.elapsed - _kept_at >= analytics_save_time) {
        _kept->Save();
        _kept_at = _clock.elapsed;
    }
}

void Analytics::Finish_Writing() const {
    // Starts no save of its own; it waits only for writes already handed over.
    if (_writer) {
        // Whatever it is asked, it answers once everything has been written.
        (void)_writer->Exists({});
    }
}

void Analytics::Identify(std::string_view id) {
    user_id = id;
    if (_kept) {
        _kept->Set_Id(id);
    }
}

void Analytics::Register(std::string_view key, platform::Analytics_Value value) {
    // Comes first because value is moved away below.
    if (_kept) {
        _kept->Register(key, value);
    }
    super_properties[std::string(key)] = std::move(value);
}

void Analytics::Unregister(std::string_view key) {
    if (_kept) {
        _kept->Unregister(key);
    }
    super_properties.erase(std::string(key));
}

void Analytics::Flush() {
    ++flushes;
    if (_kept) {
        _kept->Save();
    }
}

void Analytics::Set_User_Property(std::string_view key, platform::Analytics_Value value) {
    // Stays in memory, even after Keep_In.
    user_properties[std::string(key)] = std::move(value);
}

std::vector<Analytics::Event> Analytics::Named(std::string_view name) const {
    // Copies, in the order tracked, so the result outlives a clearing of events.
    std::vector<Event> named;
    std::ranges::copy_if(events, std::back_inserter(named), [name](const Event& event) { return event.name == name; });
    return named;
}

} // namespace fake
