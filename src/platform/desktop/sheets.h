// What a phone's system would put over the app, and a desktop has nothing for. The shell draws them.
// The app is without focus for as long as one is open.
#pragma once

#include "platform/outside.h"

namespace platform::desktop {

class Sheets : public Service {
public:
    virtual void Ask_Permission(std::function<void()> allow) = 0;
    virtual void Show_App_Settings(bool permitted, std::function<void(bool)> set_permitted) = 0;
    // `copy` answers whether the clipboard took the text.
    virtual void Show_Share(const Share& share, std::function<bool()> copy, std::function<void()> mail) = 0;
};

} // namespace platform::desktop
