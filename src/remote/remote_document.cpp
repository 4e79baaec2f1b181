#include "remote/remote_document.h"

#include "engine/text.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace settee {

// Cuts the outer object into its members. Nested values are kept as text rather than parsed and
// written again, which would round their numbers twice and recurse as deep as the server likes.
class Remote_Document::Splitter : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Splitter> {
public:
    Splitter(std::string_view text, Remote_Document& document)
        : _text(text), _stream(text.data(), text.size()), _document(document) {}

    [[nodiscard]] bool Run() {
        constexpr unsigned flags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag |
                                   rapidjson::kParseNumbersAsStringsFlag;
        return !rapidjson::Reader().Parse<flags>(_stream, *this).IsError();
    }

    bool Key(const char* start, rapidjson::SizeType size, bool /*copy*/) {
        if (_depth == 1) {
            _key = engine::Valid_Parsed_Utf8({start, size});
        }
        return true;
    }

    bool Bool(bool value) { return Keep(value ? "true" : "false"); }
    bool RawNumber(const char* start, rapidjson::SizeType size, bool /*copy*/) { return Keep({start, size}); }
    // The parser lets an escaped lone surrogate through, as it does in the nested values that are kept as text.
    bool String(const char* start, rapidjson::SizeType size, bool /*copy*/) {
        return Keep(engine::Valid_Parsed_Utf8({start, size}), true);
    }

    bool StartObject() { return Open(); }
    bool StartArray() { return _depth > 0 && Open(); }
    bool EndObject(rapidjson::SizeType /*count*/) { return Close(); }
    bool EndArray(rapidjson::SizeType /*count*/) { return Close(); }

private:
    // The iterative parser reports a bracket while the stream still stands on it.
    bool Open() {
        if (++_depth == 2) {
            _start = _stream.Tell();
        }
        return true;
    }

    bool Close() {
        --_depth;
        return Keep(_text.substr(_start, _stream.Tell() + 1 - _start));
    }

    bool Keep(std::string_view text, bool is_string = false) {
        if (_depth == 1) {
            _document._values[_key] = {std::string(text), is_string};
        }
        return true;
    }

    std::string_view _text;
    rapidjson::MemoryStream _stream;
    Remote_Document& _document;
    std::string _key;
    std::size_t _depth = 0;
    std::size_t _start = 0;
};

Remote_Document::Remote_Document(std::string_view text) {
    if (!Splitter(text, *this).Run()) {
        _values.clear();
    }
}

std::string Remote_Document::Get_Text(std::string_view key) const {
    const auto found = _values.find(key);
    return found != _values.end() && found->second.is_string ? found->second.text : "";
}

bool Remote_Document::Get_Flag(std::string_view key) const {
    const auto found = _values.find(key);
    return found != _values.end() && !found->second.is_string && found->second.text == "true";
}

std::string_view Remote_Document::Get_Json(std::string_view key) const {
    const auto found = _values.find(key);
    return found != _values.end() ? std::string_view(found->second.text) : "{}";
}

} // namespace settee
