/*
 * Decodes UTF-8 one character at a time and builds trimming, case mapping, comparing, repairing
 * and UTF-16 counting on that one decoder. The loops cut what they have read off the front of
 * their own copy of the view, or move an index over it. A bad byte counts as one character of one
 * byte, so each loop moves on whatever it meets. The template and link functions search for plain
 * ASCII marks instead and copy all other bytes unchanged.
 */
#include "engine/text.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace engine {
namespace {

struct Character {
    // Negative for a byte that is not valid UTF-8.
    utf8proc_int32_t code;
    // Bytes taken from the text, 1 for a bad byte, so never zero.
    std::size_t size;

    // Characters above U+FFFF take a surrogate pair. A bad byte has code -1 and counts as one
    // unit, as would the U+FFFD that replaces it.
    [[nodiscard]] int Utf16_Units() const { return code > 0xFFFF ? 2 : 1; }
};

// The text must not be empty. ASCII is answered without a call to the library.
Character First_Character(std::string_view text) {
    if (static_cast<unsigned char>(text.front()) < 0x80) {
        return {text.front(), 1};
    }
    utf8proc_int32_t code = -1;
    const auto size = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                       static_cast<utf8proc_ssize_t>(text.size()), &code);
    // The library answers a malformed sequence with a negative size; only its first byte is then
    // given up, and reading goes on at the next one.
    return size > 0 ? Character{code, static_cast<std::size_t>(size)} : Character{-1, 1};
}

bool Is_Space(utf8proc_int32_t code) {
    // Tab to carriage return and U+0085 are control characters, not separators, by category, so
    // they are named here. A bad byte's -1 also ends here, as no space, and never reaches the
    // category lookup.
    if (code < 0xA0) {
        return code == ' ' || (code >= '\t' && code <= '\r') || code == 0x85;
    }
    const auto category = utf8proc_category(code);
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

// Maps each character to exactly one other and copies bad bytes as they are. The result can differ
// from the text in byte length, so the reserved size is only a first guess.
std::string Map_Case(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const Character character = First_Character(text);
        if (character.code < 0) {
            result += text.front();
        } else {
            // Four bytes hold the longest UTF-8 character; the encoder returns how many it wrote.
            std::array<utf8proc_uint8_t, 4> bytes{};
            result.append(bytes.begin(), bytes.begin() + utf8proc_encode_char(map(character.code), bytes.data()));
        }
        text.remove_prefix(character.size);
    }
    return result;
}

} // namespace

std::string_view Trim(std::string_view text) {
    // Both start at the end, so a text of spaces alone gives an empty view. In " a b " the letters
    // at 1 and 3 set begin to 1 and end to 2, then 4, which leaves "a b".
    std::size_t begin = text.size();
    std::size_t end = text.size();
    for (std::size_t at = 0; at < text.size();) {
        const Character character = First_Character(text.substr(at));
        if (!Is_Space(character.code)) {
            begin = std::min(begin, at);
            end = at + character.size;
        }
        at += character.size;
    }
    return text.substr(begin, end - begin);
}

std::string Lower(std::string_view text) {
    return Map_Case(text, utf8proc_tolower);
}

std::string Upper(std::string_view text) {
    return Map_Case(text, utf8proc_toupper);
}

std::string Upper_First(std::string_view text) {
    // Takes the whole first character, not its first byte: for "élan" this is 2.
    const std::size_t first = text.empty() ? 0 : First_Character(text).size;
    return Upper(text.substr(0, first)).append(text.substr(first));
}

bool Same_Lowered(std::string_view a, std::string_view b) {
    while (!a.empty() && !b.empty()) {
        const Character left = First_Character(a);
        const Character right = First_Character(b);
        // All bad bytes share the code -1, so their raw bytes decide: 0x80 and 0x81 differ. Equal
        // codes need no case lookup.
        const bool same = left.code < 0 || right.code < 0
                              ? left.code == right.code && a.front() == b.front()
                              : left.code == right.code || utf8proc_tolower(left.code) == utf8proc_tolower(right.code);
        if (!same) {
            return false;
        }
        // The two sizes may differ, as a letter and its lower case can take different numbers of
        // bytes.
        a.remove_prefix(left.size);
        b.remove_prefix(right.size);
    }
    return a.empty() && b.empty();
}

bool Same_Name(std::string_view a, std::string_view b) {
    return Same_Lowered(Trim(a), Trim(b));
}

void Append_Valid_Utf8(std::string& to, std::string_view text) {
    while (!text.empty()) {
        // Runs of ASCII are copied in one piece; only what follows them is decoded.
        const auto ascii = std::ranges::find_if(text, [](unsigned char byte) { return byte >= 0x80; });
        to.append(text.begin(), ascii);
        text.remove_prefix(static_cast<std::size_t>(ascii - text.begin()));
        if (!text.empty()) {
            const Character character = First_Character(text);
            to.append(character.code < 0 ? "\uFFFD" : text.substr(0, character.size));
            text.remove_prefix(character.size);
        }
    }
}

std::string Valid_Utf8(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    Append_Valid_Utf8(valid, text);
    return valid;
}

std::string Valid_Parsed_Utf8(std::string_view text) {
    // Without this byte there can be no surrogate, so the text is copied unchecked. This holds
    // only for text that a parser has already checked.
    if (text.find('\xED') == std::string_view::npos) {
        return std::string(text);
    }
    std::string valid;
    valid.reserve(text.size());
    for (auto at = text.find('\xED'); at != std::string_view::npos; at = text.find('\xED')) {
        Append_Valid_Utf8(valid, text.substr(0, at));
        text.remove_prefix(at);
        // An escaped surrogate is one UTF-16 unit, and so one replacement character, though it takes three bytes.
        const auto second = text.size() >= 3 ? static_cast<unsigned char>(text[1]) : 0;
        const auto third = text.size() >= 3 ? static_cast<unsigned char>(text[2]) : 0;
        // Well-formed characters can begin with 0xED too, but their second byte is below 0xA0:
        // U+D55C is ED 95 9C and takes the other branch.
        if (second >= 0xA0 && second <= 0xBF && third >= 0x80 && third <= 0xBF) {
            valid.append("\uFFFD");
            text.remove_prefix(3);
        } else {
            const Character character = First_Character(text);
            valid.append(character.code < 0 ? "\uFFFD" : text.substr(0, character.size));
            text.remove_prefix(character.size);
        }
    }
    Append_Valid_Utf8(valid, text);
    return valid;
}

int Utf16_Length(std::string_view text) {
    int units = 0;
    while (!text.empty()) {
        const Character character = First_Character(text);
        units += character.Utf16_Units();
        text.remove_prefix(character.size);
    }
    return units;
}

std::string_view Utf16_Prefix(std::string_view text, int units) {
    std::size_t end = 0;
    while (end < text.size()) {
        const Character character = First_Character(text.substr(end));
        units -= character.Utf16_Units();
        // A character that fits only in part is left out whole. With 3 units and two characters of
        // 2 units each, the count goes 3, 1, -1, and only the first is kept.
        if (units < 0) {
            break;
        }
        end += character.size;
    }
    return text.substr(0, end);
}

std::string Elide(std::string_view text, int units) {
    // The prefix is the whole text exactly when the text fits, so its full length need not be
    // counted.
    if (Utf16_Prefix(text, units).size() == text.size()) {
        return std::string(text);
    }
    // One unit is kept for the "…", and trimming keeps a space from standing before it: "Hello
    // world" in 7 units is cut to "Hello ", then becomes "Hello…".
    return std::string(Trim(Utf16_Prefix(text, units - 1))).append("…");
}

// An empty text to search for replaces nothing, as Fill passes over empty placeholders.
std::string Replace_All(std::string_view text, std::string_view from, std::string_view to) {
    return Fill(text, {{from, to}});
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
    std::string result;
    for (const auto& part : parts) {
        // The first part is known by its address, not its content, so an empty first part still
        // gets a separator after it.
        result.append(&part == parts.data() ? std::string_view() : separator).append(part);
    }
    return result;
}

std::string Number(float value) {
    // Large enough for the longest float in fixed notation, which is the smallest one.
    std::array<char, 64> digits{};
    const float shown = value == 0 ? 0 : value; // never "-0"
    // Built from a pointer range, since to_chars writes no closing null.
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), shown, std::chars_format::fixed).ptr};
}

std::optional<std::string> Try_Format(std::string_view format, std::span<const std::string_view> arguments) {
    std::string result;
    while (!format.empty()) {
        // Doubled braces are tested before single ones, so "{{0}}" gives "{0}" and is not filled.
        if (format.starts_with("{{") || format.starts_with("}}")) {
            result += format.front();
            format.remove_prefix(2);
        } else if (format.front() == '{') {
            std::size_t index = 0;
            const auto [end, error] = std::from_chars(format.begin() + 1, format.end(), index);
            // Refuses a missing or overlong number, a text that ends inside the braces, anything
            // between number and brace as in "{0:2}", and an index past the arguments.
            if (error != std::errc() || end == format.end() || *end != '}' || index >= arguments.size()) {
                return std::nullopt;
            }
            result += arguments[index];
            format = {end + 1, format.end()};
        } else if (format.front() == '}') {
            return std::nullopt;
        } else {
            result += format.front();
            format.remove_prefix(1);
        }
    }
    return result;
}

std::string Format(std::string_view format, std::span<const std::string_view> arguments) {
    return Try_Format(format, arguments).value_or(std::string(format));
}

std::string Fill(std::string_view text, std::initializer_list<Placeholder> placeholders) {
    std::string result;
    while (!text.empty()) {
        // The first match in list order wins, so where one placeholder begins another, the longer
        // must be listed first. What is put in is not searched again: with a to b and b to c, "ab"
        // becomes "bc".
        const auto* found = std::ranges::find_if(placeholders, [text](const Placeholder& placeholder) {
            return !placeholder.first.empty() && text.starts_with(placeholder.first);
        });
        if (found == placeholders.end()) {
            result += text.front();
            text.remove_prefix(1);
        } else {
            result += found->second;
            text.remove_prefix(found->first.size());
        }
    }
    return result;
}

std::vector<Text_Run> Split_Links(std::string_view text) {
    constexpr std::string_view opening = "<link=";
    constexpr std::string_view closing = "</link>";
    std::vector<Text_Run> runs;
    // Empty runs are dropped, so a link around no text leaves no run at all.
    const auto add = [&](std::string_view run, std::string link) {
        if (!run.empty()) {
            runs.push_back({std::string(run), std::move(link)});
        }
    };
    while (true) {
        const std::size_t start = text.find(opening);
        const std::size_t id_end = text.find('>', start);
        // A search that starts from npos finds nothing, so a failure in any of the three ends up
        // here and one test is enough. For `See <link="T">x</link>.` the positions are 4, 13 and
        // 15.
        const std::size_t end = text.find(closing, id_end);
        if (end == std::string_view::npos) {
            break;
        }
        add(text.substr(0, start), {});
        const std::string_view id = text.substr(0, id_end).substr(start + opening.size());
        // The quotes around the id are removed, so the id may also be written without them.
        add(text.substr(0, end).substr(id_end + 1), Replace_All(id, "\"", ""));
        text.remove_prefix(end + closing.size());
    }
    // What is left after the last whole link, an unclosed one included.
    add(text, {});
    return runs;
}

} // namespace engine
