// The ways out of the app on a desktop. There is no store to review in, so a review is the store's page.
#pragma once

#include "platform/desktop/sheets.h"
#include "platform/desktop/url_handler.h"

namespace platform {
class Device;
}

namespace platform::desktop {

class Desktop_Notifications;

class Desktop_Outside final : public QObject, public Outside {
public:
    Desktop_Outside(std::string store_url, Sheets& sheets, Desktop_Notifications& notifications, Device& device,
                    Log& log)
        : _store_url(std::move(store_url)), _sheets(sheets), _notifications(notifications), _device(device),
          _handler(log) {}

    void Open_Url(std::string_view url) override { _handler.Open(url); }
    void Open_Share_Sheet(const Share& share) override;
    void Open_App_Settings() override;
    void Request_Review(std::function<void(bool)> done) override;
    void Launch_Review(std::function<void(bool)> done) override;

private:
    void Answer_Later(std::function<void(bool)> done, bool worked);

    std::string _store_url;
    Sheets& _sheets;
    Desktop_Notifications& _notifications;
    Device& _device;
    Url_Handler _handler;
};

} // namespace platform::desktop
