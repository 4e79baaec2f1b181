/*
 * Asks the device for the keyboard's height while none is stored, and keeps the first answer.
 */
#include "frame/toolkit/master_inputfield_raise.h"

#include "platform/device.h"
#include "platform/platform.h"

namespace settee {

void Master_Inputfield_Raise::Try_Update_MobileInput_Height() {
    if (!_flt_MobileInput_Height) {
        _flt_MobileInput_Height = Get_Platform().device.Get_Keyboard_Height();
    }
}

} // namespace settee
