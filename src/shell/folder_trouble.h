// The window that a start shows when its data folder cannot be written. Started from the desktop, a
// couple would otherwise see nothing at all; the line on standard error is for a terminal.
#pragma once

#include <QQuickView>

#include <filesystem>
#include <map>
#include <string>

namespace platform {
class Log;
class Package;
} // namespace platform

namespace shell {

// Says what is wrong and which folder, in the couple's language where their profile can still be
// read, else in the system's. Escape closes it, as its one button does. Needs a QGuiApplication.
class Folder_Trouble_Window {
public:
    Folder_Trouble_Window(const std::filesystem::path& folder, const platform::Package& package, platform::Log& log);

    [[nodiscard]] QQuickView& Get_View() { return _view; }

private:
    using Texts = std::map<std::string, std::string, std::less<>>;

    // Before the view, which looks texts up until it goes.
    Texts _chosen;
    Texts _english;
    QQuickView _view;
};

// Shows the window until it is closed.
void Show_Folder_Trouble(const std::filesystem::path& folder, const platform::Package& package, platform::Log& log);

} // namespace shell
