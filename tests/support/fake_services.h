// Stand-ins for the device's services. Each keeps what it was given in plain public members.
#pragma once

#include "platform/analytics.h"
#include "platform/analytics_client/saved_user.h"
#include "platform/clock.h"
#include "platform/desktop/posix/background_files.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/notifications.h"
#include "platform/outside.h"
#include "platform/remote_service.h"

#include <map>
#include <optional>
#include <vector>

namespace fake {

// "2025-03-05 10:00:00" and back; Parse_Time also takes a fraction of a second down to the
// microsecond ("2025-03-05 10:00:00.25"), and throws std::runtime_error for anything else.
[[nodiscard]] platform::Local_Time Parse_Time(const std::string& text);
[[nodiscard]] std::string Format_Time(platform::Local_Time time);

// Virtual time: it passes only in Advance. The wall clock can be set and frozen; `elapsed` cannot.
class Clock final : public platform::Clock {
public:
    [[nodiscard]] platform::Local_Time Now() const override { return now; }

    void Advance(std::chrono::microseconds time);
    // Calls back from the Advance in which that much time has passed.
    void After(double seconds, std::function<void()> callback);

    platform::Local_Time now = Parse_Time("2025-03-05 10:00:00");
    bool frozen = false;
    std::chrono::microseconds elapsed{};

private:
    std::multimap<std::chrono::microseconds, std::function<void()>> _due;
};

class Files final : public platform::Files {
public:
    [[nodiscard]] bool Exists(std::string_view name) const override { return contents.contains(name); }
    [[nodiscard]] platform::Read_Result Read(std::string_view name) const override;
    [[nodiscard]] platform::Save_Failure Write(std::string_view name, std::string_view content) override;
    [[nodiscard]] platform::Failure Rename(std::string_view from, std::string_view to) override;

    std::map<std::string, std::string, std::less<>> contents;
    std::map<std::string, int, std::less<>> write_counts;
    bool reads_fail = false;
    bool writes_fail = false;
    // Why they fail.
    platform::Save_Trouble trouble = platform::Save_Trouble::Disk_Full;
};

// The shipped content, with single files replaced: `replaced["Files/File_Card.txt"] = ...`.
class Package final : public platform::Package {
public:
    [[nodiscard]] std::optional<std::string_view> Read(std::string_view path) const override;

    std::map<std::string, std::string, std::less<>> replaced;
};

class Log final : public platform::Log {
public:
    void Write(std::string_view line) override { lines.emplace_back(line); }

    std::vector<std::string> lines;
};

class Device final : public platform::Device {
public:
    [[nodiscard]] std::string Get_Id() const override { return id; }
    [[nodiscard]] platform::Device_Facts Get_Facts() const override { return {"Linux", "Fake device", "Handheld"}; }
    [[nodiscard]] std::string Get_System_Language() const override { return system_language; }
    [[nodiscard]] std::string Get_Decimal_Separator() const override { return decimal_separator; }
    [[nodiscard]] platform::Screen_Area Get_Screen() const override { return screen; }
    [[nodiscard]] platform::Screen_Area Get_Safe_Area() const override { return safe_area.value_or(screen); }
    [[nodiscard]] std::optional<int> Get_Refresh_Rate() const override { return refresh_rate; }
    [[nodiscard]] int Get_Target_Frame_Rate() const override { return target_frame_rate; }
    void Set_Target_Frame_Rate(int frames_per_second) override { target_frame_rate = frames_per_second; }
    void Set_Keep_Screen_On(bool keep_on) override { keeps_screen_on = keep_on; }
    [[nodiscard]] float Get_Keyboard_Height() const override { return keyboard_height; }
    [[nodiscard]] int Get_Touch_Count() const override { return touch_count; }
    bool Copy_To_Clipboard(std::string_view text) override;

    std::string id = "0123456789abcdef0123456789abcdef";
    std::string system_language = "English";
    std::string decimal_separator = ".";
    platform::Screen_Area screen{0, 0, 390, 844};
    std::optional<platform::Screen_Area> safe_area;
    std::optional<int> refresh_rate = 60;
    int target_frame_rate = 60;
    bool keeps_screen_on = false;
    float keyboard_height = 0;
    int touch_count = 0;
    bool clipboard_works = true;
    std::string clipboard;
};

class Outside final : public platform::Outside {
public:
    explicit Outside(Clock& clock) : _clock(clock) {}

    void Open_Url(std::string_view url) override { links.emplace_back(url); }
    void Open_Share_Sheet(const platform::Share& share) override { shares.push_back(share); }
    void Open_App_Settings() override { ++app_settings_opened; }
    void Request_Review(std::function<void(bool)> done) override;
    void Launch_Review(std::function<void(bool)> done) override;

    std::vector<std::string> links;
    std::vector<platform::Share> shares;
    int app_settings_opened = 0;
    int reviews_launched = 0;
    bool reviews_work = true;

private:
    Clock& _clock;
};

class Notifications final : public platform::Notifications {
public:
    void Register_Channel(const platform::Notification_Channel& registered) override { channel = registered; }
    void Request_Permission() override;
    [[nodiscard]] bool Is_Permitted() const override { return permitted; }
    void Schedule(const platform::Notification& notification) override { scheduled[notification.id] = notification; }
    void Cancel(int id) override { scheduled.erase(id); }
    void Cancel_All_Scheduled() override { scheduled.clear(); }
    void Cancel_All_Displayed() override { displayed.clear(); }
    [[nodiscard]] std::optional<int> Take_Opening_Id() override;

    platform::Notification_Channel channel;
    bool grants_permission = true;
    bool permitted = false;
    int permission_requests = 0;
    std::map<int, platform::Notification> scheduled;
    std::vector<int> displayed;
    std::optional<int> opening_id;
};

// Offline until `reachable` is set. An environment without a document fails its fetch.
class Remote_Service final : public platform::Remote_Service {
public:
    explicit Remote_Service(Clock& clock) : _clock(clock) {}

    [[nodiscard]] bool Is_Reachable() const override { return reachable; }
    void Initialize() override;
    [[nodiscard]] bool Is_Initialized() const override { return _initialized; }
    void Fetch(std::string_view environment_id, std::string_view user_id,
               std::function<void(const platform::Remote_Response&)> done) override;

    bool reachable = false;
    bool initializes = true;
    double delay = 0;
    std::map<std::string, std::string, std::less<>> documents;
    std::vector<std::string> fetched;

private:
    Clock& _clock;
    bool _initialized = false;
};

class Analytics final : public platform::Analytics {
public:
    struct Event {
        std::string name;
        std::string token;
        platform::Analytics_Properties properties;
    };

    explicit Analytics(Clock& clock) : _clock(clock) {}

    // Reads the identity and the super properties from these files, and from then on keeps them
    // there as the app's own client does: written every half second when they have changed, and
    // on a flush, on a thread of their own. Without it they live only as long as this object.
    void Keep_In(platform::Files& files, platform::Log& log);
    // The phone calls it every frame.
    void Tick();
    // Waits until what has been written down has reached the files.
    void Finish_Writing() const;

    void Initialize() override { _initialized = true; }
    [[nodiscard]] bool Is_Initialized() const override { return _initialized; }
    void Set_Token(std::string_view new_token) override { token = new_token; }
    void Identify(std::string_view id) override;
    void Track(std::string_view name, platform::Analytics_Properties properties) override;
    void Start_Timer(std::string_view name) override { _timers[std::string(name)] = _clock.elapsed; }
    void Clear_Timer(std::string_view name) override { _timers.erase(std::string(name)); }
    [[nodiscard]] bool Has_Lost_Super_Properties() const override {
        return lost_super_properties || (_kept && _kept->Was_Damaged());
    }
    void Register(std::string_view key, platform::Analytics_Value value) override;
    void Unregister(std::string_view key) override;
    void Set_User_Property(std::string_view key, platform::Analytics_Value value) override;
    void Flush() override;

    [[nodiscard]] std::vector<Event> Named(std::string_view name) const;

    std::string token;
    std::string user_id;
    std::vector<Event> events;
    platform::Analytics_Properties super_properties;
    platform::Analytics_Properties user_properties;
    int flushes = 0;
    // As if the super properties of an earlier run had been found damaged.
    bool lost_super_properties = false;

private:
    Clock& _clock;
    bool _initialized = false;
    std::map<std::string, std::chrono::microseconds> _timers;
    // The writer before what writes through it, which goes first.
    std::optional<platform::desktop::Background_Files> _writer;
    std::optional<platform::Saved_User> _kept;
    std::chrono::microseconds _kept_at{};
};

} // namespace fake
