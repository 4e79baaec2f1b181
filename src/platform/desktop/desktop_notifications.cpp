/*
 * Keeps the reminders in a schedule file and starts a separate courier program to show them.
 * Public calls put small edits into _changes; back in the event loop, Save_Queued applies them in
 * one go, starts the courier if reminders are pending, and meets the session bus the first time
 * that happens. If the file's lock is taken, the edits stay queued and a timer tries again. The
 * destructor makes a last attempt.
 */
#include "platform/desktop/desktop_notifications.h"

#include "platform/desktop/posix/bus_names.h"
#include "platform/desktop/posix/data_folder.h"
#include "platform/desktop/posix/process.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QFile>
#include <QTimer>

#include <sys/wait.h>

#include <system_error>

namespace platform::desktop {
namespace {

QString To_Qt(const std::filesystem::path& path) {
    return QFile::decodeName(path.c_str());
}

} // namespace

// The order of the members matters here: _file is built from the _launch already moved into place,
// and _permitted is read through _file.
Desktop_Notifications::Desktop_Notifications(const std::filesystem::path& data_folder, Launch launch, Sheets& sheets,
                                             const Clock& clock, Log& log)
    : _launch(std::move(launch)), _file(data_folder, _launch.programs, log), _sheets(sheets), _clock(clock), _log(log),
      _permitted(_file.Read().permitted) {
    // Each failed try starts the timer again, so tries never pile up.
    _retry.setSingleShot(true);
    _retry.setInterval(std::chrono::seconds(1));
    _retry.callOnTimeout(this, [this] { Save_Queued(); });
}

// Closing the window schedules the reminders, and the event loop does not come round again.
Desktop_Notifications::~Desktop_Notifications() {
    // This tests whether Save gave an answer at all. An answer of false means that nothing is
    // pending, and is a success.
    if (!_changes.empty() && !Save(File_Lock::If_Taken::Wait_Briefly)) {
        _log.Write((_file.Get_Folder() / "reminders.lock").string() +
                   " stayed taken, so the last change of the reminders is lost");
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
    // Changes run in the order they were queued, so scheduling id 7 twice leaves one reminder, the
    // later one.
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
    // The signal is accepted from any sender on the bus, so a click that belongs to another data
    // folder has to be sorted out here.
    if (data_folder == To_Qt(_file.Get_Folder())) {
        emit clicked();
    }
}

void Desktop_Notifications::Queue(Change change) {
    // While the lock is taken, the retry saves what comes meanwhile.
    if (_changes.empty()) {
        // A delay of zero fires once the event loop is reached. Five calls of Schedule queue ten
        // changes, but the first alone sets this timer, and one save takes them all.
        QTimer::singleShot(0, this, [this] { Save_Queued(); });
    }
    _changes.push_back(std::move(change));
}

void Desktop_Notifications::Save_Queued() {
    if (_changes.empty()) {
        return;
    }
    // Only the first try waits: the window draws nothing while it does.
    const std::optional<bool> is_pending =
        Save(_is_waiting_for_lock ? File_Lock::If_Taken::Give_Up : File_Lock::If_Taken::Wait_Briefly);
    // No value means that the lock was taken; true and false both mean that the changes were
    // handed over.
    if (!is_pending) {
        // Logged once for each spell of waiting, as Save resets the flag when it gets through.
        if (!std::exchange(_is_waiting_for_lock, true)) {
            _log.Write((_file.Get_Folder() / "reminders.lock").string() +
                       " is taken, so the reminders are saved once it is free");
        }
        _retry.start();
    } else if (*is_pending && !std::exchange(_has_met_bus, true)) {
        // A run in which no reminder is ever pending does not touch the bus.
        Meet_Bus();
    }
}

std::optional<bool> Desktop_Notifications::Save(File_Lock::If_Taken if_taken) {
    const std::optional<desktop::Schedule> saved = _file.Change(
        [this](desktop::Schedule& schedule) {
            schedule.permitted = _permitted;
            // The list is emptied in here, not before the call, so that the changes are still
            // queued if the lock cannot be had.
            for (const Change& change : std::exchange(_changes, {})) {
                change(schedule);
            }
        },
        if_taken);
    if (!saved) {
        return std::nullopt;
    }
    _is_waiting_for_lock = false;
    if (saved->Has_Pending()) {
        Start_Courier();
    }
    return saved->Has_Pending();
}

void Desktop_Notifications::Start_Courier() {
    // With WNOHANG, waitpid gives 0 while the courier still runs. Its pid means that it has ended
    // and is now collected, and -1 that there is no such child; in both cases the pid is
    // forgotten, as the system may use it again.
    if (_courier && ::waitpid(*_courier, nullptr, WNOHANG) != 0) {
        _courier.reset();
    }
    // If the claim cannot be had, a courier is already at work, perhaps one started by an earlier
    // run of the app, which _courier knows nothing of.
    if (const bool is_running = !_file.Claim_Delivery().Is_Held(); is_running) {
        return;
    }
    // What it says goes to a file of the data folder, begun anew, and never where a link there points.
    const std::filesystem::path log_path = _file.Get_Folder() / Schedule_File::log_name;
    const Descriptor log(Begin_Own_File(log_path, _log));
    // Not a reason to stop: the courier is started even without its log.
    if (!log.Is_Open()) {
        _log.Write("cannot write " + log_path.string() + ": " + std::generic_category().message(errno));
    }
    // It outlives the app by days.
    _courier = Spawn({_file.Get_Courier(), "--data", _file.Get_Folder()}, log.Get());
    // Later saves with pending reminders try again, but the failure is logged once.
    if (!_courier && !std::exchange(_lacks_courier, true)) {
        _log.Write("cannot start " + _file.Get_Courier().string() + ", so reminders cannot be shown");
    }
}

// Called at most once in a run, even if there turns out to be no bus.
void Desktop_Notifications::Meet_Bus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        _log.Write("there is no session bus, so reminders cannot be shown");
        return;
    }
    // The empty service name lets any sender through. SLOT looks the method up by its text at run
    // time, so renaming Hear_Click or changing its parameter would still compile but cut the
    // connection.
    bus.connect({}, click_signal::path, click_signal::interface, click_signal::name, this, SLOT(Hear_Click(QString)));
    const auto question = QDBusMessage::createMethodCall(notification_service::name, notification_service::path,
                                                         notification_service::name, "GetServerInformation");
    // Asked without waiting, so that a slow server does not hold up the window. The answer serves
    // only the log.
    auto* answer = new QDBusPendingCallWatcher(bus.asyncCall(question), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this, answer] {
        if (answer->isError()) {
            _log.Write("there is no notification server, so reminders wait for one");
        }
    });
}

} // namespace platform::desktop
