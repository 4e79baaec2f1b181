// A desktop session that the tests have to themselves, so that they never touch the real one.
#pragma once

#include "support/temporary_folder.h"

#include <QProcess>

#include <functional>

namespace session {

// Runs the event loop until the condition holds, and answers whether it did in time.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

// Runs a program to its end, and answers all that it printed.
std::string Run(const QString& program, const QStringList& arguments);

// A program that ends with this object, or with the test if that crashes.
class Daemon : public QProcess {
public:
    Daemon(const QString& program, const QStringList& arguments);
    ~Daemon() override;

    [[nodiscard]] QByteArray Await_Line();
};

// A home folder, a bus on which nothing starts by itself, and a display. The environment points at them.
class Session {
public:
    // The screen is given as Xvfb takes it, as "WIDTHxHEIGHTxDEPTH".
    explicit Session(const QString& screen = QStringLiteral("640x480x24"));

private:
    fake::Temporary_Folder _home;
    std::optional<Daemon> _bus;
    std::optional<Daemon> _display;
};

// A real notification server.
class Dunst {
public:
    Dunst();

    // All that was ever shown, as "title|body", the body as it was sent.
    [[nodiscard]] std::vector<std::string> Get_Received();
    [[nodiscard]] int Count_Shown() const;
    void Click() const { Run("dunstctl", {"action"}); }
    void Dismiss_All() const { Run("dunstctl", {"close-all"}); }

private:
    Daemon _process;
    QString _printed;
};

} // namespace session
