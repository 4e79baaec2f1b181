// A saved profile of any shape. Whatever the reader takes in, the writer writes out in a form that the
// reader takes in again and that writes out the same.
#include "fuzz/fuzz_input.h"
#include "records/info_profile.h"
#include "records/json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace settee;
    const auto read = From_Json<Info_Profile>(As_Text(data, size));
    if (!read) {
        return 0;
    }
    const std::string written = To_Json(*read);
    const auto read_again = From_Json<Info_Profile>(written);
    FUZZ_EXPECT(read_again);
    FUZZ_EXPECT(read_again->size() == read->size());
    FUZZ_EXPECT(To_Json(*read_again) == written);
    return 0;
}
