// Local notifications on a desktop. The app only keeps the saved schedule and the permission;
// settee-reminders, which it starts, shows them. See docs/reminders.md.
#pragma once

#include "platform/desktop/posix/schedule_file.h"
#include "platform/desktop/sheets.h"

#include <QObject>
#include <QTimer>

#include <sys/types.h>

namespace platform::desktop {

// How this run of the app was started.
struct Launch {
    // The folder that holds settee and settee-reminders.
    std::filesystem::path programs;
    // An absolute path, or empty.
    std::string settings_file;
    std::optional<int> reminder_id;
};

class Desktop_Notifications final : public QObject, public Notifications {
    Q_OBJECT

public:
    Desktop_Notifications(const std::filesystem::path& data_folder, Launch launch, Sheets& sheets, const Clock& clock,
                          Log& log);
    ~Desktop_Notifications() override;

    void Set_Permitted(bool permitted);

    // A desktop sorts notifications by app, and knows no channels.
    void Register_Channel(const Notification_Channel& /*channel*/) override {}
    void Request_Permission() override;
    [[nodiscard]] bool Is_Permitted() const override { return _permitted; }
    void Schedule(const Notification& notification) override;
    void Cancel(int id) override;
    void Cancel_All_Scheduled() override;
    void Cancel_All_Displayed() override;
    [[nodiscard]] std::optional<int> Take_Opening_Id() override { return std::exchange(_launch.reminder_id, {}); }

signals:
    // A reminder was clicked while the app was running.
    void clicked();

private slots:
    void Hear_Click(const QString& data_folder);

private: // NOLINT(readability-redundant-access-specifiers): ends the slots for moc
    using Change = std::function<void(desktop::Schedule&)>;

    // Changes come in bursts, and are saved together once control is back in the event loop.
    void Queue(Change change);
    void Save_Queued();
    // Answers whether anything is pending afterwards; nothing, and the changes wait, when another
    // program holds the lock.
    std::optional<bool> Save(File_Lock::If_Taken if_taken);
    void Start_Courier();
    void Meet_Bus();

    Launch _launch;
    Schedule_File _file;
    Sheets& _sheets;
    const Clock& _clock;
    Log& _log;
    std::vector<Change> _changes;
    QTimer _retry;
    // Once it has ended, it is collected at the next start.
    std::optional<pid_t> _courier;
    bool _permitted;
    bool _is_waiting_for_lock = false;
    bool _has_met_bus = false;
    bool _lacks_courier = false;
};

} // namespace platform::desktop
