// The state behind ui/system/: which system sheet lies over the app, and what its buttons do.
// It belongs to the window rather than the world, as a phone's own dialogs outlive the app's scenes.
#pragma once

#include "platform/desktop/sheets.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <map>

namespace shell {

class System_Sheets : public QObject, public platform::desktop::Sheets {
    Q_OBJECT
    QML_NAMED_ELEMENT(SystemSheets)
    QML_UNCREATABLE("The shell has the only one")
    // The QML file of the open sheet; empty while there is none.
    Q_PROPERTY(QString current MEMBER _current NOTIFY currentChanged)
    Q_PROPERTY(QString sharedText MEMBER _shared_text NOTIFY changed)
    Q_PROPERTY(bool copied MEMBER _copied NOTIFY changed)
    Q_PROPERTY(bool permitted MEMBER _permitted NOTIFY changed)

public:
    void Ask_Permission(std::function<void()> allow) override;
    void Show_App_Settings(bool permitted, std::function<void(bool)> set_permitted) override;
    void Show_Share(const platform::Share& share, std::function<bool()> copy, std::function<void()> mail) override;

    [[nodiscard]] bool Is_Open() const { return !_current.isEmpty(); }

    // Every sheet knows "Close".
    Q_INVOKABLE void send(const QString& command);

signals:
    void currentChanged();
    void changed();

private:
    using Commands = std::map<QString, std::function<void()>>;

    void Open(const QString& sheet, Commands commands);
    void Close() { Open({}, {}); }
    [[nodiscard]] std::function<void()> Closing(std::function<void()> action);

    QString _current;
    Commands _commands;
    QString _shared_text;
    bool _copied = false;
    bool _permitted = false;
};

} // namespace shell
