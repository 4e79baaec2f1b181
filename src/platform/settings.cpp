/*
 * Turns JSON text into a map of typed values and lays the user's keys over the defaults. Parse
 * serves both, so the same three value types are allowed in each. Override then requires that the
 * key exists and keeps its type.
 */
#include "platform/settings.h"

#include "platform/json.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace platform {
namespace {

// A key comes from the user's file, and the message has to stay on one line.
std::string Quoted(std::string key) {
    // Unsigned matters: as signed chars, the bytes of UTF-8 letters would be negative and turn
    // into question marks.
    std::ranges::replace_if(
        key, [](unsigned char c) { return c < ' '; }, '?');
    return '"' + key + '"';
}

} // namespace

Settings::Settings(std::string_view defaults_json) : _values(Parse(defaults_json)) {}

void Settings::Override(std::string_view json) {
    // The order has to follow the variant in Values, since index() picks the name: 1 is a text.
    constexpr std::array type_names{"true or false", "a text", "a list of texts"};
    // Changes go into a copy, so a bad key halfway through leaves _values as it was.
    Values merged = _values;
    for (auto& [key, value] : Parse(json)) {
        const auto known = merged.find(key);
        if (known == merged.end()) {
            throw std::runtime_error("unknown key " + Quoted(key));
        }
        if (known->second.index() != value.index()) {
            throw std::runtime_error(Quoted(key) + " must be " + type_names.at(known->second.index()));
        }
        known->second = std::move(value);
    }
    _values = std::move(merged);
}

Settings::Values Settings::Parse(std::string_view json) {
    const auto document = Parse_Json(json);
    if (document.HasParseError() || !document.IsObject()) {
        throw std::runtime_error("not a JSON object");
    }
    Values values;
    for (const auto& [name, value] : document.GetObject()) {
        const std::string key = Json_Text(name);
        if (value.IsBool()) {
            values[key] = value.GetBool();
        } else if (value.IsString()) {
            values[key] = Json_Text(value);
        } else if (value.IsArray() && std::all_of(value.Begin(), value.End(), [](auto& v) { return v.IsString(); })) {
            // An empty array passes the test above and gives an empty list. emplace also discards
            // what an earlier duplicate of the key stored.
            std::transform(value.Begin(), value.End(), std::back_inserter(values[key].emplace<List>()), Json_Text);
        } else {
            throw std::runtime_error(Quoted(key) + " has a value of the wrong type");
        }
    }
    return values;
}

} // namespace platform
