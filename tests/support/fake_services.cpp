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

} // namespace

platform::Local_Time Parse_Time(const std::string& text) {
    std::tm fields{};
    const char* end = ::strptime(text.c_str(), time_format, &fields);
    const int day = fields.tm_mday;
    const platform::Local_Time time{seconds(::timegm(&fields))};
    // timegm turns 31 February into a day in March.
    if (!end || *end || fields.tm_mday != day) {
        throw std::runtime_error("\"" + text + "\" is not a time such as 2025-03-05 10:00:00");
    }
    return time;
}

std::string Format_Time(platform::Local_Time time) {
    const std::time_t whole = floor<seconds>(time).time_since_epoch().count();
    std::tm fields{};
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), time_format, ::gmtime_r(&whole, &fields))};
}

void Clock::Advance(microseconds time) {
    elapsed += time;
    if (!frozen) {
        now += time;
    }
    while (!_due.empty() && _due.begin()->first <= elapsed) {
        _due.extract(_due.begin()).mapped()();
    }
}

void Clock::After(double seconds, std::function<void()> callback) {
    _due.emplace(elapsed + round<microseconds>(duration<double>(seconds)), std::move(callback));
}

platform::Read_Result Files::Read(std::string_view name) const {
    using Status = platform::Read_Result::Status;
    const auto found = contents.find(name);
    if (found == contents.end()) {
        return {};
    }
    return reads_fail ? platform::Read_Result{Status::Failed, "Input/output error"}
                      : platform::Read_Result{Status::Read, found->second};
}

platform::Failure Files::Write(std::string_view name, std::string_view content) {
    if (writes_fail) {
        return "No space left on device";
    }
    contents[std::string(name)] = content;
    ++write_counts[std::string(name)];
    return std::nullopt;
}

platform::Failure Files::Rename(std::string_view from, std::string_view to) {
    if (writes_fail || !Exists(from) || Exists(to)) {
        return "cannot rename";
    }
    auto file = contents.extract(contents.find(from));
    file.key() = to;
    contents.insert(std::move(file));
    return std::nullopt;
}

std::optional<std::string_view> Package::Read(std::string_view path) const {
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
    return std::exchange(opening_id, std::nullopt);
}

void Remote_Service::Initialize() {
    _clock.After(0, [this] { _initialized = reachable && initializes; });
}

void Remote_Service::Fetch(std::string_view environment_id, std::string_view /*user_id*/,
                           std::function<void(const platform::Remote_Response&)> done) {
    fetched.emplace_back(environment_id);
    platform::Remote_Response response;
    if (const auto found = documents.find(environment_id); found != documents.end()) {
        response = {platform::Remote_Response::Origin::Remote, found->second};
    }
    _clock.After(delay, [done = std::move(done), response] { done(response); });
}

void Analytics::Track(std::string_view name, platform::Analytics_Properties properties) {
    if (const auto timer = _timers.extract(std::string(name))) {
        properties["$duration"] = duration<float>(_clock.elapsed - timer.mapped()).count();
    }
    properties.insert(super_properties.begin(), super_properties.end());
    events.push_back({std::string(name), token, std::move(properties)});
}

void Analytics::Register(std::string_view key, platform::Analytics_Value value) {
    super_properties[std::string(key)] = std::move(value);
}

void Analytics::Set_User_Property(std::string_view key, platform::Analytics_Value value) {
    user_properties[std::string(key)] = std::move(value);
}

std::vector<Analytics::Event> Analytics::Named(std::string_view name) const {
    std::vector<Event> named;
    std::ranges::copy_if(events, std::back_inserter(named), [name](const Event& event) { return event.name == name; });
    return named;
}

} // namespace fake
