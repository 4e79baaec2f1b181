// The ways out of the app on a desktop.
#pragma once

#include "platform/log.h"
#include "platform/outside.h"

namespace platform::desktop {

class Desktop_Outside final : public Outside {
public:
    explicit Desktop_Outside(Log& /*log*/) {}

    void Open_Url(std::string_view /*url*/) override {}
    void Open_Share_Sheet(const Share& /*share*/) override {}
    void Open_App_Settings() override {}
    void Request_Review(std::function<void(bool)> /*done*/) override {}
    void Launch_Review(std::function<void(bool)> /*done*/) override {}
};

} // namespace platform::desktop
