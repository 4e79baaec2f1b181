// A remote configuration document of any shape, read as the app reads one: its version, switches, version
// lists and the content that it overrides.
#include "fuzz/fuzz_input.h"
#include "records/info_card.h"
#include "records/info_deviceexception.h"
#include "records/info_loc.h"
#include "records/info_remote_value.h"
#include "records/info_section.h"
#include "records/json.h"
#include "remote/remote_document.h"

// Nothing is compared here: each result is thrown away on purpose, so an input fails only by
// crashing a read or by an exception that leaves this function.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace settee;
    // No early return follows, so the reads below run on any input, an empty one or one that is no
    // document included.
    const Remote_Document document(As_Text(data, size));
    for (const char* key : {"global_Remote_Configuration_Version", "AA_global_Remote_Configuration_Version"}) {
        (void)document.Get_Text(key);
    }
    for (const char* key : {"global_Is_Force_Update_Allowed", "pro_Is_Mixpanel_Allowed", "sec_Is_Surveym_Allowed"}) {
        (void)document.Get_Flag(key);
    }
    // What Get_Json gives for a key goes on unchecked, so From_Json must also cope with the result
    // for a key that the input lacks.
    for (const char* key : {"PRO_App_Versions_ANDROID", "SEC_App_Versions_ANDROID", "DEV_App_Versions_ANDROID"}) {
        (void)From_Json<Info_Remote_Value>(document.Get_Json(key));
    }
    (void)From_Json<Info_DeviceException>(document.Get_Json("global_Device_Exception"));
    (void)From_Json<Info_Card>(document.Get_Json("pro_json_Card"));
    (void)From_Json<Info_Loc>(document.Get_Json("pro_json_Loc_German"));
    (void)From_Json<Info_Section>(document.Get_Json("pro_json_Section"));
    return 0;
}
