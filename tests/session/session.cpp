/*
 * Builds a private desktop out of child processes: a message bus, an X display and a notification
 * server, each ending with the object that owns it. A session publishes the addresses of its bus
 * and display in the environment, so it has to exist before anything connects to them. Waiting
 * runs the Qt event loop between checks, so signals and replies reach the test's own objects
 * meanwhile.
 */
#include "session/session.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

#include <sys/prctl.h>

#include <csignal>
#include <fstream>

namespace session {
namespace {

constexpr const char* bus_configuration = R"(<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>
<policy context="default"><allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy>
</busconfig>)";

} // namespace

bool Eventually(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    // Events are handled before each check, so a condition that depends on a signal can become
    // true within this loop.
    for (; !deadline.hasExpired(); QThread::msleep(10)) {
        QCoreApplication::processEvents();
        if (condition()) {
            return true;
        }
    }
    return false;
}

std::string Run(const QString& program, const QStringList& arguments) {
    Daemon process(program, arguments);
    // The wait has a limit. When it is passed, the exception destroys the process object, which
    // ends the program.
    if (!process.waitForFinished()) {
        throw std::runtime_error(program.toStdString() + " does not end");
    }
    return (process.readAllStandardOutput() + process.readAllStandardError()).toStdString();
}

Daemon::Daemon(const QString& program, const QStringList& arguments) {
    // Runs in the child before the program starts, and has the kernel end the child when its
    // parent dies, even in a crash that skips the destructor.
    setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    start(program, arguments);
    if (!waitForStarted()) {
        throw std::runtime_error("cannot start " + program.toStdString());
    }
}

Daemon::~Daemon() {
    terminate();
    waitForFinished();
}

QByteArray Daemon::Await_Line() {
    while (!canReadLine()) {
        if (!waitForReadyRead()) {
            throw std::runtime_error(program().toStdString() + ": " + readAllStandardError().toStdString());
        }
    }
    return readLine().trimmed();
}

Session::Session(const QString& screen) {
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        qputenv(variable, _home.Path().c_str());
    }
    qunsetenv("WAYLAND_DISPLAY");
    // Far from UTC, so that a time taken for the wrong one of the two is hours off.
    qputenv("TZ", "TEST-5:45");
    ::tzset();

    const std::filesystem::path configuration = _home.Path() / "bus.conf";
    std::ofstream(configuration) << bus_configuration;
    // Both programs are started before either is waited for, so they come up side by side.
    _bus.emplace("dbus-daemon", QStringList{"--nofork", "--print-address", "--config-file", configuration.c_str()});
    _display.emplace("Xvfb", QStringList{"-displayfd", "1", "-noreset", "-screen", "0", screen});
    // Each prints its line once it can be reached, so reading it is also the wait for it. Xvfb
    // picks a free display and prints the bare number, so 1 becomes ":1".
    qputenv("DBUS_SESSION_BUS_ADDRESS", _bus->Await_Line());
    qputenv("DISPLAY", ":" + _display->Await_Line());
}

Dunst::Dunst() : _process("dunst", {"-print"}) {
    const QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    // A started process may not yet have its name on the bus, and a notification sent before that
    // would find no server.
    if (!Eventually([bus] { return bus->isServiceRegistered("org.freedesktop.Notifications").value(); })) {
        throw std::runtime_error("dunst: " + _process.readAllStandardError().toStdString());
    }
}

std::vector<std::string> Dunst::Get_Received() {
    _process.waitForReadyRead(0);
    // The output is kept whole and searched anew each time, so a notification that arrives in two
    // pieces is found once it is complete.
    _printed += _process.readAllStandardOutput();
    std::vector<std::string> received;
    // The dot does not match a line break, so a match cannot run on into the next notification.
    // One titled "Reminder 10" with the body "Sooner" gives "Reminder 10|Sooner".
    for (const auto& match : QRegularExpression("summary: '(.*)'\n\tbody: '(.*)'\n").globalMatch(_printed)) {
        received.push_back((match.captured(1) + '|' + match.captured(2)).toStdString());
    }
    return received;
}

int Dunst::Count_Shown() const {
    // An answer that does not begin with a number, such as an error message, throws here and is
    // not taken for zero.
    return std::stoi(Run("dunstctl", {"count", "displayed"}));
}

} // namespace session
