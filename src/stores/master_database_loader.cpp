/*
 * Runs the loading steps of start-up, and reloads or finds content stores through one list of
 * pointers, whose order it follows throughout.
 */
#include "stores/master_database_loader.h"

#include "remote/database_remoteconfiguration.h"
#include "remote/master_online_services.h"
#include "stores/profile/database_profile.h"
#include "stores/store.h"

#include <algorithm>

namespace settee {

void Master_Database_Loader::Enable_Initiate() {
    Master_Online_Services_->Try_Enable_Service();
    Enable_Content_Databases();
    Database_Profile_->Enable_Initiate();
    // This comes after the content because a store's Enable_Initiate may empty its list, as that
    // of the device list does, and would drop remote records put in earlier.
    Database_RemoteConfiguration_->Enable_Initiate();
}

void Master_Database_Loader::Enable_Content_Databases() {
    for (Store* store : _stores) {
        store->Enable_Initiate();
    }
}

void Master_Database_Loader::Force_Reload_File_IncludingAB(bool including_ab) {
    for (Store* store : _stores) {
        if (including_ab || store->Get_Kind() != "AB") {
            store->Force_ReLoad_File();
        }
    }
}

Store* Master_Database_Loader::Find_Store(std::string_view kind) const {
    // The kind must match exactly; if two stores shared one, the first would be returned.
    const auto found = std::ranges::find(_stores, kind, &Store::Get_Kind);
    return found == _stores.end() ? nullptr : *found;
}

} // namespace settee
