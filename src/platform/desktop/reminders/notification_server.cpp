/*
 * Shows reminders through the desktop's notification server and keeps _shown in step with what is
 * on screen. Show blocks on the server's reply, then records the handle and, in _owner, who
 * answered. Signals wait on the bus until Take_Clicks passes them to Handle, which turns clicks
 * into reminder ids and drops entries that were closed. Between calls of Take_Clicks, _shown can
 * therefore lag behind the screen.
 */
#include "platform/desktop/reminders/notification_server.h"

#include "engine/text.h"
#include "platform/desktop/posix/bus_names.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform::desktop {
namespace {

constexpr const char* service = notification_service::name;
constexpr const char* server_signals = "type='signal',interface='org.freedesktop.Notifications'";
constexpr const char* server_changes = "type='signal',sender='org.freedesktop.DBus',member='NameOwnerChanged',"
                                       "arg0='org.freedesktop.Notifications'";
constexpr std::int32_t never_expires = 0;

using Message = std::unique_ptr<sd_bus_message, decltype(&::sd_bus_message_unref)>;

// The reply, or null when the call failed.
template <class... Arguments> Message Call(sd_bus* bus, const char* method, const char* types, Arguments... arguments) {
    sd_bus_message* reply = nullptr;
    ::sd_bus_call_method(bus, service, notification_service::path, service, method, nullptr, &reply, types,
                         arguments...);
    return {reply, ::sd_bus_message_unref};
}

std::string Escape_Markup(std::string_view text) {
    return engine::Fill(text, {{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}});
}

} // namespace

Notification_Server::Notification_Server() {
    sd_bus* bus = nullptr;
    const int status = ::sd_bus_open_user(&bus);
    // Ownership is taken before the check, so the throw below also closes a bus that opened but
    // refused a match.
    _bus.reset(bus);
    if (status < 0 || ::sd_bus_add_match(bus, nullptr, server_signals, nullptr, nullptr) < 0 ||
        ::sd_bus_add_match(bus, nullptr, server_changes, nullptr, nullptr) < 0) {
        throw std::runtime_error("there is no session bus, so reminders cannot be shown");
    }
}

Failure Notification_Server::Show(const Notification& reminder) {
    const std::string body = Reads_Markup() ? Escape_Markup(reminder.body) : reminder.body;
    const auto earlier = std::ranges::find(_shown, reminder.kind, &Shown::kind);
    // To the server 0 means a new notification; a known handle makes the reminder take the earlier
    // one's place.
    const std::uint32_t replaced = earlier == _shown.end() ? 0 : earlier->handle;
    // In the arguments, 2 counts the strings of the action array, a key and its label, and 1
    // counts the hints, each a key, a type and a value.
    const Message reply = Call(_bus.get(), "Notify", "susssasa{sv}i", "Settee", replaced, "settee",
                               reminder.title.c_str(), body.c_str(), /* actions */ 2, "default", "Settee",
                               /* hints */ 1, "desktop-entry", "s", "settee", never_expires);
    std::uint32_t handle = 0;
    if (!reply || ::sd_bus_message_read(reply.get(), "u", &handle) < 0) {
        return "no notification server takes the reminder, so it waits for one";
    }
    // This is the server's unique name, such as ":1.42", and not the well-known name that was
    // called. Signals carry the unique name as their sender, so Handle can compare the two.
    _owner = ::sd_bus_message_get_sender(reply.get());
    // A replacement normally keeps its handle, so the old entry goes first and each kind stays
    // listed once.
    std::erase_if(_shown, [&](const Shown& shown) { return shown.kind == reminder.kind; });
    _shown.push_back({handle, reminder.id, reminder.kind});
    return std::nullopt;
}

void Notification_Server::Withdraw_All() {
    while (!_shown.empty()) {
        Withdraw(_shown.back().handle);
    }
}

std::vector<int> Notification_Server::Take_Clicks() {
    std::vector<int> clicks;
    for (sd_bus_message* next = nullptr; ::sd_bus_process(_bus.get(), &next) > 0;) {
        if (const Message message{std::exchange(next, nullptr), ::sd_bus_message_unref}) {
            Handle(message.get(), clicks);
        }
    }
    return clicks;
}

void Notification_Server::Announce_Click(const std::string& data_folder) {
    ::sd_bus_emit_signal(_bus.get(), click_signal::path, click_signal::interface, click_signal::name, "s",
                         data_folder.c_str());
}

std::optional<pollfd> Notification_Server::Get_Wait() const {
    std::uint64_t waiting = 0;
    // Show and Withdraw block for replies, and signals that arrive meanwhile are queued in memory.
    // The descriptor would not wake a poll for those.
    if (!Is_Connected() || ::sd_bus_get_n_queued_read(_bus.get(), &waiting) < 0 || waiting > 0) {
        return std::nullopt;
    }
    return pollfd{::sd_bus_get_fd(_bus.get()), static_cast<short>(::sd_bus_get_events(_bus.get()))};
}

void Notification_Server::Handle(sd_bus_message* message, std::vector<int>& clicks) {
    if (::sd_bus_message_is_signal(message, "org.freedesktop.DBus", "NameOwnerChanged") > 0) {
        const char* old_owner = nullptr;
        if (::sd_bus_message_read(message, "ss", nullptr, &old_owner) > 0 && _owner == old_owner) {
            // Handles belong to the server that gave them out, and its successor knows none of
            // them.
            _shown.clear();
        }
        return;
    }
    std::uint32_t handle = 0;
    const char* sender = ::sd_bus_message_get_sender(message);
    if (!sender || _owner != sender || ::sd_bus_message_read(message, "u", &handle) <= 0) {
        return;
    }
    const auto shown = std::ranges::find(_shown, handle, &Shown::handle);
    if (shown == _shown.end()) {
        return;
    }
    if (::sd_bus_message_is_signal(message, service, "ActionInvoked") > 0) {
        // The id is read first, as Withdraw erases the entry and leaves the iterator dangling.
        clicks.push_back(shown->id);
        Withdraw(handle);
    } else if (::sd_bus_message_is_signal(message, service, "NotificationClosed") > 0) {
        _shown.erase(shown);
    }
}

void Notification_Server::Withdraw(std::uint32_t handle) {
    // Erasing before the call lets the loop in Withdraw_All end even when the server is gone, and
    // the closing signal that follows finds no entry.
    std::erase_if(_shown, [&](const Shown& shown) { return shown.handle == handle; });
    Call(_bus.get(), "CloseNotification", "u", handle);
}

bool Notification_Server::Reads_Markup() {
    const Message reply = Call(_bus.get(), "GetCapabilities", "");
    if (!reply || ::sd_bus_message_enter_container(reply.get(), 'a', "s") < 0) {
        // A server that comes up only now must not be handed raw text.
        return true;
    }
    for (const char* capability = nullptr; ::sd_bus_message_read(reply.get(), "s", &capability) > 0;) {
        if (std::string_view(capability) == "body-markup") {
            return true;
        }
    }
    return false;
}

} // namespace platform::desktop
