// A shown text of any shape: its links, its placeholders and its cuts to a length.
#include "engine/text.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine;
    const std::string_view text = As_Text(data, size);

    // Counts shown text and link targets together. Markup around them may be lost, so the sum can
    // fall short of the input, but text given out twice could push it over.
    std::size_t shown = 0;
    for (const Text_Run& run : Split_Links(text)) {
        FUZZ_EXPECT(!run.text.empty());
        shown += run.text.size() + run.link.size();
    }
    FUZZ_EXPECT(shown <= text.size());

    (void)Try_Format(text, {"Maya", "{1}"});
    const std::string filled = Fill(text, {{"{p_me}", "{p_you}"}, {"{p_you}", "Tom"}});
    // The first value is itself the second placeholder, so "{p_me}" may grow from six characters
    // to seven, far below this bound.
    FUZZ_EXPECT(filled.size() <= text.size() * 7 + 1);

    // The first byte serves twice, as the limit (0 to 255) and as the start of the text.
    const int units = size > 0 ? data[0] : 0;
    const std::string_view prefix = Utf16_Prefix(text, units);
    FUZZ_EXPECT(text.starts_with(prefix));
    FUZZ_EXPECT(Utf16_Length(prefix) <= units);
    (void)Upper_First(Lower(Upper(text)));
    (void)Same_Name(text, prefix);
    return 0;
}
