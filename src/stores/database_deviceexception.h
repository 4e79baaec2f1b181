// The developers' devices. The list has no file: it starts empty and only the remote settings fill it.
#pragma once

#include "records/info_deviceexception.h"
#include "stores/database.h"

namespace settee {

class Master_Production_Build_Settings;

class Database_DeviceException final : public Database<Info_DeviceException> {
public:
    using Database::Database;

    // The id must match exactly.
    [[nodiscard]] Shared<Info_DeviceException> Get_Info_ViaDeviceID(std::string_view device_id) const;

    // Whether this device is listed.
    [[nodiscard]] bool Get_Is_DeviceId_Exception() const;

    // Replaces the whole list, unless the incoming one is empty.
    void Try_File_Override_RemoteConfiguration(List<Info_DeviceException> incoming) override;

    void Enable_Initiate() override { lst_Info.clear(); }
    void Save_File() override {}
    void Force_ReLoad_File() override {}

private:
    engine::Ref<Master_Production_Build_Settings> Master_Production_Build_Settings_{this};
};

} // namespace settee
