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

} // namespace platform
