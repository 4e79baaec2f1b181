// The desktop's org.freedesktop.Notifications, over sd-bus, and which of our reminders it is showing.
#pragma once

#include "platform/files.h"
#include "platform/notifications.h"

#include <poll.h>
#include <systemd/sd-bus.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace platform::desktop {

class Notification_Server {
public:
    // Throws std::runtime_error when there is no session bus.
    Notification_Server();
    Notification_Server(const Notification_Server&) = delete;
    Notification_Server& operator=(const Notification_Server&) = delete;

    // It stays until it is clicked or dismissed, or the next of its kind takes its place.
    [[nodiscard]] Failure Show(const Notification& reminder);
    void Withdraw_All();
    [[nodiscard]] bool Is_Showing_Any() const { return !_shown.empty(); }

    // Handles all that has arrived, and answers the ids of the reminders that were clicked.
    [[nodiscard]] std::vector<int> Take_Clicks();
    void Announce_Click(const std::string& data_folder);

    // The bus closes when the user logs out.
    [[nodiscard]] bool Is_Connected() const { return ::sd_bus_is_open(_bus.get()) > 0; }
    // What to wait for before the next Take_Clicks; nothing when a message is already waiting.
    [[nodiscard]] std::optional<pollfd> Get_Wait() const;

private:
    struct Shown {
        std::uint32_t handle;
        int id;
        int kind;
    };

    void Handle(sd_bus_message* message, std::vector<int>& clicks);
    void Withdraw(std::uint32_t handle);
    [[nodiscard]] bool Reads_Markup();

    std::unique_ptr<sd_bus, decltype(&::sd_bus_flush_close_unref)> _bus{nullptr, ::sd_bus_flush_close_unref};
    std::vector<Shown> _shown;
    // The bus name of the server that shows them. Nobody else can report a click.
    std::string _owner;
};

} // namespace platform::desktop
