/*
 * Turns analytics properties into JSON text and back. Writing visits the value each property holds
 * and picks the Write overload for its type, all of them feeding the one buffer that Finish copies
 * out, so Finish comes last and once. Reading tries the kinds from narrow to wide and relies on
 * the number form that the float overload produces.
 */
#include "platform/analytics_client/property_json.h"

#include "engine/text.h"
#include "platform/json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace platform {
namespace {

std::optional<Analytics_Value> Read_List(const rapidjson::Value& list) {
    std::vector<std::string> texts;
    std::vector<int> numbers;
    for (const auto& element : list.GetArray()) {
        if (element.IsString()) {
            texts.push_back(Json_Text(element));
        } else if (element.IsInt()) {
            numbers.push_back(element.GetInt());
        }
    }
    // An empty array passes this test as 0 == 0, so an empty list of numbers comes back as an
    // empty list of texts.
    if (texts.size() == list.Size()) {
        return texts;
    }
    if (numbers.size() == list.Size()) {
        return numbers;
    }
    // A mixed list ends here: [1, "a"] gives one text and one number against a size of 2.
    return std::nullopt;
}

std::optional<Analytics_Value> Read_Value(const rapidjson::Value& value) {
    if (value.IsString()) {
        return Json_Text(value);
    }
    // Has to come before IsNumber, which is true of ints too. 3 is read as an int and 3.0 as a
    // float; 3000000000 does not fit an int and becomes a float.
    if (value.IsInt()) {
        return value.GetInt();
    }
    if (value.IsNumber()) {
        return value.GetFloat();
    }
    if (value.IsBool()) {
        return value.GetBool();
    }
    return value.IsArray() ? Read_List(value) : std::nullopt;
}

} // namespace

template <class T> void Object_Writer::Write(const std::vector<T>& list) {
    _writer.StartArray();
    for (const auto& element : list) {
        Write(element);
    }
    _writer.EndArray();
}

void Object_Writer::Write(std::string_view text) {
    const std::string valid = engine::Valid_Utf8(text);
    _writer.String(valid.c_str(), static_cast<rapidjson::SizeType>(valid.size()));
}

void Object_Writer::Write(float number) {
    if (!std::isfinite(number)) {
        _writer.Null();
        return;
    }
    std::array<char, 32> digits{};
    // Without a precision, to_chars gives the shortest digits that read back as the same float,
    // whatever the locale.
    std::string text(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
    // 5.0f comes out as "5" and would be read back as an int, so it becomes "5.0"; "1e+20" stays
    // as it is.
    if (text.find_first_of(".e") == std::string::npos) {
        text += ".0";
    }
    _writer.RawValue(text.data(), text.size(), rapidjson::kNumberType);
}

void Object_Writer::Add(std::string_view key, std::string_view text) {
    Write(key);
    Write(text);
}

void Object_Writer::Add(std::string_view key, std::int64_t number) {
    Write(key);
    _writer.Int64(number);
}

void Object_Writer::Add(std::string_view key, const Analytics_Properties& properties) {
    Write(key);
    _writer.StartObject();
    for (const auto& [name, value] : properties) {
        Write(name);
        std::visit([this](const auto& held) { Write(held); }, value);
    }
    _writer.EndObject();
}

std::string Object_Writer::Finish() {
    _writer.EndObject();
    return {_buffer.GetString(), _buffer.GetSize()};
}

Analytics_Properties Read_Properties(const rapidjson::Value& object) {
    Analytics_Properties properties;
    for (const auto& member : object.GetObject()) {
        if (auto value = Read_Value(member.value)) {
            // Of members with the same name the first one wins, as emplace leaves an existing key
            // alone.
            properties.emplace(Json_Text(member.name), std::move(*value));
        }
    }
    return properties;
}

} // namespace platform
