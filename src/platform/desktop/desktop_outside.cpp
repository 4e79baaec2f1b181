/*
 * Turns sharing and settings into sheets with callbacks, and a review into opening the store URL.
 * The review answers go through a zero timer, so a caller never gets one before its call has
 * returned.
 */
#include "platform/desktop/desktop_outside.h"

#include "platform/desktop/desktop_notifications.h"
#include "platform/device.h"

#include <QUrl>

namespace platform::desktop {
namespace {

std::string Mail_Field(const std::string& text) {
    // The break is widened before encoding, so "a\nb" becomes a%0D%0Ab.
    return QUrl::toPercentEncoding(QString::fromStdString(text).replace(u'\n', QStringLiteral("\r\n"))).toStdString();
}

} // namespace

void Desktop_Outside::Open_Share_Sheet(const Share& share) {
    // Both callbacks copy the share, since the reference may be gone when they run.
    _sheets.Show_Share(
        share, [this, share] { return _device.Copy_To_Clipboard(share.text); },
        [this, share] {
            Open_Url("mailto:?subject=" + Mail_Field(share.subject) + "&body=" + Mail_Field(share.text));
        });
}

void Desktop_Outside::Open_App_Settings() {
    _sheets.Show_App_Settings(_notifications.Is_Permitted(),
                              [this](bool permitted) { _notifications.Set_Permitted(permitted); });
}

void Desktop_Outside::Request_Review(std::function<void(bool)> done) {
    Answer_Later(std::move(done), !_store_url.empty());
}

void Desktop_Outside::Launch_Review(std::function<void(bool)> done) {
    Answer_Later(std::move(done), _handler.Open(_store_url));
}

void Desktop_Outside::Answer_Later(std::function<void(bool)> done, bool worked) {
    // With this as context, destroying the object first drops the answer.
    QTimer::singleShot(0, this, [done = std::move(done), worked] { done(worked); });
}

} // namespace platform::desktop
