// The device's services, gathered so that they are built in one place and passed in as one.
#pragma once

namespace platform {

class Analytics;
class Clock;
class Device;
class Files;
class Log;
class Notifications;
class Outside;
class Package;
class Remote_Service;
class Settings;

struct Platform {
    const Settings& settings;
    const Package& package;
    Files& files;
    Log& log;
    Clock& clock;
    Device& device;
    Outside& outside;
    Notifications& notifications;
    Remote_Service& remote;
    Analytics& analytics;
};

} // namespace platform
