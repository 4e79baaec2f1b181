/*
 * Wires the desktop services together in one constructor and passes the end of a frame on to the
 * device.
 */
#include "platform/desktop/desktop_platform.h"

namespace platform::desktop {

// The class's declaration order decides what is built first, not this list. _outside is handed
// _notifications and _device, so both must precede it.
Desktop_Platform::Desktop_Platform(const Settings& settings, const Package& package, Data_Folder& folder, Launch launch,
                                   Sheets& sheets)
    : _device(Load_Device_Id(folder, _log), _log),
      _notifications(folder.Get_Path(), std::move(launch), sheets, _clock, _log),
      _outside(settings.Get_Text("url_store"), sheets, _notifications, _device, _log),
      _remote(settings.Get_Text("remote_url"), _http, Qt_Http::Has_Route_To, _log),
      _analytics(settings.Get_Text("analytics_url"), folder, _http, _log),
      _platform{settings, package,  folder,         _log,    _clock,
                _device,  _outside, _notifications, _remote, _analytics.Get_Client()} {}

void Desktop_Platform::End_Frame() {
    _device.End_Frame();
}

} // namespace platform::desktop
