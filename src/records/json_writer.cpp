/*
 * Turns a list of records into compact JSON text: an object with a single key, drawn from the kind
 * of the records, whose value is the array. The Write overloads append to one buffer and call each
 * other, from list to record to field and down into nested records and lists. Each element leaves
 * a comma behind it, and Close swaps the last one for the bracket.
 */
#include "records/json.h"

#include "engine/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace settee {
namespace {

class Writer {
public:
    [[nodiscard]] std::string Write_Root(List_Ref list) && {
        _text = "{\"" + Root_Key(list.Get_Kind()) + "\":";
        Write(list);
        _text += '}';
        return std::move(_text);
    }

private:
    void Write(const int* value) { Write_Number(*value); }
    void Write(const bool* value) { _text += *value ? "true" : "false"; }

    void Write(const float* value) {
        constexpr float largest = std::numeric_limits<float>::max();
        // JSON has no NaN or infinity: NaN becomes 0, and an infinity the largest finite float of
        // its sign.
        Write_Number(std::isnan(*value) ? 0 : std::clamp(*value, -largest, largest));
    }

    void Write(const std::string* value) {
        // Unsigned, as a UTF-8 byte such as 0xC3 would be negative in a signed char and pass for a
        // control character.
        const auto needs_escape = [](unsigned char c) { return c < ' ' || c == '"' || c == '\\'; };
        _text += '"';
        for (std::string_view rest = *value; !rest.empty();) {
            const std::string_view plain(rest.begin(), std::ranges::find_if(rest, needs_escape));
            engine::Append_Valid_Utf8(_text, plain);
            rest.remove_prefix(plain.size());
            if (!rest.empty()) {
                Write_Escaped(rest.front());
                rest.remove_prefix(1);
            }
        }
        _text += '"';
    }

    template <class Element> void Write(const std::vector<Element>* list) {
        _text += '[';
        for (const Element& element : *list) {
            Write(&element);
            _text += ',';
        }
        Close(']');
    }

    void Write(List_Ref list) {
        _text += '[';
        for (std::size_t index = 0, size = list.Size(); index < size; ++index) {
            // An empty slot is left out, whereas an empty nested record is written with default
            // values.
            if (const Record_Ref record = list[index]) {
                Write(record);
                _text += ',';
            }
        }
        Close(']');
    }

    void Write(Nested_Ref nested) { Write(nested.Get()); }

    // No record is written as a default one.
    void Write(Record_Ref record) {
        if (!record) {
            const std::shared_ptr<void> blank = record.Get_Kind().make();
            // The default record belongs to blank, which has to live until this call returns.
            return Write(Record_Ref(record.Get_Kind(), blank.get()));
        }
        _text += '{';
        for (const Field& field : record.Get_Fields()) {
            _text += '"';
            _text += field.name;
            _text += "\":";
            std::visit([this](auto value) { Write(value); }, record.Get(field));
            _text += ',';
        }
        Close('}');
    }

    // The bracket takes the place of the last element's comma.
    void Close(char bracket) {
        // After an empty list or record the last character is the opening bracket, which stays.
        if (_text.back() == ',') {
            _text.pop_back();
        }
        _text += bracket;
    }

    void Write_Number(auto value) {
        // Enough for the longest int, -2147483648 with 11 characters, and for the shortest form of
        // a float, at most 15.
        std::array<char, 24> digits{};
        const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
        _text.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
    }

    void Write_Escaped(char character) {
        if (character == '\n') {
            _text += "\\n";
        } else if (character >= ' ') {
            _text += {'\\', character};
        } else {
            constexpr std::string_view hex = "0123456789ABCDEF";
            _text += {'\\', 'u', '0', '0', hex[character / 16], hex[character % 16]};
        }
    }

    std::string _text;
};

} // namespace

std::string Write_Json(List_Ref list) {
    return Writer().Write_Root(list);
}

} // namespace settee
