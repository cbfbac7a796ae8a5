/*
 * Checks the text forms of request fields: compact JSON for number lists and slot maps, and
 * cleaned-up codes typed by a player. The functions are called directly and the exact text is
 * compared, so a change in spacing, quoting or number format fails here.
 */
#include "net/RequestTexts.h"

#include <gtest/gtest.h>

namespace {

using namespace net::request_texts;

TEST(RequestTexts, NumberArraysAreCompactWithWholeNumbers) {
    EXPECT_EQ(numberArray(std::vector<double>{1001, 1002}), "[1001,1002]");
    // Large card ids keep every digit: no fraction, no exponent.
    EXPECT_EQ(numberArray(std::vector<double>{4294967297.0, 1e15, 9007199254740991.0}),
              "[4294967297,1000000000000000,9007199254740991]");
    EXPECT_EQ(numberArray(std::vector<std::int32_t>{1, 2, 3}), "[1,2,3]");
    EXPECT_EQ(numberArray(std::vector<std::int32_t>{}), "[]");
}

TEST(RequestTexts, SlotTextsNameIdsInDecimalAndHoldSlotsAsTexts) {
    EXPECT_EQ(lineupText({{5001, 1}, {4294967297.0, 3}}), R"({"5001":"1","4294967297":"3"})");
    EXPECT_EQ(lineupText({}), "{}");
    EXPECT_EQ(skillSlotsText({{12, 1}, {40, 2}}), R"({"12":"1","40":"2"})");
    EXPECT_EQ(petPlacementText(15, 2), R"({"15":"2"})");
}

TEST(RequestTexts, ElementCardsHoldCardIdsAsNumbers) {
    // A slot with card 0 is written out, not left off, and card numbers carry no quotes, unlike
    // the slot values above.
    EXPECT_EQ(elementCardsText({{2, 1001}, {3, 0}}), R"({"2":1001,"3":0})");
    EXPECT_EQ(elementCardsText({{1, 0}, {3, 4294967297.0}}), R"({"1":0,"3":4294967297})");
}

// Both forms trim outer whitespace. The gift code also loses its hyphens and becomes lower case,
// so "---" ends up empty, while the invite code keeps both as typed.
TEST(RequestTexts, TypedCodes) {
    struct Case {
        const char* typed;
        const char* giftCode;
        const char* inviteCode;
    };
    const Case cases[] = {
        {"  AB-cd-12 \t", "abcd12", "AB-cd-12"},
        {"---", "", "---"},
        {" \n ", "", ""},
        {"x-Y", "xy", "x-Y"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(giftCodeNormalForm(c.typed), c.giftCode) << c.typed;
        EXPECT_EQ(inviteCodeNormalForm(c.typed), c.inviteCode) << c.typed;
    }
}

}  // namespace
