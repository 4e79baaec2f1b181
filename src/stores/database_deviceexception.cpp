/*
 * Tells whether the current user id is among the listed devices, using a list that is replaced as
 * a whole and not merged.
 */
#include "stores/database_deviceexception.h"

#include "remote/master_production_build_settings.h"

namespace settee {

Shared<Info_DeviceException> Database_DeviceException::Get_Info_ViaDeviceID(std::string_view device_id) const {
    return Find([device_id](const Info_DeviceException& info) { return info.str_DeviceID == device_id; });
}

bool Database_DeviceException::Get_Is_DeviceId_Exception() const {
    // The empty check comes first, so the user id is not asked for while there is nothing to
    // match.
    return !lst_Info.empty() && Get_Info_ViaDeviceID(Master_Production_Build_Settings_->Get_User_ID()) != nullptr;
}

void Database_DeviceException::Try_File_Override_RemoteConfiguration(List<Info_DeviceException> incoming) {
    if (!incoming.empty()) {
        lst_Info = std::move(incoming);
    }
}

} // namespace settee
