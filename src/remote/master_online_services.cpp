/*
 * Forwards both calls to the platform's remote service and keeps no state of its own.
 */
#include "remote/master_online_services.h"

#include "platform/platform.h"
#include "platform/remote_service.h"

namespace settee {

void Master_Online_Services::Try_Enable_Service() {
    Get_Platform().remote.Initialize();
}

bool Master_Online_Services::Get_Is_Initialized() const {
    return Get_Platform().remote.Is_Initialized();
}

} // namespace settee
