// The analytics client; docs/analytics.md describes what it sends. Calls change memory only, and
// Tick and Flush save whatever has gathered. Without an address nothing is queued or sent.
#pragma once

#include "platform/analytics.h"
#include "platform/analytics_client/analytics_time.h"
#include "platform/analytics_client/saved_user.h"

#include <memory>

namespace platform {

class Http;
class Uploader;

class Analytics_Client final : public Analytics {
public:
    Analytics_Client(std::string url, Files& files, Http& http, Log& log, Analytics_Time time = {});
    ~Analytics_Client() override;

    // Saves, and sends when it is time to. A kill loses only what came after the last call.
    void Tick();

    void Initialize() override { _initialized = true; }
    [[nodiscard]] bool Is_Initialized() const override { return _initialized; }
    void Set_Token(std::string_view token) override;
    void Identify(std::string_view user_id) override;

    // The event's own property wins over a super property of the same key.
    void Track(std::string_view name, Analytics_Properties properties) override;
    void Start_Timer(std::string_view name) override;
    void Clear_Timer(std::string_view name) override;

    [[nodiscard]] bool Has_Lost_Super_Properties() const override { return _user.Was_Damaged(); }
    void Register(std::string_view key, Analytics_Value value) override { _user.Register(key, std::move(value)); }
    void Unregister(std::string_view key) override { _user.Unregister(key); }
    void Set_User_Property(std::string_view key, Analytics_Value value) override;

    void Flush() override;

private:
    void Save();
    void Queue_Profile_Changes();
    void Queue(std::optional<std::string_view> event, const Analytics_Properties& properties);

    Analytics_Time _time;
    Saved_User _user;
    // Null without an address.
    std::shared_ptr<Uploader> _uploader;
    std::string _token;
    std::map<std::string, Analytics_Time::Instant, std::less<>> _timers;
    // User properties that were set one after another travel as one message.
    Analytics_Properties _profile_changes;
    bool _initialized = false;
};

} // namespace platform
