// The one way JSON text becomes a document: UTF-8 is validated, and no depth of nesting overflows the stack.
#pragma once

#include <rapidjson/document.h>

#include <string>
#include <string_view>

namespace platform {

// Check HasParseError on the result.
[[nodiscard]] rapidjson::Document Parse_Json(std::string_view text);

// The content of a value that IsString.
[[nodiscard]] inline std::string Json_Text(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

} // namespace platform
