/*
 * Gathers events and user properties into JSON messages and hands them to the uploader. User
 * properties wait in a map until an event, a save or a change of token or user turns them into one
 * profile message. Tick and Flush both save first, then let the uploader send.
 */
#include "platform/analytics_client/analytics_client.h"

#include "platform/analytics_client/property_json.h"
#include "platform/analytics_client/uploader.h"
#include "platform/random_id.h"

namespace platform {

using namespace std::chrono;

Analytics_Client::Analytics_Client(std::string url, Files& files, Http& http, Log& log, Analytics_Time time)
    : _time(std::move(time)), _user(files, log),
      _uploader(url.empty() ? nullptr : std::make_shared<Uploader>(std::move(url), files, http, log, _time)) {}

Analytics_Client::~Analytics_Client() {
    Save();
}

void Analytics_Client::Tick() {
    Save();
    if (_uploader) {
        _uploader->Send_If_Due();
    }
}

void Analytics_Client::Flush() {
    Save();
    if (_uploader) {
        _uploader->Send_Now();
    }
}

void Analytics_Client::Set_Token(std::string_view token) {
    // A message takes the token and user ID held when it is queued, so waiting changes go out
    // under the old ones first. Identify does the same.
    Queue_Profile_Changes();
    _token = token;
}

void Analytics_Client::Identify(std::string_view user_id) {
    Queue_Profile_Changes();
    _user.Set_Id(user_id);
}

void Analytics_Client::Track(std::string_view name, Analytics_Properties properties) {
    // Takes the timer out even when nothing will be queued, so one start serves one event.
    const auto timer = _timers.extract(std::string(name));
    if (!_uploader) {
        return;
    }
    if (timer) {
        // Whole milliseconds, given in seconds: 1534.7 ms becomes 1.534.
        properties["$duration"] = duration<float>(floor<milliseconds>(_time.steady() - timer.mapped())).count();
    }
    // A map's insert leaves existing keys alone, so the event's own values and "$duration" win.
    properties.insert(_user.Get_Super_Properties().begin(), _user.Get_Super_Properties().end());
    Queue_Profile_Changes();
    Queue(name, properties);
}

void Analytics_Client::Start_Timer(std::string_view name) {
    _timers[std::string(name)] = _time.steady();
}

void Analytics_Client::Clear_Timer(std::string_view name) {
    _timers.erase(std::string(name));
}

void Analytics_Client::Set_User_Property(std::string_view key, Analytics_Value value) {
    if (_uploader) {
        // A later value for the same key replaces the waiting one.
        _profile_changes.insert_or_assign(std::string(key), std::move(value));
    }
}

void Analytics_Client::Save() {
    // The user is saved even without an uploader.
    _user.Save();
    if (_uploader) {
        Queue_Profile_Changes();
        _uploader->Save();
    }
}

void Analytics_Client::Queue_Profile_Changes() {
    if (!_profile_changes.empty()) {
        Queue(std::nullopt, std::exchange(_profile_changes, {}));
    }
}

// Uses the uploader unchecked, so callers make sure it exists; without one, _profile_changes stays
// empty. No event name means a profile message, which carries no "name".
void Analytics_Client::Queue(std::optional<std::string_view> event, const Analytics_Properties& properties) {
    Object_Writer message;
    message.Add("type", event ? "event" : "profile");
    message.Add("id", Make_Random_Id());
    message.Add("time", floor<milliseconds>(_time.utc().time_since_epoch()).count());
    message.Add("token", _token);
    message.Add("distinct_id", _user.Get_Id());
    if (event) {
        message.Add("name", *event);
    }
    message.Add("properties", properties);
    _uploader->Add(message.Finish());
}

} // namespace platform
