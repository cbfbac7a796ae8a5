// The gift-code window: typing lets only digits, Latin letters and "-" in, a
// paste anything; confirm floats "请输入CDKey" for an untouched field and
// otherwise sends the code trimmed, in lower case and without dashes (empty
// included); success floats the pack's name, opens its rewards and closes;
// the four refusals float their texts and keep the window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DongfuFixture.h"
#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "models/RewardsPackDataNew.h"
#include "runtime/Clipboard.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/WindowManager.h"
#include "view/common/CommonRewardWindow.h"
#include "view/dongfu/CdKeyWindow.h"
#include "view/dongfu/Mdi_Cdkey.h"

namespace {

class CdKeyWindowTest : public DongfuTest {
protected:
    void SetUp() override {
        DongfuTest::SetUp();
        // Text left on the clipboard by another test would otherwise be pasted here, and one test
        // relies on an empty clipboard.
        rt::Clipboard::reset();
        lightmvc::Context::getInsance().mediatorMap().map<view::CdKeyWindow, view::Mdi_Cdkey>();
        enterHome();
        // The window is opened but its field is not focused, so each test starts with a field that
        // counts as untouched.
        window = ui::WindowManager::getWindowByClass<view::CdKeyWindow>();
        window->open();
        frames(30);
    }
    void TearDown() override {
        // The fixture's share of the window is let go before the base takes down what the window
        // was opened in.
        window.reset();
        rt::Clipboard::reset();
        DongfuTest::TearDown();
    }
    static bool isOpen() {
        return ui::WindowManager::getCurrentOpenedWindowByClass<view::CdKeyWindow>() != nullptr;
    }
    // Focus has an effect of its own: from then on an empty field counts as entered, and confirm
    // sends a request.
    void focus() { runtime->stage().setFocus(window->input()->textField()); }
    // Goes through the runtime's text input, as key presses do, so the field's filter applies. The
    // field needs the focus first to receive the text.
    void type(const std::string& text) {
        focus();
        runtime->textInput(text);
        frames(1);
    }
    // Uses the window's own paste button, so the text takes the path that is not filtered.
    void paste(const std::string& text) {
        rt::Clipboard::generalClipboard().setText(text);
        tap(*window->pasteButton()->container());
    }
    // Confirms; the code sent, or nothing when no request went out.
    std::optional<std::string> confirm() {
        // Whether a request went out is told by the count of exchanges. The result has two kinds
        // of empty: nullopt when nothing was sent, and "" when a request was sent with an empty or
        // absent code.
        const std::size_t before = exchanges->size();
        tap(*window->okButton()->container());
        if (exchanges->size() == before) return std::nullopt;
        const auto& request = exchanges->request(exchanges->size() - 1);
        EXPECT_EQ(request.req, "CDKeyRewardHandler_V2");
        return request.yunying ? request.yunying->cdkey.value_or("") : std::string();
    }

    std::shared_ptr<view::CdKeyWindow> window;
};

TEST_F(CdKeyWindowTest, ConfirmSendsTheCodeInItsSentFormOrAsksForOne) {
    EXPECT_EQ(confirm(), std::nullopt);
    EXPECT_EQ(lastFlow(), "请输入CDKey");

    struct Case {
        bool pasted;
        const char* given;
        const char* sent;
    };
    // In the first case trimming gives "AbC-12-xY", and lower case without dashes gives "abc12xy".
    // In the last one the filter drops "!@#" and the space while typing, leaving "Ab-C1x", which
    // is sent as "abc1x".
    const Case cases[] = {
        {true, " AbC-12-xY\n", "abc12xy"},
        {true, "\tq<b>Z</b>-9 ", "q<b>z</b>9"},  // a paste is not filtered, and never markup
        {true, "---", ""},
        {false, "Ab-C1!@# x", "abc1x"},  // typing lets only digits, letters and "-" in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        // Emptied so that the code sent comes from this case alone and not from the one before.
        window->input()->setText("");
        if (c.pasted)
            paste(c.given);
        else
            type(c.given);
        // The case "---" comes down to an empty code that is still sent, so the expected value is
        // an optional holding "" and not nullopt.
        EXPECT_EQ(confirm(), std::optional<std::string>(c.sent));
        EXPECT_TRUE(isOpen());
    }
    EXPECT_EQ(window->input()->textField()->htmlText().find("<b>"), std::string::npos);
}

TEST_F(CdKeyWindowTest, FocusingAloneCountsAsEnteredAndAnEmptyClipboardChangesNothing) {
    // This check has to come before the focus below, because a focused field would count as
    // entered and confirm would send a request.
    tap(*window->pasteButton()->container());
    EXPECT_EQ(confirm(), std::nullopt) << "the clipboard held nothing";
    focus();
    frames(1);
    EXPECT_EQ(confirm(), std::optional<std::string>(""));
}

TEST_F(CdKeyWindowTest, RefusalsFloatTheirTextAndKeepTheWindow) {
    const struct {
        std::int32_t code;
        const char* text;
    } cases[] = {{-47, "cdkey错误"}, {-48, "用户领取过cdkey"}, {-49, "cdKey已经被使用"}, {-50, "礼包过期"}};
    // Pasted once for the whole loop: a refusal keeps the text in the field, so each confirm sends
    // "code1" again.
    paste("code-1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_EQ(confirm(), std::optional<std::string>("code1"));
        // Cleared just before the answer, so the first text in the list is the one this refusal
        // floated.
        flows->texts.clear();
        answer(exchanges->size() - 1, c.code);
        ASSERT_FALSE(flows->texts.empty());
        EXPECT_EQ(flows->texts.front(), c.text);
        EXPECT_TRUE(isOpen());
    }
    // Other codes of the handler show nothing here.
    confirm();
    flows->texts.clear();
    answer(exchanges->size() - 1, -3);
    // The loop has nothing to check when no text was floated, and a text other than "cdkey错误" is
    // accepted.
    for (const auto& text : flows->texts) EXPECT_NE(text, "cdkey错误");
    EXPECT_TRUE(isOpen());
}

TEST_F(CdKeyWindowTest, SuccessFloatsThePackNameOpensItsRewardsAndCloses) {
    paste("gift");
    confirm();
    // The rewards travel as JSON text inside the reply, and the window turns them into the bundle
    // that is examined below.
    answer(exchanges->size() - 1, 1, [](msg::VossaS2CProto& r) {
        msg::CdkeyS2C pack;
        pack.name = "新手礼包";
        pack.rewards = R"({"money":500,"item":{"1001":2}})";
        r.cdkey = pack;
    });
    EXPECT_EQ(lastFlow(), "cdkey领取成功");
    EXPECT_FALSE(isOpen());
    auto reward = ui::WindowManager::getCurrentOpenedWindowByClass<view::CommonRewardWindow>();
    ASSERT_TRUE(reward);
    // The pointer form of any_cast gives null when another type is held instead of throwing, so
    // the ASSERT below covers a wrong type as well as an empty pointer.
    const auto* bundle = std::any_cast<std::shared_ptr<models::RewardsPackDataNew>>(&reward->_params.value());
    ASSERT_TRUE(bundle && *bundle);
    const models::RewardRows rows = (*bundle)->createItemDatas();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].key, "money");
    EXPECT_EQ(rows[0].num, 500);
    EXPECT_EQ(rows[1].key, "item");
    EXPECT_EQ(rows[1].xid, 1001);
    EXPECT_EQ(rows[1].num, 2);
}

TEST_F(CdKeyWindowTest, TheBundleReadsAKindAsTextOfAnObjectAndAmountsBounded) {
    // Copper beyond 32 bits gives nothing rather than a wrapped amount.
    const models::RewardRows rows =
        view::Mdi_Cdkey::packOf(R"({"money":1e12,"cash":"50","pet":"{\"3\":1}","item":{"1001":2}})")
            ->createItemDatas();
    // Four kinds go in and three rows come out, since 1e12 is far above the 32-bit range and money
    // is left out. The amount "50" is read from text, and the pet object is read from a string
    // that itself holds JSON. Item comes before pet although the text has them the other way
    // round, so the rows do not follow the text's order.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].key, "cash");
    EXPECT_EQ(rows[0].num, 50);
    EXPECT_EQ(rows[1].key, "item");
    EXPECT_EQ(rows[1].xid, 1001);
    EXPECT_EQ(rows[2].key, "pet");
    EXPECT_EQ(rows[2].xid, 3);
}

TEST_F(CdKeyWindowTest, ARewardsTextThatIsNotJsonGivesAnEmptyBundle) {
    // The four texts fail at different depths: nothing to parse, no JSON, an array where an object
    // is needed, and an object whose values have the wrong form. In each case packOf must still
    // return a bundle, because the result is dereferenced at once.
    for (const char* text : {"", "not json", "[1,2]", R"({"money":"x","item":3})"})
        EXPECT_TRUE(view::Mdi_Cdkey::packOf(text)->createItemDatas().empty()) << text;
}

}  // namespace
