// The one way JSON text becomes a document: UTF-8 is validated, and no depth of nesting overflows the stack.
#pragma once

#include "engine/text.h"

#include <rapidjson/document.h>

#include <string>
#include <string_view>

namespace platform {

// Check HasParseError on the result.
[[nodiscard]] rapidjson::Document Parse_Json(std::string_view text);

// The content of a value that IsString. The parser lets an escaped lone surrogate through, and it
// becomes U+FFFD here, as it would in any file written.
[[nodiscard]] inline std::string Json_Text(const rapidjson::Value& value) {
    return engine::Valid_Parsed_Utf8({value.GetString(), value.GetStringLength()});
}

// JSON text as it is, but for each escape of a lone surrogate, such as "\udc00", which becomes
// U+FFFD as Json_Text would make it. For text that is kept and sent on without being parsed again.
[[nodiscard]] std::string Without_Lone_Surrogate_Escapes(std::string_view json);

// A saved JSON text as every reader of saved files takes it: each byte that begins no UTF-8 character,
// and each escape of a lone surrogate, becomes U+FFFD. One stray byte, such as a Latin-1 letter that
// another program wrote or a bit that flipped on the disk, then costs a character and not the file.
[[nodiscard]] inline std::string Readable_Json(std::string_view json) {
    return Without_Lone_Surrogate_Escapes(engine::Valid_Utf8(json));
}

} // namespace platform
