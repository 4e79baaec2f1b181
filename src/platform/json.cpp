#include "platform/json.h"

namespace platform {

rapidjson::Document Parse_Json(std::string_view text) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(text.data(), text.size());
    return document;
}

} // namespace platform
