// The account, register and naming screens: their checks in order with their
// texts, what each field lets through, masked passwords, the requests they
// send to the servers on loopback, and the random name rule.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "LoginScreensFixture.h"
#include "core/Music.h"
#include "global/KWBaseData.h"
#include "global/UrlConfig.h"
#include "login/AccountControl.h"
#include "login/LoginControl.h"
#include "login/LoginUIControl.h"
#include "login/MC_Denglu.h"
#include "login/MC_Name_Login.h"
#include "login/MC_Zhuce.h"
#include "runtime/MovieClip.h"
#include "runtime/Random.h"
#include "runtime/Runtime.h"
#include "runtime/Sprite.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/LayerController.h"
#include "ui/ViewBuild.h"
#include "ui/WaitLayer.h"

namespace {

using login::LoginUIControl;
using login::MC_Denglu;
using login::MC_Name_Login;
using login::MC_Zhuce;

// Sends account requests to the fixture's own server and collects the messages by which the
// screens ask to be closed or swapped. No listener here acts on them, so a screen stays up until
// the test calls destory.
class AccountScreensTest : public LoginScreensTest {
protected:
    void SetUp() override {
        LoginScreensTest::SetUp();
        global::UrlConfig::setUnionAccountServer(server.baseUrl());
        LoginUIControl::getInstance().uiMessage_SN.add(
            [this](const std::string& m) { messages.push_back(m); });
    }
    // Creates the screen, puts it on the wait layer and runs one frame before handing it out, so
    // taps come only after it has been through a frame.
    template <class Screen>
    std::shared_ptr<Screen> show() {
        auto screen = ui::newView<Screen>();
        ui::LayerController::instance().waitLayer()->addChild(screen);
        frames(1);
        return screen;
    }
    // Focus by a tap, then the text as the keyboard types it.
    void type(const ui::InputField& field, const std::string& text) {
        tap(*field.textField());
        runtime->textInput(text);
        frames(1);
    }
    // A missing button fails the test with its name. The ASSERT leaves only this helper, so the
    // calling test runs on.
    void press(const ui::Base_Mc& screen, const std::string& button) {
        const auto found = findButton(screen, button);
        ASSERT_TRUE(found) << button;
        tap(*found);
    }
    // Searches depth first and compares the name of the button's view, not of the Button itself.
    // The result is the child as its parent holds it, or null when no branch has a match.
    static std::shared_ptr<rt::DisplayObject> findButton(const rt::DisplayObjectContainer& root,
                                                         const std::string& name) {
        for (int i = 0; i < root.numChildren(); ++i) {
            const auto& c = root.getChildAt(i);
            if (auto* button = dynamic_cast<ui::Button*>(c.get()); button && button->view()->name() == name)
                return c;
            if (auto* inner = dynamic_cast<rt::DisplayObjectContainer*>(c.get()))
                if (auto found = findButton(*inner, name)) return found;
        }
        return nullptr;
    }

    std::vector<std::string> messages;
};

TEST_F(AccountScreensTest, TheAccountWindowChecksInOrderThenLogsInAndClosesOnlyOnSuccess) {
    // The server is given the token made from the password, not the password itself.
    server.loginOps().addAccount("erin", login::LoginControl::createToken("pw1"));
    auto window = show<MC_Denglu>();
    EXPECT_TRUE(window->password()->textField()->displayAsPassword());
    EXPECT_FALSE(window->account()->textField()->displayAsPassword());

    // Pressed with both fields empty, then with only the account filled: the account is checked
    // before the password, and neither press sends a request.
    press(*window, "btn_queding");
    type(*window->account(), "erin");
    press(*window, "btn_queding");
    EXPECT_EQ(flowTexts(), (std::vector<std::string>{MC_Denglu::NO_ACCOUNT, MC_Denglu::NO_PASSWORD}));
    EXPECT_TRUE(requests("denglu").empty());

    type(*window->password(), "wrong");
    press(*window, "btn_queding");
    settleRequests();
    ASSERT_EQ(requests("denglu").size(), 1u);
    EXPECT_EQ(requests("denglu")[0].params.at("openid"), "erin");
    EXPECT_TRUE(messages.empty());  // refused (-1008): the window stays
    // Two texts came from the empty fields, and the third comes from the refusal.
    EXPECT_EQ(flowTexts().size(), 3u);

    // Replaces "wrong" as a whole, without a tap and typing.
    window->password()->setText("pw1");
    press(*window, "btn_queding");
    ASSERT_TRUE(framesUntil([&] { return !messages.empty(); }));
    EXPECT_EQ(messages, std::vector<std::string>{LoginUIControl::UI_MSG_CloseDenglu});

    messages.clear();
    // These two buttons only send messages; opening the other window or closing this one is left
    // to whoever listens.
    press(*window, "btn_zhuce");
    press(*window, "btn_close");
    EXPECT_EQ(messages, (std::vector<std::string>{LoginUIControl::UI_MSG_FromDengluToZhuce,
                                                  LoginUIControl::UI_MSG_CloseDenglu}));
    window->destory();
}

TEST_F(AccountScreensTest, TheRegisterWindowChecksInOrderAndRegistersMatchingPasswords) {
    auto window = show<MC_Zhuce>();
    for (const auto& field : {window->password1(), window->password2()})
        EXPECT_TRUE(field->textField()->displayAsPassword());
    // One round of the check sequence: what to type, then the text expected after the press.
    struct Step {
        std::shared_ptr<ui::InputField> field;  // typed before the press, none for no typing
        std::string text;
        std::string flow;
    };
    // The steps build on each other. Each fills one more field, so the press gets past the
    // previous check and stops at the next, ending with "abc123" against "abc124".
    for (const Step& s :
         {Step{nullptr, "", MC_Zhuce::NO_ACCOUNT}, Step{window->account(), "newbie", MC_Zhuce::NO_PASSWORD},
          Step{window->password1(), "abc123", MC_Zhuce::NO_PASSWORD_AGAIN},
          Step{window->password2(), "abc124", MC_Zhuce::PASSWORDS_DIFFER}}) {
        if (s.field) type(*s.field, s.text);
        press(*window, "btn_queding");
        EXPECT_EQ(flowTexts().back(), s.flow);
    }
    EXPECT_TRUE(requests("registerAccount").empty());

    window->password2()->setText("abc123");
    press(*window, "btn_queding");
    ASSERT_TRUE(framesUntil([&] { return !messages.empty(); }));
    EXPECT_EQ(messages, std::vector<std::string>{LoginUIControl::UI_MSG_CloseZhuce});
    EXPECT_EQ(flowTexts().back(), login::LoginControl::REGISTER_OK);
    EXPECT_EQ(requests("registerAccount").at(0).params.at("openid"), "newbie");

    messages.clear();
    press(*window, "btn_quxiao");
    press(*window, "btn_close");
    // Cancel and close send the same message, hence two equal entries.
    EXPECT_EQ(messages, std::vector<std::string>(2, LoginUIControl::UI_MSG_CloseZhuce));
    window->destory();
}

// The same input tells the two sets apart: "名a1-B" becomes "a1B" in the register fields and "名a1B"
// in the login fields. The hyphen is dropped by both.
TEST_F(AccountScreensTest, RegisterFieldsTakeDigitsAndLatinLettersOnlyTheOthersTheDefaultSet) {
    auto zhuce = show<MC_Zhuce>();
    for (const auto& field : {zhuce->account(), zhuce->password1(), zhuce->password2()}) {
        type(*field, "名a1-B");
        EXPECT_EQ(field->text(), "a1B");
    }
    zhuce->destory();
    auto denglu = show<MC_Denglu>();
    for (const auto& field : {denglu->account(), denglu->password()}) {
        type(*field, "名a1-B");
        EXPECT_EQ(field->text(), "名a1B");
    }
    denglu->destory();
    auto naming = show<MC_Name_Login>();
    // Eight characters arrive in one go and are cut to the maximum of seven.
    type(*naming->nameField(), "一二三四五六七八");
    EXPECT_EQ(naming->nameField()->text(), "一二三四五六七");
    runtime->textInput("九");  // a key past the maximum: refused with the tip
    frames(1);
    EXPECT_EQ(naming->nameField()->text(), "一二三四五六七");
    ASSERT_FALSE(flowTexts().empty());
    EXPECT_EQ(flowTexts().back(), "最多输入字符提示");
    naming->destory();
}

// A first or last part is drawn from the rows before the first gap in its column. Column 3 is
// missing in row 2, so its run is 1 and "丑" in row 3 is never used. Three first parts, a middle of
// "丙", "戊" or none, and one last part give the nine possible names.
TEST_F(AccountScreensTest, RandomNamesFollowTheColumnRunsAndLeaveOutNull) {
    // Column 1 runs 3 rows, column 3 one row; every middle part is drawn
    // over all four rows and two of them are "null".
    table("name",
          R"(<root><node id="1" name1="甲" name2="null" name3="子"/><node id="2" name1="乙" name2="丙"/>
                     <node id="3" name1="丁" name2="null" name3="丑"/><node id="4" name2="戊"/></root>)");
    // A fixed seed makes the 200 draws the same on every run, so finding all nine names does not
    // depend on luck.
    rt::Random::seed(7);
    auto naming = show<MC_Name_Login>();
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(naming->randomName());
    const std::set<std::string> possible{"甲子",   "乙子",   "丁子",   "甲丙子", "乙丙子",
                                         "丁丙子", "甲戊子", "乙戊子", "丁戊子"};
    EXPECT_EQ(seen, possible);
    EXPECT_EQ(naming->getMaxRandomValueByNameIndex(1), 3);
    EXPECT_EQ(naming->getMaxRandomValueByNameIndex(3), 1);

    // The lengths are kept for the screen's life; a length of 0 is worked out again.
    table(
        "name",
        R"(<root><node id="1" name1="" name2="null" name3="子"/><node id="2" name1="乙" name3="丑"/></root>)");
    // The new table would give 0 and 2, but this screen answers with the lengths it worked out
    // earlier.
    EXPECT_EQ(naming->getMaxRandomValueByNameIndex(1), 3);
    EXPECT_EQ(naming->getMaxRandomValueByNameIndex(3), 1);
    naming->destory();
    // A new screen starts without kept lengths and reads the current table; an empty name1 in row
    // 1 ends that column's run at 0.
    naming = show<MC_Name_Login>();
    EXPECT_EQ(naming->getMaxRandomValueByNameIndex(1), 0);
    // A character here takes three bytes in UTF-8, so this compares the first one. Finding "子" in
    // that place shows that neither an empty part nor "null" was written before it.
    EXPECT_EQ(naming->randomName().substr(0, 3), "子");  // column 1 draws row 1, whose part is empty
    table("name", R"(<root><node id="1" name1="乙" name2="null" name3="丑"/></root>)");
    EXPECT_EQ(naming->getMaxRandomValueByNameIndex(1), 1);

    // With a single row every draw is fixed: "乙", a skipped "null", then "丑". The generated name
    // also counts as input.
    naming->genRandomName();
    EXPECT_TRUE(naming->nameField()->isInputed());
    EXPECT_EQ(naming->nameField()->text(), "乙丑");
    naming->destory();
}

TEST_F(AccountScreensTest, NamingRefusesBannedWordsSendsTheRestAndPlaysTheMaidAtOnce) {
    // The sound table has to be in place before the screen is shown, because the sound is expected
    // as soon as show returns.
    core::Music::installSoundTable([] { return std::vector<core::SoundRow>{{"nvpu", "nvpu.mp3"}}; });
    core::Music::LoadSoundXmlMaterial();
    useAccountServer();
    global::KWBaseData::accountId = "7";
    global::KWBaseData::serverId = "7";
    // One row leaves a single possible name, "赵云", so the random button and the request can be
    // compared exactly.
    table("name", R"(<root><node id="1" name1="赵" name2="null" name3="云"/></root>)");
    std::vector<std::string> steps;
    login::AccountControl::getInstance().loginStep_SN.add([&](const std::string& s) { steps.push_back(s); });

    auto naming = show<MC_Name_Login>();
    EXPECT_EQ(sounds(), std::vector<std::string>{"nvpu"});
    // The banned word is only a part of the name. The refusal leaves the typed text in the field
    // and sends nothing.
    type(*naming->nameField(), "外挂王");
    press(*naming, "btn_jinru");
    EXPECT_EQ(flowTexts().back(), MC_Name_Login::BANNED);
    EXPECT_EQ(naming->nameField()->text(), "外挂王");
    EXPECT_TRUE(requests("registeruser").empty());

    press(*naming, "btn_suiji");
    EXPECT_EQ(naming->nameField()->text(), "赵云");
    naming->destory();

    // An untouched field sends a random name; a name already taken is refused.
    for (const bool taken : {false, true}) {
        naming = show<MC_Name_Login>();
        press(*naming, "btn_jinru");
        settleRequests();
        // The name travels URI-encoded, so the expected value is encoded the same way.
        EXPECT_EQ(requests("registeruser").back().params.at("un"), login::AccountControl::encodeURI("赵云"));
        if (taken) {
            EXPECT_EQ(flowTexts().back(), login::AccountControl::NAME_ERROR);
        }
        naming->destory();
    }
    EXPECT_EQ(steps, std::vector<std::string>{login::AccountControl::Login_Step_Name_Complete});
}

}  // namespace
