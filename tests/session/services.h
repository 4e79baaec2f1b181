// The fixture of the session's tests: the desktop's notifications on a data folder, beside the real
// settee-reminders. The app and xdg-open are scripts that note their arguments.
#pragma once

#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/posix/data_folder.h"
#include "platform/desktop/posix/system.h"
#include "session/session.h"
#include "support/fake_services.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

#include <fstream>

namespace session {

// Keeps what the buttons of the latest sheet would do.
struct Sheets final : platform::desktop::Sheets {
    void Ask_Permission(std::function<void()> on_allow) override { allow = on_allow; }
    void Show_App_Settings(bool /*permitted*/, std::function<void(bool)> set) override { set_permitted = set; }
    void Show_Share(const platform::Share& /*share*/, std::function<bool()> on_copy,
                    std::function<void()> on_mail) override {
        copy = on_copy;
        mail = on_mail;
    }

    std::function<void()> allow;
    std::function<void(bool)> set_permitted;
    std::function<bool()> copy;
    std::function<void()> mail;
};

class Services : public testing::Test {
protected:
    Services() {
        std::filesystem::create_directories(programs);
        std::filesystem::copy(platform::desktop::Programs_Folder() / "settee-reminders", programs);
        qputenv("XDG_CONFIG_HOME", temporary.Path().c_str());
        Open_App();
    }
    ~Services() override {
        for (const char* variable : {"PATH", "DBUS_SESSION_BUS_ADDRESS"}) {
            qputenv(variable, _environment.value(variable).toLocal8Bit());
        }
    }

    void Open_App() {
        folder.emplace(data, log);
        app.emplace(data, platform::desktop::Launch{programs, "/my settings.json"}, sheets, clock, log);
    }
    void Close_App() {
        app.reset();
        folder.reset();
    }

    void Install_Script(const std::string& name, int exit_code = 0) const {
        std::ofstream(programs / name) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.calls\"\nexit " << exit_code;
        std::filesystem::permissions(programs / name, std::filesystem::perms::owner_all);
    }
    // One to a line, once there are any.
    [[nodiscard]] std::string Await_Arguments(const std::string& name) const {
        const auto read = [&] { return platform::desktop::Read_File(programs / (name + ".calls")).text; };
        EXPECT_TRUE(Eventually([&] { return read().ends_with('\n'); }));
        std::string arguments = read();
        std::filesystem::remove(programs / (name + ".calls"));
        return arguments;
    }

    fake::Temporary_Folder temporary;
    const std::filesystem::path programs = temporary.Path() / "my programs";
    // Everything that a shell or a desktop entry would stumble over.
    const std::filesystem::path data = temporary.Path() / "Zoë's \"data\" $HOME `id` 100%u \\n;\n{0}";
    Sheets sheets;
    platform::desktop::System_Clock clock;
    fake::Log log;
    std::optional<platform::desktop::Data_Folder> folder;
    std::optional<platform::desktop::Desktop_Notifications> app;

private:
    const QProcessEnvironment _environment = QProcessEnvironment::systemEnvironment();
};

} // namespace session
