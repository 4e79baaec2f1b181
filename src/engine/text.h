// Text helpers. All text is UTF-8; nothing here depends on the locale, and bad bytes never throw.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Marks a literal as a text key, so that the content check can hold it against the text files.
consteval std::string_view operator""_loc(const char* key, std::size_t size) {
    return {key, size};
}

namespace engine {

[[nodiscard]] std::string_view Trim(std::string_view text);
[[nodiscard]] std::string Lower(std::string_view text);
[[nodiscard]] std::string Upper(std::string_view text);
[[nodiscard]] std::string Upper_First(std::string_view text);

// Equal after lower-casing.
[[nodiscard]] bool Same_Lowered(std::string_view a, std::string_view b);
// Equal after trimming and lower-casing: how most record names are compared.
[[nodiscard]] bool Same_Name(std::string_view a, std::string_view b);

// Appends the text as every file and message must hold it: each byte that begins no well-formed UTF-8
// character becomes U+FFFD. A surrogate, which a JSON escape such as "\udc00" can leave, is none.
void Append_Valid_Utf8(std::string& to, std::string_view text);
[[nodiscard]] std::string Valid_Utf8(std::string_view text);
// The same, faster, for a text that a JSON parser has checked: only a lone surrogate that an escape
// left can be wrong in it, and such a one begins with the byte 0xED. As the escape stood for one
// UTF-16 unit, each such surrogate becomes one U+FFFD, not one for each of its three bytes.
[[nodiscard]] std::string Valid_Parsed_Utf8(std::string_view text);

[[nodiscard]] int Utf16_Length(std::string_view text);
// The longest start of the text within that many UTF-16 units that splits no character.
[[nodiscard]] std::string_view Utf16_Prefix(std::string_view text, int units);
// The text when it fits in that many UTF-16 units, else as much of its start as fits with "…".
// It looks no further than that, however long the text is.
[[nodiscard]] std::string Elide(std::string_view text, int units);

[[nodiscard]] std::string Replace_All(std::string_view text, std::string_view from, std::string_view to);
[[nodiscard]] std::string Join(std::span<const std::string> parts, std::string_view separator);

// The shortest text that reads back as the same float: "73", "0.25", "604800".
[[nodiscard]] std::string Number(float value);

// Fills {0}, {1} ... in one pass, so an argument is never read as a format. "{{" and "}}" stand for
// braces. Nothing when a brace is unmatched or a placeholder has no argument.
[[nodiscard]] std::optional<std::string> Try_Format(std::string_view format,
                                                    std::span<const std::string_view> arguments);
[[nodiscard]] inline std::optional<std::string> Try_Format(std::string_view format,
                                                           std::initializer_list<std::string_view> arguments) {
    return Try_Format(format, std::span(arguments.begin(), arguments.size()));
}
// The same, but a bad format is answered as it stands.
[[nodiscard]] std::string Format(std::string_view format, std::span<const std::string_view> arguments);
[[nodiscard]] inline std::string Format(std::string_view format, std::initializer_list<std::string_view> arguments) {
    return Format(format, std::span(arguments.begin(), arguments.size()));
}

// Replaces whole placeholders such as "{p_me}" in one pass and leaves everything else alone.
using Placeholder = std::pair<std::string_view, std::string_view>;
[[nodiscard]] std::string Fill(std::string_view text, std::initializer_list<Placeholder> placeholders);

// A text with links, written as `<link="Terms">our terms</link>`, cut into runs. A run outside a link has
// no id. Nothing else is markup, and a link that is never closed is read as plain text.
struct Text_Run {
    std::string text;
    std::string link;
};
[[nodiscard]] std::vector<Text_Run> Split_Links(std::string_view text);

} // namespace engine
