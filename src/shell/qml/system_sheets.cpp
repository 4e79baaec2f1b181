/*
 * Keeps the open sheet as a name and a table of what its buttons do. Opening replaces both,
 * closing is opening nothing, and a command from QML runs the matching entry, or does nothing if
 * the table has none.
 */
#include "shell/qml/system_sheets.h"

namespace shell {

void System_Sheets::Ask_Permission(std::function<void()> allow) {
    Open("PermissionSheet", {{"Allow", Closing(std::move(allow))}});
}

void System_Sheets::Show_App_Settings(bool permitted, std::function<void(bool)> set_permitted) {
    _permitted = permitted;
    const auto toggle = [this, set = std::move(set_permitted)] {
        // The new value is stored before set hears of it; send then emits changed, which updates
        // the bindings.
        _permitted = !_permitted;
        set(_permitted);
    };
    Open("AppSettingsSheet", {{"Toggle", toggle}});
}

void System_Sheets::Show_Share(const platform::Share& share, std::function<bool()> copy, std::function<void()> mail) {
    _shared_text = QString::fromStdString(share.text);
    _copied = false;
    // Copy leaves the sheet open with its result in _copied, while Mail closes the sheet once its
    // action has run.
    Open("ShareSheet",
         {{"Copy", [this, copy = std::move(copy)] { _copied = copy(); }}, {"Mail", Closing(std::move(mail))}});
}

void System_Sheets::send(const QString& command) {
    if (command == u"Close") {
        Close();
    } else if (const auto found = _commands.find(command); found != _commands.end()) {
        // A copy, because closing drops the commands.
        const auto action = found->second;
        action();
        emit changed();
    }
}

void System_Sheets::Open(const QString& sheet, Commands commands) {
    _current = sheet;
    _commands = std::move(commands);
    emit changed();
    emit currentChanged();
}

std::function<void()> System_Sheets::Closing(std::function<void()> action) {
    return [this, action = std::move(action)] {
        action();
        Close();
    };
}

} // namespace shell
