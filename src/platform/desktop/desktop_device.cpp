/*
 * Answers questions about the device from Qt, and counts touches by filtering the window's events.
 * Attach comes first: until then the screen measures 0 by 0, there is no refresh rate and no touch
 * is seen. The filter keeps the present number of fingers and the highest number since the last
 * End_Frame, and the highest is what callers get.
 */
#include "platform/desktop/desktop_device.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace platform::desktop {

void Desktop_Device::Attach(QWindow& window) {
    // The QPointer turns null if the window is destroyed, and the size and refresh rate then fall
    // back as before Attach.
    _window = &window;
    window.installEventFilter(this);
}

Device_Facts Desktop_Device::Get_Facts() const {
    return {"Linux", QSysInfo::prettyProductName().toStdString(), "Desktop"};
}

std::string Desktop_Device::Get_System_Language() const {
    // The first language of the user interface, which can differ from the locale that sets number
    // formats. The result is an English name such as "German", not a code.
    const QLocale preferred(QLocale::system().uiLanguages().value(0));
    return QLocale::languageToString(preferred.language()).toStdString();
}

std::string Desktop_Device::Get_Decimal_Separator() const {
    return QLocale::system().decimalPoint().toStdString();
}

Screen_Area Desktop_Device::Get_Screen() const {
    const QSize size = _window ? _window->size() : QSize(0, 0);
    return {0, 0, static_cast<float>(size.width()), static_cast<float>(size.height())};
}

std::optional<int> Desktop_Device::Get_Refresh_Rate() const {
    const QScreen* screen = _window ? _window->screen() : nullptr;
    // Rounded, so that 59.94 Hz counts as 60.
    return screen ? std::optional(qRound(screen->refreshRate())) : std::nullopt;
}

float Desktop_Device::Get_Keyboard_Height() const {
    return static_cast<float>(QGuiApplication::inputMethod()->keyboardRectangle().height());
}

bool Desktop_Device::Copy_To_Clipboard(std::string_view text) {
    const QString wanted = QString::fromUtf8(text);
    QGuiApplication::clipboard()->setText(wanted);
    // setText reports no failure, so the text is read back and compared.
    return QGuiApplication::clipboard()->text() == wanted;
}

bool Desktop_Device::eventFilter(QObject* /*watched*/, QEvent* event) {
    constexpr int gesture_touches = 4;
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
        // The event also lists points that have just been lifted. With three fingers down and one
        // of them lifting, this gives 2.
        _touches = static_cast<int>(std::ranges::count_if(static_cast<QTouchEvent*>(event)->points(), [](auto& point) {
            return point.state() != QEventPoint::Released;
        }));
        _most_touches = std::max(_most_touches, _touches);
        break;
    case QEvent::TouchEnd:
    // The highest count stays, so a tap that begins and ends between two frames is still seen.
    case QEvent::TouchCancel: _touches = 0; break;
    case QEvent::KeyPress:
        if (const auto* key = static_cast<QKeyEvent*>(event); key->key() == Qt::Key_F12 && !key->isAutoRepeat()) {
            // _touches is left alone, so the next End_Frame takes the four fingers away again,
            // even while the key is held.
            _most_touches = gesture_touches;
        }
        break;
    default: break;
    }
    // The window still gets the event.
    return false;
}

} // namespace platform::desktop
