// The arena-style victory and defeat screens: the values and the reward
// strip by the kind of parameter, the share button, the defeat hint, and
// what a tap, the share and the get-stronger button do.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Music.h"
#include "core/QorEvent.h"
#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "messages/VossaS2CProto.h"
#include "models/LueduoModel.h"
#include "models/MapModel.h"
#include "runtime/MovieClip.h"
#include "runtime/Renderer.h"
#include "runtime/Stage.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "ui/support/GoldenImage.h"
#include "view/common/FeatureLinks.h"
#include "view/common/JiangliMc.h"
#include "view/leitai/LeitaiResultLinks.h"
#include "view/leitai/LeitaiShengliWindow.h"
#include "view/leitai/LeitaiShibaiWindow.h"
#include "view/leitai/MDI_LeitaiShengli.h"
#include "view/leitai/MDI_LeitaiShibai.h"
#include "view/support/MainShellFixture.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

namespace {

using view::LeitaiResultLinks;
using view::LeitaiShengliWindow;
using view::LeitaiShibaiWindow;

// The rows are wrapped in a root element to make a whole document. A failed ASSERT leaves this
// helper only, so SetUp would carry on without the table and the test would be marked as failed.
void table(const std::string& name, const std::string& rows) {
    xmldata::XmlTableSource source("<root>" + rows + "</root>");
    ASSERT_TRUE(source.ok());
    xmldata::XMLDataManager::parseXml(source, name);
}

// Puts both result screens into the main shell, with small tables whose numbers the cases below
// are worked out from. The outward links are replaced by lambdas that append a word to calls, so a
// test can check which links were used and in what order.
class ResultScreensTest : public MainShellTest {
protected:
    void SetUp() override {
        MainShellTest::SetUp();
        core::Music::installSoundTable([] {
            return std::vector<core::SoundRow>{
                {"open", "open.mp3"}, {"close", "close.mp3"}, {"win", "win.mp3"}, {"lose", "lose.mp3"}};
        });
        core::Music::LoadSoundXmlMaterial();
        table(
            "item",
            R"(<node id="3001" name="碎片甲"/><node id="3002" name="碎片乙"/><node id="4001" name="宝石"/>)");
        table("kapai", R"(<node id="301" name="大乔"/>)");
        // Both amounts are odd on purpose of the defeat test: half of 101 and of 75 shows whether
        // the result is cut or rounded.
        table("rank",
              R"(<node id="10" reward_exp="101" reward_money="75" reward_item="3001" reward_item_num="2"/>)");
        // The tag of 1 ties this row to the record that maoxianRecord stores. The base amounts are
        // 10 and 100, and the wheel's amounts of 50 and 500 come on top of one of them.
        table(
            "copy_maoxian",
            R"(<node id="103" tag="1" reward_exp="50" reward_money="500" reward_base_exp="10" reward_base_money="100" drop_cash="5" drop_card="301" drop_item="4001"/>)");
        // Row 1 has no drops and row 2 has only the second, so an empty first drop must not hide
        // the one after it.
        table(
            "monvta",
            R"(<node id="1" reward_money="300" drop_item1="0" drop_item2="0"/>)"
            R"(<node id="2" reward_money="400" drop_item1="0" drop_item1_num="0" drop_item2="3002" drop_item2_num="4"/>)");
        enterGame();
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<models::LueduoModel>();
        context.mediatorMap().map<LeitaiShengliWindow, view::MDI_LeitaiShengli>();
        context.mediatorMap().map<LeitaiShibaiWindow, view::MDI_LeitaiShibai>();
        LeitaiResultLinks::reset();
        LeitaiResultLinks& links = LeitaiResultLinks::instance();
        // The lambda reads shareAllowed when it is called, so a test can change the flag between
        // two windows. It holds the fixture's pointer, which is why TearDown resets these links.
        links.couldShare = [this] { return shareAllowed; };
        links.shareVictory = [this] { calls.push_back("share"); };
        links.maoxianDaguanPrompt = [this] { calls.push_back("chapter prompt"); };
        links.maoxianExitPrompt = [this] { calls.push_back("exit prompt"); };
        links.openBianqiang = [this] { calls.push_back("bianqiang"); };
        view::FeatureLinks::instance().openLevelUpWindow = [this] { calls.push_back("levelup"); };
        // The level-up window is always reported as not open, so a pending level-up is free to be
        // shown.
        view::FeatureLinks::instance().levelUpWindowOpen = [] { return false; };
    }
    void TearDown() override {
        // The windows close while the links still work, and the links are reset before the shell
        // they belong to is taken down.
        ui::WindowManager::closeAllWindow();
        LeitaiResultLinks::reset();
        MainShellTest::TearDown();
    }

    static const xmldata::Node_rank& rank() { return *xmldata::XMLDataManager::getRankById(10); }
    static std::shared_ptr<const xmldata::Node_copy_maoxian> adventure() {
        return xmldata::XMLDataManager::getCopy_maoxianById(103);
    }
    // The adventure record of middle stage 1 in the store.
    static void maoxianRecord(int jiangliType, int boxType, int itemXid) {
        // The box and wheel kinds decide what the victory shows. Wheel kind 3 adds the row's money
        // and kind 2 its experience; box kind 2 gives the row's card and kind 3 the item named by
        // itemXid.
        msg::VossaS2CProto reply;
        msg::MaoxianS2C record;
        record.tag = 1;
        record.jiangliType = jiangliType;
        record.boxType = boxType;
        record.itemXid = itemXid;
        reply.maoxians = std::vector<msg::MaoxianS2C>{record};
        gamevo::GameVOManager::getInstance().setMessage(reply);
    }
    // The parameters are moved into the window before it opens, and one frame then runs, so the
    // texts can be read as soon as this returns.
    template <class W>
    std::shared_ptr<W> open(ui::WindowParams params) {
        auto window = ui::WindowManager::getWindowByClass<W>(std::move(params));
        window->open();
        frames(1);
        return window;
    }
    // The captions of the reward strip's rows.
    static std::vector<std::string> strip(const LeitaiShengliWindow& window) {
        std::vector<std::string> out;
        // The walk calls itself, so it needs a named std::function; a plain lambda held in auto
        // could not refer to itself. The cells may sit at any depth below the scroller.
        std::function<void(const rt::DisplayObjectContainer&)> walk =
            [&](const rt::DisplayObjectContainer& c) {
                for (const auto& child : c.children()) {
                    if (auto cell = std::dynamic_pointer_cast<view::JiangliMc>(child)) {
                        // A hidden cell is left out, but a visible one with an empty caption
                        // counts as "". The adventure without a record relies on this: it expects
                        // one blank row, not an empty list.
                        if (cell->visible()) out.push_back(cell->caption()->text());
                    } else if (auto inner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child)) {
                        walk(*inner);
                    }
                }
            };
        walk(*window.scroller());
        return out;
    }
    // A tap on the window's panel away from its buttons.
    void tapWindow(const rt::DisplayObject& art) {
        // The point is in the art's own coordinates and is converted to the stage, so it stays on
        // the same spot of the panel wherever the art is placed.
        const rt::Point p = art.localToGlobal({80, 260});
        runtime->pointerDown(p.x, p.y);
        // A frame runs between the press and the release, and another after it, so that both are
        // handled before the test looks at the outcome.
        frames(1);
        runtime->pointerUp(p.x, p.y);
        frames(1);
    }
    void levelUp() {
        msg::UserS2C player = shellPlayer();
        // The level must be set in the shell's player, since value() throws on an empty one. The
        // raised level arrives by a reply, as a real level-up would.
        player.userLevel = player.userLevel.value() + 1;
        playerReply(player);
    }

    bool shareAllowed = false;
    std::vector<std::string> calls;
};

TEST_F(ResultScreensTest, TheVictoryShowsEachKindsValuesAndStrip) {
    struct Case {
        std::string name;
        // A function and not a ready value, because some cases also write to the store or the
        // model. That has to happen inside the loop, after the store has been reset.
        std::function<ui::WindowParams()> params;
        std::string exp, money;
        bool stripShown;
        std::vector<std::string> rows;
    };
    // The type of the row in the parameters selects the kind: a rank row is the arena, then come
    // the adventure and the tower, and empty parameters mean plunder.
    const std::vector<Case> cases = {
        {"arena",
         [] { return ui::WindowParams::whole(xmldata::XMLDataManager::getRankById(10)); },
         "101",
         "75",
         true,
         {"碎片甲 x2"}},
        {"adventure, a card box and the money wheel",
         [] {
             // Wheel kind 3 adds to the money: 100 + 500 = 600, with the experience left at its
             // base of 10. Box kind 2 shows card 301.
             maoxianRecord(3, 2, 0);
             return ui::WindowParams::whole(adventure());
         },
         "10",
         "600",
         true,
         {"大乔"}},
        {"adventure, the experience wheel and the record's item",
         [] {
             // Wheel kind 2 adds to the experience: 10 + 50 = 60, with the money left at 100. Box
             // kind 3 takes item 3002 from the record and not the row's own item 4001.
             maoxianRecord(2, 3, 3002);
             return ui::WindowParams::whole(adventure());
         },
         "60",
         "100",
         true,
         {"碎片乙 x1"}},
        {"adventure without a record",
         [] { return ui::WindowParams::whole(adventure()); },
         "10",
         "100",
         true,
         {""}},
        {"tower without drops",
         [] { return ui::WindowParams::whole(xmldata::XMLDataManager::getMonvtaById(1)); },
         "0",
         "300",
         false,
         {}},
        {"tower with a second drop only",
         [] { return ui::WindowParams::whole(xmldata::XMLDataManager::getMonvtaById(2)); },
         "0",
         "400",
         true,
         {"碎片乙 x4"}},
        {"plunder that won the battle but not the fragment",
         [] {
             // The plunder's result is read from the model and not from the parameters. The
             // store's reset does not set these fields, so both plunder cases write them. The
             // fragment is the same in the two; only the success flag decides whether the strip is
             // shown.
             auto* plunder = lightmvc::Context::getInjectInstance<models::LueduoModel>();
             plunder->cacheLueduoItemId = 3001;
             plunder->hasLuoduoSuccess = false;
             return ui::WindowParams{};
         },
         "0",
         "0",
         false,
         {}},
        {"plunder with the fragment",
         [] {
             auto* plunder = lightmvc::Context::getInjectInstance<models::LueduoModel>();
             plunder->cacheLueduoItemId = 3001;
             plunder->hasLuoduoSuccess = true;
             return ui::WindowParams{};
         },
         "0",
         "0",
         true,
         {"碎片甲 x1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset, the adventure case that expects no record would still find the one
        // from the case before it and show 60 experience instead of 10.
        gamevo::GameVOManager::getInstance().reset();
        auto window = open<LeitaiShengliWindow>(c.params());
        EXPECT_EQ(window->expText()->text(), c.exp);
        EXPECT_EQ(window->moneyText()->text(), c.money);
        EXPECT_EQ(window->rewardStrip()->visible(), c.stripShown);
        // The rows are compared only for a shown strip; the empty lists of the other cases are not
        // checked against anything.
        if (c.stripShown) {
            EXPECT_EQ(strip(*window), c.rows);
        }
        window->close();
    }
}

TEST_F(ResultScreensTest, TheDefeatCutsByTheModulusTowardZeroAndShowsTheHintUpToLevel120) {
    struct Case {
        std::string name;
        std::function<ui::WindowParams()> params;
        std::string exp, money;
    };
    // The defeat gives half, cut toward zero: 101 becomes 50 and 75 becomes 37, where rounding
    // 37.5 would give 38. The adventure halves its base amounts, 10 to 5 and 100 to 50. The tower
    // gives nothing, although its row has 400 money.
    const std::vector<Case> cases = {
        {"arena", [] { return ui::WindowParams::whole(xmldata::XMLDataManager::getRankById(10)); }, "50",
         "37"},
        {"adventure", [] { return ui::WindowParams::whole(adventure()); }, "5", "50"},
        {"tower", [] { return ui::WindowParams::whole(xmldata::XMLDataManager::getMonvtaById(2)); }, "0",
         "0"},
        {"plunder", [] { return ui::WindowParams{}; }, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = open<LeitaiShibaiWindow>(c.params());
        EXPECT_EQ(window->expText()->text(), c.exp);
        EXPECT_EQ(window->moneyText()->text(), c.money);
        window->close();
    }
    // The two sides of the limit: level 120 still shows the hint and 121 is the first that does
    // not.
    for (const auto& [level, hint] : std::vector<std::pair<int, bool>>{{120, true}, {121, false}}) {
        msg::UserS2C player = shellPlayer();
        player.userLevel = level;
        playerReply(player);
        auto window = open<LeitaiShibaiWindow>({});
        EXPECT_EQ(window->hintClip()->visible(), hint) << level;
        window->close();
    }
}

TEST_F(ResultScreensTest, TheShareButtonShowsWhenSharingIsAllowedAndKeepsTheWindow) {
    auto hidden = open<LeitaiShengliWindow>({});
    EXPECT_FALSE(hidden->shareButton()->visible());
    hidden->close();
    // The flag is set before the second window is opened, as the button's visibility is checked
    // right after opening.
    shareAllowed = true;
    auto window = open<LeitaiShengliWindow>({});
    ASSERT_TRUE(window->shareButton()->visible());
    tap(*window->shareButton()->container());
    EXPECT_EQ(calls, std::vector<std::string>{"share"});
    // Sharing must leave the window open, unlike a tap on the panel.
    EXPECT_FALSE(window->closed());
}

TEST_F(ResultScreensTest, ATapClosesTheVictoryThenTheAdventurePromptsThenTheLevelUp) {
    // The level-up is made pending before the window opens, so that the tap has one to show.
    levelUp();
    auto window = open<LeitaiShengliWindow>(ui::WindowParams::whole(adventure()));
    tapWindow(*window->art());
    EXPECT_TRUE(window->closed());
    // The vector compares order as well as content: both adventure prompts have to come before the
    // level-up.
    EXPECT_EQ(calls, (std::vector<std::string>{"chapter prompt", "exit prompt", "levelup"}));

    // Another kind: only the level-up.
    calls.clear();
    levelUp();
    auto arena = open<LeitaiShengliWindow>(ui::WindowParams::whole(xmldata::XMLDataManager::getRankById(10)));
    tapWindow(*arena->art());
    EXPECT_EQ(calls, std::vector<std::string>{"levelup"});
}

TEST_F(ResultScreensTest, TheDefeatsTapShowsTheLevelUpAndGetStrongerDoesNot) {
    levelUp();
    auto window = open<LeitaiShibaiWindow>({});
    // This button closes the window and opens its own link only. The level-up is not shown here
    // and stays pending.
    tap(*window->_btn_bianqiang->container());
    EXPECT_TRUE(window->closed());
    EXPECT_EQ(calls, std::vector<std::string>{"bianqiang"});

    calls.clear();
    // There is no second levelUp call: the "levelup" below is the one left over from the first
    // window, which proves that the button did not use it up.
    auto again = open<LeitaiShibaiWindow>({});
    tapWindow(*again->art());
    EXPECT_TRUE(again->closed());
    EXPECT_EQ(calls, std::vector<std::string>{"levelup"});
}

TEST_F(ResultScreensTest, EachScreenSoundsWhileOpenAndHidesTheBars) {
    auto win = open<LeitaiShengliWindow>({});
    auto lose = open<LeitaiShibaiWindow>({});
    // The victory is still open when the defeat opens, so a single reading of the played sounds
    // has to contain both.
    const auto played = sounds();
    EXPECT_NE(std::find(played.begin(), played.end(), "win"), played.end());
    EXPECT_NE(std::find(played.begin(), played.end(), "lose"), played.end());
    EXPECT_FALSE(win->uiStatus()->s || win->uiStatus()->t || win->uiStatus()->u);
    EXPECT_FALSE(lose->uiStatus()->s || lose->uiStatus()->t || lose->uiStatus()->u);
}

}  // namespace

namespace {

TEST_F(ResultScreensTest, TheScreensLookAsDrawn) {
    auto renderer = std::make_shared<rt::Renderer>(640, 960);
    // The renderer is attached before the first window opens, and three frames run before each
    // comparison so that the picture has been drawn.
    runtime->attachRenderer(renderer);
    auto win = open<LeitaiShengliWindow>(ui::WindowParams::whole(xmldata::XMLDataManager::getRankById(10)));
    frames(3);
    EXPECT_MATCHES_GOLDEN(*renderer, "leitai_victory");
    // The victory is closed first, or it could show up in the picture of the defeat.
    win->close();
    auto lose = open<LeitaiShibaiWindow>(ui::WindowParams::whole(xmldata::XMLDataManager::getRankById(10)));
    frames(3);
    EXPECT_MATCHES_GOLDEN(*renderer, "leitai_defeat");
}

}  // namespace
