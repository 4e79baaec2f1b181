// Keeps the screen awake through org.freedesktop.ScreenSaver, without ever waiting for the bus.
#pragma once

#include "platform/log.h"

#include <QObject>

#include <optional>

namespace platform::desktop {

class Screen_Saver final : public QObject {
public:
    explicit Screen_Saver(Log& log) : _log(log) {}

    void Set_Inhibited(bool inhibited);

private:
    void Follow_Wish();

    Log& _log;
    std::optional<uint> _cookie;
    bool _wanted = false;
    bool _is_asking = false;
    bool _is_missing = false;
};

} // namespace platform::desktop
