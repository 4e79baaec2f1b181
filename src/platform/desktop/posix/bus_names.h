// The names on the session bus that both the app and settee-reminders use.
#pragma once

namespace platform::desktop {

namespace notification_service {
// Also the name of its interface.
constexpr const char* name = "org.freedesktop.Notifications";
constexpr const char* path = "/org/freedesktop/Notifications";
} // namespace notification_service

// Tells a running app that a reminder was clicked. It carries the data folder.
namespace click_signal {
constexpr const char* path = "/org/example/Settee";
constexpr const char* interface = "org.example.Settee.Reminders";
constexpr const char* name = "Clicked";
} // namespace click_signal

} // namespace platform::desktop
