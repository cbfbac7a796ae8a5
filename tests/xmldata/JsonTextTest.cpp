/*
 * Fixes how JSON stored in a column text is read into lists and id-count pairs. Entries follow the
 * same number rules as integer columns, and the order of the text is kept. Malformed text gives an
 * empty result and doesn't throw.
 */
#include "xmldata/JsonText.h"

#include <gtest/gtest.h>

#include "runtime/JsonValue.h"

using namespace xmldata;

TEST(JsonText, IntArraysReadEntriesLikeIntegerFields) {
    EXPECT_EQ(jsonIntList("[1, 2.9, -3.9, \"4\", \"0x10\", \"x\", null, true]"),
              (std::vector<int>{1, 2, -3, 4, 16, 0, 0, 0}));
    EXPECT_EQ(jsonIntList("[]"), std::vector<int>{});
    // jsonIntArray tells failure apart from an empty array by returning no value; jsonIntList
    // folds both into an empty list.
    for (const char* text : {"", "{}", "5", "\"[1]\"", "[1,", "[1] x"}) {
        EXPECT_FALSE(jsonIntArray(text)) << text;
        EXPECT_TRUE(jsonIntList(text).empty()) << text;
    }
}

TEST(JsonText, ObjectsKeepDocumentOrder) {
    EXPECT_EQ(jsonIdCounts(R"({"1005":2,"1001":"3","x":1.5})"),
              (std::vector<IdCount>{{1005, 2}, {1001, 3}, {0, 1}}));
    // A key that isn't a number becomes id 0, and its entry is kept.
    EXPECT_TRUE(jsonIdCounts("[1,2]").empty());
    EXPECT_EQ(jsonIntMember(R"({"exp":500,"tili":"30"})", "tili"), 30);
    EXPECT_FALSE(jsonIntMember(R"({"exp":500})", "tili"));
    EXPECT_FALSE(jsonIntMember("not json", "exp"));
}

TEST(JsonText, TextListsAndPairedLists) {
    EXPECT_EQ(jsonTextList(R"(["item",3,"card"])"), (std::vector<std::string>{"item", "", "card"}));
    // Pairing stops at the shorter list, so 1003 is dropped.
    EXPECT_EQ(pairLists({1001, 1002, 1003}, {2, 5}), (std::vector<IdCount>{{1001, 2}, {1002, 5}}));
}

// Column texts go through the runtime's reader, which refuses nesting that
// would recurse too deep, so a hostile table cell reads as no list at all.
TEST(JsonText, NestingBeyondTheRuntimeLimitReadsAsNoList) {
    const int limit = rt::kMaxJsonDepth;
    const std::string deep = std::string(limit + 1, '[') + std::string(limit + 1, ']');
    EXPECT_FALSE(jsonIntArray(deep));
    EXPECT_TRUE(jsonTextList(deep).empty());
    EXPECT_TRUE(jsonIdCounts("{\"1\":" + deep + "}").empty());
    // Exactly at the limit the text still parses; its single entry is an array, not a number, and
    // so reads as 0.
    EXPECT_EQ(jsonIntList(std::string(limit, '[') + std::string(limit, ']')), std::vector<int>{0});
}
