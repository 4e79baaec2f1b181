#include "platform/json.h"

#include <cctype>

namespace platform {

rapidjson::Document Parse_Json(std::string_view text) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(text.data(), text.size());
    return document;
}

namespace {

// The UTF-16 unit of the escape at the start of the text, which holds at least "\\u" and four digits.
int Escaped_Unit(std::string_view text) {
    int unit = 0;
    for (const char digit : text.substr(2, 4)) {
        if (!std::isxdigit(static_cast<unsigned char>(digit))) {
            return -1;
        }
        unit = unit * 16 +
               (std::isdigit(static_cast<unsigned char>(digit)) ? digit - '0' : std::tolower(digit) - 'a' + 10);
    }
    return unit;
}

bool Is_Unit_Escape(std::string_view text) {
    return text.size() >= 6 && text.starts_with("\\u") && Escaped_Unit(text) >= 0;
}

} // namespace

std::string Without_Lone_Surrogate_Escapes(std::string_view json) {
    std::string result;
    std::size_t kept = 0;
    for (std::size_t at = json.find('\\'); at != std::string_view::npos; at = json.find('\\', at)) {
        const std::string_view rest = json.substr(at);
        if (!Is_Unit_Escape(rest)) {
            // Any other escape is two characters, so a backslash that is escaped is never taken for one that escapes.
            at += 2;
            continue;
        }
        const int unit = Escaped_Unit(rest);
        const bool is_high = unit >= 0xD800 && unit <= 0xDBFF;
        const std::string_view next = rest.substr(6);
        if (is_high && Is_Unit_Escape(next) && Escaped_Unit(next) >= 0xDC00 && Escaped_Unit(next) <= 0xDFFF) {
            at += 12;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            result.append(json.substr(kept, at - kept)).append("\uFFFD");
            at += 6;
            kept = at;
        } else {
            at += 6;
        }
    }
    return result.append(json.substr(kept));
}

} // namespace platform
