// The ways out of the app: links, the share sheet, the store's review and the app's system settings.
#pragma once

#include "platform/service.h"

#include <functional>
#include <string>
#include <string_view>

namespace platform {

struct Share {
    std::string title;
    std::string subject;
    std::string text;
};

class Outside : public Service {
public:
    virtual void Open_Url(std::string_view url) = 0;
    // The app loses focus while the sheet is open, and regains it afterwards.
    virtual void Open_Share_Sheet(const Share& share) = 0;
    virtual void Open_App_Settings() = 0;

    // A review is requested, then launched. Both answer later, with whether they worked.
    virtual void Request_Review(std::function<void(bool)> done) = 0;
    virtual void Launch_Review(std::function<void(bool)> done) = 0;
};

} // namespace platform
