/*
 * Holds at most one inhibition of the screen saver, named by _cookie, and brings it in line with
 * the last wish in _wanted. Set_Inhibited stores the wish, and Follow_Wish acts on it unless an
 * answer is pending. Once a request has failed, _is_missing stops further attempts.
 */
#include "platform/desktop/screen_saver.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace platform::desktop {
namespace {

QDBusPendingCall Call(const char* method, const QVariantList& arguments) {
    auto message = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                                  "org.freedesktop.ScreenSaver", method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(message);
}

} // namespace

void Screen_Saver::Set_Inhibited(bool inhibited) {
    _wanted = inhibited;
    Follow_Wish();
}

void Screen_Saver::Follow_Wish() {
    if (_is_missing || _is_asking || _wanted == _cookie.has_value()) {
        return;
    }
    if (_cookie) {
        Call("UnInhibit", {*_cookie});
        _cookie.reset();
        return;
    }
    const auto take_answer = [this](const QDBusPendingReply<uint>& reply) {
        _is_asking = false;
        _is_missing = !reply.isValid();
        if (_is_missing) {
            _log.Write("there is no screen saver service, so the screen may sleep during play");
        } else {
            _cookie = reply.value();
            // The wish may have changed during the call: if _wanted went back to false meanwhile,
            // this releases the new cookie at once.
            Follow_Wish();
        }
    };
    _is_asking = true;
    const QDBusPendingCall call = Call("Inhibit", {"Settee", "Reading cards together"});
    // A call that cannot be sent is finished already, with an error.
    if (call.isFinished()) {
        take_answer(call);
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [take_answer, watcher] {
        watcher->deleteLater();
        take_answer(*watcher);
    });
}

} // namespace platform::desktop
