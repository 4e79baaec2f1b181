#include "platform/desktop/desktop_notifications.h"

#include "platform/desktop/posix/bus_names.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QFile>
#include <QProcess>
#include <QTimer>

namespace platform::desktop {
namespace {

QString To_Qt(const std::filesystem::path& path) {
    return QFile::decodeName(path.c_str());
}

} // namespace

Desktop_Notifications::Desktop_Notifications(const std::filesystem::path& data_folder, Launch launch, Sheets& sheets,
                                             const Clock& clock, Log& log)
    : _launch(std::move(launch)), _file(data_folder, _launch.programs, log), _sheets(sheets), _clock(clock), _log(log),
      _permitted(_file.Read().permitted) {}

// Closing the window schedules the reminders, and the event loop does not come round again.
Desktop_Notifications::~Desktop_Notifications() {
    if (!_changes.empty()) {
        Save();
    }
}

void Desktop_Notifications::Set_Permitted(bool permitted) {
    _permitted = permitted;
    // What fell due while it was not allowed must not arrive late.
    Queue([now = _clock.Now()](desktop::Schedule& schedule) {
        std::erase_if(schedule.reminders, [now](const Notification& each) { return each.at <= now; });
    });
}

void Desktop_Notifications::Request_Permission() {
    if (!_permitted) {
        _sheets.Ask_Permission([this] { Set_Permitted(true); });
    }
}

void Desktop_Notifications::Schedule(const Notification& notification) {
    Cancel(notification.id);
    Queue([notification, settings_file = _launch.settings_file](desktop::Schedule& schedule) {
        schedule.reminders.push_back(notification);
        schedule.settings_file = settings_file;
    });
}

void Desktop_Notifications::Cancel(int id) {
    Queue([id](desktop::Schedule& schedule) {
        std::erase_if(schedule.reminders, [id](const Notification& each) { return each.id == id; });
    });
}

void Desktop_Notifications::Cancel_All_Scheduled() {
    Queue([](desktop::Schedule& schedule) { schedule.reminders.clear(); });
}

void Desktop_Notifications::Cancel_All_Displayed() {
    if (_permitted) {
        Queue([](desktop::Schedule& schedule) { ++schedule.withdrawals; });
    }
}

void Desktop_Notifications::Hear_Click(const QString& data_folder) {
    if (data_folder == To_Qt(_file.Get_Folder())) {
        emit clicked();
    }
}

void Desktop_Notifications::Queue(Change change) {
    if (_changes.empty()) {
        QTimer::singleShot(0, this, [this] {
            if (Save() && !std::exchange(_has_met_bus, true)) {
                Meet_Bus();
            }
        });
    }
    _changes.push_back(std::move(change));
}

bool Desktop_Notifications::Save() {
    const desktop::Schedule saved = _file.Change([this](desktop::Schedule& schedule) {
        schedule.permitted = _permitted;
        for (const Change& change : std::exchange(_changes, {})) {
            change(schedule);
        }
    });
    if (saved.Has_Pending()) {
        Start_Courier();
    }
    return saved.Has_Pending();
}

void Desktop_Notifications::Start_Courier() {
    if (const bool is_running = !_file.Claim_Delivery().Is_Held(); is_running) {
        return;
    }
    // It outlives the app by days, and must not keep a terminal, a pipe or a mounted folder busy.
    QProcess courier;
    courier.setProgram(To_Qt(_file.Get_Courier()));
    courier.setArguments({QStringLiteral("--data"), To_Qt(_file.Get_Folder())});
    courier.setWorkingDirectory(QStringLiteral("/"));
    courier.setStandardInputFile(QProcess::nullDevice());
    courier.setStandardOutputFile(QProcess::nullDevice());
    courier.setStandardErrorFile(To_Qt(_file.Get_Folder() / "reminders.log"));
    if (!courier.startDetached() && !std::exchange(_lacks_courier, true)) {
        _log.Write("cannot start " + _file.Get_Courier().string() + ", so reminders cannot be shown");
    }
}

void Desktop_Notifications::Meet_Bus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        _log.Write("there is no session bus, so reminders cannot be shown");
        return;
    }
    bus.connect({}, click_signal::path, click_signal::interface, click_signal::name, this, SLOT(Hear_Click(QString)));
    const auto question = QDBusMessage::createMethodCall(notification_service::name, notification_service::path,
                                                         notification_service::name, "GetServerInformation");
    auto* answer = new QDBusPendingCallWatcher(bus.asyncCall(question), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this, answer] {
        if (answer->isError()) {
            _log.Write("there is no notification server, so reminders wait for one");
        }
    });
}

} // namespace platform::desktop
