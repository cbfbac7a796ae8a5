/*
 * Follows the line-up from the text in a server reply to the views the model builds from it, and
 * back to the text for a deploy or unload request. The text is a JSON object from card id to slot;
 * after a reply the model parses it, logs the members it leaves out and keeps the result for later
 * reads. ChuzhenRequest builds a new text from that state or returns a refusal, and stores
 * nothing, so several requests in one test start from the same line-up.
 */
#include "models/ChuzhenModel.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "CardFixture.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/ChuzhenRequest.h"
#include "models/JibanDynamicData.h"
#include "models/JibanModel.h"
#include "models/UserModel.h"

namespace {

using models::ChuzhenModel;
using models::ChuzhenRequest;
using models::JudgeResult;

class ChuzhenModelTest : public models::test::CardFixture {
protected:
    // Cards 1 (kind 101), 2 (102, same base as 1), 3 (201), 4 (301), 5 (501), 6 deleted; big id 7.
    void enterWith(std::optional<std::string> text, std::int32_t level = 5) {
        enter({card(1, 101, 1), card(2, 102, 1), card(3, 201, 1), card(4, 301, 1), card(5, 501, 1),
               card(6, 201, 1, 0, -1), card(kBig, 501, 1)},
              std::move(text), {}, {}, level);
    }
    std::vector<std::pair<double, int>> slots() {
        std::vector<std::pair<double, int>> out;
        for (const auto& c : chuzhen->getChuzhenCardDataArray()) out.emplace_back(c->cid, c->posId);
        return out;
    }
    // A refusal is reported with its text and then gives an empty string, because its data need
    // not hold a string and any_cast would throw on another type.
    std::string sent(const JudgeResult& result) {
        EXPECT_TRUE(result.success) << result.desc.value_or("");
        return result.success ? std::any_cast<std::string>(result.data) : std::string();
    }
    // Takes the open slots from the player; tests that need another number call buzhenText
    // directly.
    std::string deploy(double id, int slot) {
        return sent(ChuzhenRequest::buzhenText(*chuzhen, user->MaxChuzhenNum(), id, slot));
    }
    static constexpr double kBig = 4294967297.0;  // needs the high word of 64 bits
};

TEST_F(ChuzhenModelTest, ReadsSlotsFromTextOrNumbersSortedBySlot) {
    enterWith(std::nullopt);
    for (const char* text : {R"({"3":"1","1":"3"})", R"({"3":1,"1":3})", R"({"1":"3","3":1.0})"}) {
        SCOPED_TRACE(text);
        lineUpReply(text);
        // Member names are cards and values are slots, so card 3 stands in slot 1. The third text
        // names slot 3 first, yet the result is sorted by slot.
        EXPECT_EQ(slots(), (std::vector<std::pair<double, int>>{{3, 1}, {1, 3}}));
        const auto obj = chuzhen->getChuzhenObj();
        ASSERT_EQ(obj.size(), 2u);
        EXPECT_EQ(obj.at("1")->cid, 3);
        EXPECT_EQ(obj.at("3")->cid, 1);
        EXPECT_NE(chuzhen->getChuzhenObj().at("1"), nullptr);
        EXPECT_TRUE(errors.empty());
    }
}

TEST_F(ChuzhenModelTest, AnAbsentRecordIsAnEmptyLineUp) {
    enterWith(std::nullopt);
    EXPECT_TRUE(chuzhen->getChuzhenCardDataArray().empty());
    EXPECT_FALSE(chuzhen->couldXiexia());
    EXPECT_FALSE(chuzhen->couldXiexiaCardArray({}));
    EXPECT_TRUE(errors.empty());
    // Asked once while the line-up is empty, so that the true further down has to come from a
    // refresh and not from a first read.
    EXPECT_FALSE(jiban->getJibanDynamicData(1)->hasCollect());
    // A line-up first filled after the init reply fills silently, yet still
    // reaches the model and the bonds built from it.
    lineUpReply(R"({"1":"2","3":"1"})");
    EXPECT_EQ(slots(), (std::vector<std::pair<double, int>>{{3, 1}, {1, 2}}));
    EXPECT_TRUE(jiban->getJibanDynamicData(1)->hasCollect());
}

TEST_F(ChuzhenModelTest, InconsistentMembersAreLoggedAndLeftOutOnce) {
    // Missing card 99, deleted card 6, a name that is no id, slots out of range, a slot that is no number.
    enterWith(
        R"({"1":"1","99":"2","6":"3","abc":"4","-3":"4","1e3":"4","3":"16","4":"0","5":"x","4294967297":"5"})");
    // Card 1 and the large id survive. Id 1e3 is refused although a lenient number parser would
    // read 1000, and slots 0 and 16 lie outside the range. The errors below follow the order of
    // the text.
    EXPECT_EQ(slots(), (std::vector<std::pair<double, int>>{{1, 1}, {kBig, 5}}));
    const std::vector<std::string> logged{"卡牌数据出错：99", "卡牌数据出错：6",   "卡牌数据出错：abc",
                                          "卡牌数据出错：-3", "卡牌数据出错：1e3", "卡牌数据出错：3",
                                          "卡牌数据出错：4",  "卡牌数据出错：5"};
    EXPECT_EQ(errors, logged);
    // The next read does not parse and log again.
    chuzhen->getChuzhenCardDataArray();
    chuzhen->chuzhenDic();
    EXPECT_EQ(errors.size(), logged.size());
    EXPECT_TRUE(chuzhen->checkCardChuzhenStatus(*cards->getCardDataById(kBig)));
    EXPECT_FALSE(chuzhen->checkCardChuzhenStatus(*cards->getCardDataById(3)));
}

TEST_F(ChuzhenModelTest, TextThatIsNotAnObjectGivesAnEmptyLineUpLogged) {
    enterWith(R"({"1":"1"})");
    for (const char* text : {"", "[1,2]", "{\"1\":", "\"1\"", "null"}) {
        SCOPED_TRACE(text);
        errors.clear();
        // A text that arrived but cannot be used clears the line-up, unlike a reply without the
        // text, which keeps it.
        lineUpReply(text);
        EXPECT_TRUE(chuzhen->getChuzhenCardDataArray().empty());
        EXPECT_EQ(errors.size(), 1u);
    }
}

TEST_F(ChuzhenModelTest, EveryLaterFillMakesTheModelStaleAndSignals) {
    enterWith(R"({"1":"1","3":"2"})");
    int updates = 0;
    chuzhen->modelUpdata_SN.add([&] { ++updates; });
    const auto first = chuzhen->chuzhenDic().at(1);
    lineUpReply(R"({"1":"1","3":"2"})");
    // Counted before any read, so the signal comes with the reply and not with the rebuild.
    EXPECT_EQ(updates, 1) << "an unchanged text still signals";
    EXPECT_NE(chuzhen->chuzhenDic().at(1), first) << "and rebuilds as new views";
    lineUpReply(std::nullopt);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(slots(), (std::vector<std::pair<double, int>>{{1, 1}, {3, 2}}))
        << "a part without its text keeps the line-up";
    lineUpReply(R"({"4":"3"})");
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(slots(), (std::vector<std::pair<double, int>>{{4, 3}}));
}

TEST_F(ChuzhenModelTest, UnloadChecksLeaveOneCard) {
    enterWith(R"({"1":"1"})");
    EXPECT_FALSE(chuzhen->couldXiexia());
    const JudgeResult last = ChuzhenRequest::xiexiaText(*chuzhen, 3, {1});
    EXPECT_FALSE(last.success);
    EXPECT_EQ(last.desc, std::optional<std::string>("已为最后一张卡牌，不能卸下"));

    lineUpReply(R"({"1":"1","3":"2","4":"3"})");
    EXPECT_TRUE(chuzhen->couldXiexia());
    // Naming two of three cards leaves one and passes; naming all three would leave none.
    EXPECT_TRUE(chuzhen->couldXiexiaCardArray({1, 3}));
    EXPECT_FALSE(chuzhen->couldXiexiaCardArray({1, 3, 4}));
    EXPECT_EQ(sent(ChuzhenRequest::xiexiaText(*chuzhen, 3, {4, 1})), R"({"1":"1","4":"3"})");
    EXPECT_EQ(ChuzhenRequest::xiexiaText(*chuzhen, 3, {1, 3, 4}).code, JudgeResult::CD_HasOverLimit);
    EXPECT_EQ(ChuzhenRequest::xiexiaText(*chuzhen, 3, {5}).code, JudgeResult::ERROR_DATA) << "not deployed";
}

TEST_F(ChuzhenModelTest, DeployTextMovesReplacesAndRefusesTheSameBaseCard) {
    enterWith(R"({"1":"1","3":"2"})", 10);  // level 10: four open slots
    EXPECT_EQ(user->MaxChuzhenNum(), 4);
    // Each request starts from card 1 in slot 1 and card 3 in slot 2, since the ones before it
    // stored nothing.
    EXPECT_EQ(deploy(3, 4), R"({"1":"1","3":"4"})") << "a deployed card moves";
    EXPECT_EQ(deploy(4, 2), R"({"1":"1","4":"2"})") << "the slot's card leaves";
    EXPECT_EQ(deploy(kBig, 3), R"({"1":"1","3":"2","4294967297":"3"})");

    // Card 1 would stay in slot 1 beside card 2, its evolved form, in slot 3. Further down card 2
    // goes into slot 1 itself and pushes card 1 out, so no pair is left: the check has to look at
    // the line-up after the replacement.
    const JudgeResult same = ChuzhenRequest::buzhenText(*chuzhen, 4, 2, 3);
    EXPECT_FALSE(same.success);
    EXPECT_EQ(same.desc, std::optional<std::string>("相同的卡牌不能同时出阵"));
    EXPECT_EQ(deploy(2, 1), R"({"2":"1","3":"2"})") << "into the slot of its own base card it replaces";

    // Four slots are open, numbered from 1, so 5 and 0 both fall outside.
    EXPECT_EQ(ChuzhenRequest::buzhenText(*chuzhen, 4, 5, 5).code, JudgeResult::CD_OutOfRange);
    EXPECT_EQ(ChuzhenRequest::buzhenText(*chuzhen, 4, 5, 0).code, JudgeResult::CD_OutOfRange);
    EXPECT_EQ(ChuzhenRequest::buzhenText(*chuzhen, 4, 6, 3).code, JudgeResult::ERROR_DATA) << "deleted card";
}

TEST_F(ChuzhenModelTest, DeployWritesOnlyTheOpenSlots) {
    // A record from a higher level holds slots 4 and 5; at five open slots it
    // keeps them, at three they are dropped.
    enterWith(R"({"1":"1","3":"4","4":"5"})");
    // The number of open slots is passed by hand, 5 and then 3, so one record can be tried at
    // both.
    EXPECT_EQ(sent(ChuzhenRequest::buzhenText(*chuzhen, 5, 5, 2)), R"({"1":"1","5":"2","3":"4","4":"5"})");
    EXPECT_EQ(sent(ChuzhenRequest::buzhenText(*chuzhen, 3, 5, 2)), R"({"1":"1","5":"2"})");
    EXPECT_EQ(slots().size(), 3u) << "building a text changes nothing";
}

}  // namespace
