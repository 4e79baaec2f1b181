/*
 * Pins down the text helpers: formatting, trimming and case, lengths in UTF-16 units, repair of
 * broken UTF-8, and printing of floats. Each is a plain function, so the tests are independent of
 * one another.
 */
#include "engine/text.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(Text, Formatting_is_one_pass_and_reports_a_bad_format) {
    // An inserted argument is not read again: {0} puts in the text "{1}", which stays as it is.
    // Doubled braces give a single one.
    EXPECT_EQ(Try_Format("{1} & {0}, {{0}}", {"{1}", "%1"}), "%1 & {1}, {0}");
    for (const char* bad : {"{2}", "{", "{0", "}", "{}", "{-1}", "{name}", "{99999999999999999999999}"}) {
        EXPECT_EQ(Try_Format(bad, {"a", "b"}), std::nullopt) << bad;
        // Format falls back to the unfilled text where Try_Format reports nothing.
        EXPECT_EQ(Format(bad, {"a", "b"}), bad);
    }
    EXPECT_EQ(Fill("{p_babe}, {p_me}, {x}", {{"{p_babe}", "{p_me}"}, {"{p_me}", "Ann"}}), "{p_me}, Ann, {x}");
}

TEST(Text, Trimming_and_case_know_unicode_and_bear_bad_bytes) {
    EXPECT_EQ(Trim("\u00A0\t Żółw i ja\u2003\n"), "Żółw i ja");
    EXPECT_EQ(Trim(" \u00A0"), "");
    EXPECT_EQ(Lower("ŻÓŁW\xFF É"), "żółw\xFF é");
    EXPECT_EQ(Upper_First("émoi éternel"), "Émoi éternel");
    // Same_Name ignores surrounding spaces; Same_Lowered does not.
    EXPECT_TRUE(Same_Name(" ÉTÉ ", "été"));
    EXPECT_FALSE(Same_Lowered("été ", "été"));
    // Bad bytes are compared as they are. If both were replaced first, they would look equal.
    EXPECT_FALSE(Same_Lowered("\xFE", "\xFF"));
}

TEST(Text, Lengths_are_utf16_units_and_a_cut_splits_no_character) {
    // The emoji takes two units, so the sum is 1 + 2 + 1. A cut at 2 would fall inside it and
    // stops before it.
    EXPECT_EQ(Utf16_Length("ł😀a"), 4);
    EXPECT_EQ(Utf16_Prefix("ł😀a", 2), "ł");
    EXPECT_EQ(Utf16_Prefix("ł😀a", 3), "ł😀");
}

// The literals are split before "b" and "d" because a hex escape would swallow those letters as
// further digits.
TEST(Text, Each_byte_that_begins_no_character_becomes_one_replacement_character) {
    // Ends in a zero byte, and holds a genuine replacement character, to show that both pass
    // unchanged.
    const std::string valid = std::string("Zoë 💞 \u00A0\uFFFD x") + '\0';
    EXPECT_EQ(Valid_Utf8(valid), valid);
    // A surrogate, an overlong form, a lone continuation, a character cut short, a byte never used.
    for (const auto& [bad, replaced] : {std::pair{"a\xED\xB0\x80", "a\uFFFD\uFFFD\uFFFD"},
                                        {"\xC0\x80"
                                         "b",
                                         "\uFFFD\uFFFDb"},
                                        {"\x80", "\uFFFD"},
                                        {"c\xF0\x9F\x92", "c\uFFFD\uFFFD\uFFFD"},
                                        {"\xFF\xFE"
                                         "d",
                                         "\uFFFD\uFFFDd"}}) {
        EXPECT_EQ(Valid_Utf8(bad), replaced) << bad;
    }
}

TEST(Text, A_surrogate_that_a_parser_let_through_becomes_one_replacement_character) {
    // U+D7FF and U+E000 are the characters on either side of the surrogates.
    for (const auto& [parsed, replaced] : {std::pair{"a\xED\xB0\x80"
                                                     "b",
                                                     "a\uFFFDb"},
                                           {"\xED\xA0\x80\xED\xBF\xBF", "\uFFFD\uFFFD"},
                                           {"\uD7FF\uE000 \xED", "\uD7FF\uE000 \uFFFD"},
                                           {"Zoë", "Zoë"}}) {
        // Here the three bytes of a surrogate give one replacement, where Valid_Utf8 gives three.
        // A high and a low one side by side are not joined and give two.
        EXPECT_EQ(Valid_Parsed_Utf8(parsed), replaced) << parsed;
    }
}

TEST(Text, Floats_print_in_their_shortest_plain_form) {
    // Negative zero loses its sign, and a million gets no exponent.
    for (const auto& [value, text] : {std::pair{73.0f, "73"}, {0.1f, "0.1"}, {-0.0f, "0"}, {1e6f, "1000000"}}) {
        EXPECT_EQ(Number(value), text);
    }
}

} // namespace
