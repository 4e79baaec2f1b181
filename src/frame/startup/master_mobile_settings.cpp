/*
 * Sets the target frame rate from the display's refresh rate, and leaves it alone when the device
 * reports none.
 */
#include "frame/startup/master_mobile_settings.h"

#include "platform/device.h"
#include "platform/platform.h"

#include <algorithm>

namespace settee {

void Master_Mobile_Settings::Try_Set_FrameRate() {
    platform::Device& device = Get_Platform().device;
    if (const auto refresh_rate = device.Get_Refresh_Rate()) {
        // A rate of 120 stays 120; a rate of 48 becomes 60.
        device.Set_Target_Frame_Rate(std::max(*refresh_rate, 60));
    }
}

} // namespace settee
