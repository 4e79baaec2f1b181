/*
 * Tests that lookups see the outermost members only, and that a missing key or a value of another
 * type gives an empty text, false or "{}".
 */
#include "remote/remote_document.h"

#include <gtest/gtest.h>

namespace {

using settee::Remote_Document;

TEST(RemoteDocument, ReadsOuterMembersByTypeAndKeepsNestedValuesAsWritten) {
    const Remote_Document document(R"({"text":"é", "flag":true, "quoted":"true", "number":1, "null":null,
        "string":"{\"a\":1}", "list" : [ {"inner":true} ], "object":{"text":"}","x":[0.10000000149]}})");

    EXPECT_EQ(document.Get_Text("text"), "é");
    EXPECT_EQ(document.Get_Text("Text"), "");
    EXPECT_EQ(document.Get_Text("number"), "");
    EXPECT_TRUE(document.Get_Flag("flag"));
    EXPECT_FALSE(document.Get_Flag("quoted"));
    EXPECT_FALSE(document.Get_Flag("inner"));
    // A string is unescaped before it is handed over as JSON, while lists and objects keep their
    // own spacing and digits.
    EXPECT_EQ(document.Get_Json("string"), R"({"a":1})");
    EXPECT_EQ(document.Get_Json("list"), R"([ {"inner":true} ])");
    EXPECT_EQ(document.Get_Json("object"), R"({"text":"}","x":[0.10000000149]})");
    EXPECT_EQ(document.Get_Json("null"), "{}");
    EXPECT_EQ(document.Get_Json("absent"), "{}");
}

TEST(RemoteDocument, ABrokenDocumentHasNoKeysAndADeepOneIsHarmless) {
    // In the first text "a" is complete before the break, yet it must not be found.
    for (const char* text : {R"({"a":true,"b":)", R"([{"a":true}])", "{\"a\":true,\"b\":\"\xff\"}", ""}) {
        EXPECT_FALSE(Remote_Document(text).Get_Flag("a")) << text;
    }
    // A parser that calls itself once per level could run out of stack here.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    EXPECT_TRUE(Remote_Document(R"({"deep":)" + deep + R"(,"a":true})").Get_Flag("a"));
}

} // namespace
