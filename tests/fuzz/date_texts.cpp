// A date text of any shape. A date that is read is written in the kept form, which reads back as the same
// date, and moving it by any number of seconds never leaves the years that a date text can hold.
#include "frame/clock/date_text.h"
#include "fuzz/fuzz_input.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace settee;
    double by_seconds = 0;
    if (size >= sizeof by_seconds) {
        std::memcpy(&by_seconds, data, sizeof by_seconds);
    }
    const auto date = Read_Date(As_Text(data, size));
    if (!date) {
        return 0;
    }
    const std::string kept = Write_Date(*date);
    const auto read_again = Read_Date(kept);
    FUZZ_EXPECT(read_again);
    FUZZ_EXPECT(Write_Date(*read_again) == kept);
    if (const auto moved = Shift_Date(*date, by_seconds)) {
        const auto moved_read = Read_Date(Write_Date(*moved));
        FUZZ_EXPECT(moved_read);
        FUZZ_EXPECT(Write_Date(*moved_read) == Write_Date(*moved));
    }
    return 0;
}
