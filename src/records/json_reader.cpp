#include "records/json.h"

#include "engine/text.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

namespace settee {
namespace {

// For what does not convert as it stands: an integer written as 5.0, or a number out of range.
template <class Number> Number Nearest(std::string_view digits) {
    double wide = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), wide);
    using Limits = std::numeric_limits<Number>;
    return static_cast<Number>(std::clamp<double>(wide, Limits::lowest(), Limits::max()));
}

template <class Number> Number To_Number(std::string_view digits) {
    Number number{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    return error == std::errc() && stop == end ? number : Nearest<Number>(digits);
}

// Fills the records straight from the parser's events, with no document in between. A handler that
// answers false ends the parse.
class Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    explicit Builder(List_Ref list) : _root_key(Root_Key(list.Get_Kind())), _root(list) {}

    [[nodiscard]] std::string_view Get_Last_Key() const { return _last_key; }
    [[nodiscard]] bool Has_Named_List() const { return _has_named_list; }

    bool Null() { return true; }

    bool Bool(bool value) {
        return _is_skipping || Put<bool>([&] { return value; });
    }

    bool RawNumber(const char* start, rapidjson::SizeType size, bool /*copy*/) {
        const std::string_view digits(start, size);
        return _is_skipping || Put<int>([&] { return To_Number<int>(digits); }) ||
               Put<float>([&] { return To_Number<float>(digits); });
    }

    bool String(const char* start, rapidjson::SizeType size, bool /*copy*/) {
        // The parser lets an escaped lone surrogate through; it becomes U+FFFD as it would in any file written.
        return _is_skipping || Put<std::string>([&] { return engine::Valid_Parsed_Utf8({start, size}); });
    }

    bool Key(const char* start, rapidjson::SizeType size, bool /*copy*/) {
        if (_skipped_depth == 0) {
            _target = Find({start, size});
            _is_skipping = !_target;
        }
        return true;
    }

    bool StartObject() {
        if (_is_skipping) {
            ++_skipped_depth;
        } else if (_open.empty()) {
            _open.emplace_back();
        } else if (const auto* list = Target<List_Ref>(); list && _in_array) {
            _open.push_back({.record = list->Append(), .list = *list});
        } else if (const auto* nested = Target<Nested_Ref>()) {
            _open.push_back({.record = nested->Renew()});
        } else {
            return false;
        }
        _in_array = false;
        return true;
    }

    bool EndObject(rapidjson::SizeType /*count*/) {
        if (_skipped_depth > 0) {
            --_skipped_depth;
            return true;
        }
        _target = _open.back().list;
        _in_array = _target.has_value();
        _is_skipping = false;
        _open.pop_back();
        return true;
    }

    bool StartArray() {
        if (_is_skipping) {
            ++_skipped_depth;
            return true;
        }
        if (!_target || std::exchange(_in_array, true)) {
            return false;
        }
        if (const auto* list = Target<List_Ref>()) {
            list->Clear();
            _has_named_list = _has_named_list || _open.size() == 1;
            return true;
        }
        return Clear<int>() || Clear<float>() || Clear<std::string>();
    }

    bool EndArray(rapidjson::SizeType /*count*/) {
        if (_skipped_depth > 0) {
            --_skipped_depth;
        }
        _in_array = false;
        return true;
    }

private:
    // An object being read: the root, which has no record, a nested record or an element of a list.
    struct Open_Object {
        std::optional<Record_Ref> record;
        std::optional<List_Ref> list;
        std::size_t next_field = 0;
    };

    // Keys nearly always come in the order of the fields, so the search starts after the last one found.
    std::optional<Field_Ref> Find(std::string_view key) {
        Open_Object& object = _open.back();
        if (!object.record) {
            return key == _root_key ? std::optional<Field_Ref>(_root) : std::nullopt;
        }
        const auto fields = object.record->Get_Fields();
        for (std::size_t tried = 0; tried < fields.size(); ++tried) {
            const Field& field = fields[object.next_field];
            object.next_field = object.next_field + 1 == fields.size() ? 0 : object.next_field + 1;
            if (field.name == key) {
                _last_key = field.name;
                return object.record->Get(field);
            }
        }
        return std::nullopt;
    }

    template <class Ref> [[nodiscard]] const Ref* Target() const {
        return _target ? std::get_if<Ref>(&*_target) : nullptr;
    }

    // False when the place being filled does not take such a value.
    template <class Value> bool Put(auto make) {
        if (const auto* field = Target<Value*>()) {
            **field = make();
            return true;
        }
        if constexpr (!std::is_same_v<Value, bool>) {
            if (const auto* list = Target<std::vector<Value>*>(); list && _in_array) {
                (*list)->push_back(make());
                return true;
            }
        }
        return false;
    }

    template <class Value> bool Clear() {
        const auto* list = Target<std::vector<Value>*>();
        if (list) {
            (*list)->clear();
        }
        return list != nullptr;
    }

    std::string _root_key;
    List_Ref _root;
    std::vector<Open_Object> _open;
    // Where the next value goes, and whether it is an element of that list.
    std::optional<Field_Ref> _target;
    bool _in_array = false;
    // The value of an unknown key is passed over, however deep it is.
    bool _is_skipping = false;
    std::size_t _skipped_depth = 0;
    std::string_view _last_key = _root_key;
    bool _has_named_list = false;
};

} // namespace

Json_Reading Read_Json(std::string_view text, List_Ref list) {
    if (constexpr std::string_view byte_order_mark = "\uFEFF"; text.starts_with(byte_order_mark)) {
        text.remove_prefix(byte_order_mark.size());
    }
    list.Clear();
    Builder builder(list);
    rapidjson::MemoryStream stream(text.data(), text.size());
    // Numbers come as text so that each float is rounded once, to the very value that was written.
    constexpr unsigned flags =
        rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag | rapidjson::kParseNumbersAsStringsFlag;
    const rapidjson::ParseResult result = rapidjson::Reader().Parse<flags>(stream, builder);
    if (result) {
        return {.names_list = builder.Has_Named_List()};
    }
    list.Clear();
    const std::string problem = result.Code() == rapidjson::kParseErrorTermination
                                    ? std::string("Wrong type of value near ").append(builder.Get_Last_Key()) + "."
                                    : rapidjson::GetParseError_En(result.Code());
    return {.problem = "byte " + std::to_string(result.Offset()) + ": " + problem};
}

} // namespace settee
