// One environment's flat JSON object, read by key. Keys are case-sensitive, and an absent key gives a default.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace settee {

class Remote_Document {
public:
    // A text that is not a JSON object gives a document without keys.
    explicit Remote_Document(std::string_view text);

    // Empty and false unless the value is of that type.
    [[nodiscard]] std::string Get_Text(std::string_view key) const;
    [[nodiscard]] bool Get_Flag(std::string_view key) const;
    // The value as it was written, or the content of a string. "{}" when it is absent or null.
    [[nodiscard]] std::string_view Get_Json(std::string_view key) const;

private:
    class Splitter;

    struct Value {
        std::string text;
        bool is_string = false;
    };

    std::map<std::string, Value, std::less<>> _values;
};

} // namespace settee
