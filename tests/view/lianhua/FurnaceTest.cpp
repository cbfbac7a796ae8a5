// The furnace: its tabs, the card chooser, the melt's checks, movie and
// settling, the doors and the fragment tab's compose.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "core/AnimateManager.h"
#include "core/McAnimate.h"
#include "lightmvc/Context.h"
#include "messages/VossaC2SProto.h"
#include "models/CardData.h"
#include "models/ItemData.h"
#include "net/support/FakeExchange.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "util/SwitchManager.h"
#include "view/common/WindowLinks.h"
#include "view/lianhua/FurnaceFixture.h"
#include "view/lianhua/LianhuaMediators.h"
#include "view/lianhua/LianhuaPanels.h"
#include "view/lianhua/LianhuaWindows.h"
#include "view/lianhua/ShenmiShangdian.h"

namespace {

using ui::WindowManager;
using view::ChooseLianhuaWindow;
using view::LianhuaWindow;
using view::MDI_ChooseLianhua;
using view::MDI_Lianhua;

// Base for the furnace tests. SetUp swaps three window links for recorders, the helpers reach the
// furnace and chooser through their mediators in the context, and server changes arrive through
// merge or reply. The furnace must be open before the helpers that reach through its mediator are
// used.
class LianhuaTest : public FurnaceTest {
protected:
    void SetUp() override {
        FurnaceTest::SetUp();
        // The doors of other features and the card-obtained window, recorded.
        for (const char* name : {"QiyuanWindow", "ShuxinZhuanhuanWindow", "HuodeKapaiWindow"}) {
            // The recorder captures the name pointer, which points at a string literal and so
            // stays valid after the loop, and this, through which it fills the two vectors. It
            // must therefore not outlive the test object.
            view::WindowLinks::add(name, {[this, name](ui::WindowParams params) {
                                              opened.push_back(name);
                                              openedParams.push_back(std::move(params));
                                          },
                                          [] { return false; }, [] {}});
        }
    }
    void TearDown() override {
        // The links go first: their callbacks hold a pointer to this test object, which is
        // destroyed after TearDown.
        view::WindowLinks::reset();
        FurnaceTest::TearDown();
    }

    // Opens the furnace with the given parameter, lets one frame pass, and then looks the window
    // up among the opened ones instead of returning the object it asked to open. A window that did
    // not open shows up as a null result.
    std::shared_ptr<LianhuaWindow> open(ui::WindowParams params = {}) {
        WindowManager::getWindowByClass<LianhuaWindow>(std::move(params))->open();
        frames(1);
        return WindowManager::getCurrentOpenedWindowByClass<LianhuaWindow>();
    }
    static MDI_Lianhua* furnace() { return lightmvc::Context::getInjectInstance<MDI_Lianhua>(); }
    // Gives null while no chooser is open, which the tests use to show that a tap was refused.
    static MDI_ChooseLianhua* chooser() { return lightmvc::Context::getInjectInstance<MDI_ChooseLianhua>(); }
    // Dereferences without a check, so the furnace must be open on the card tab: on the fragment
    // tab cardPanel() is empty. Call it again after a tab switch instead of keeping the reference,
    // because the switch builds another panel.
    static view::Panel_Card_LianhuaWindow& cardTab() { return *furnace()->cardPanel(); }
    // Opens the chooser from the slot and picks the card of that id.
    void pick(double id) {
        // The slot's tap really opens the chooser, but the card is chosen by calling the callback
        // directly, without a tap on a row. The ASSERT leaves this helper alone, so the calling
        // test runs on after a failure here.
        tap(*cardTab()._pos_card);
        ASSERT_TRUE(chooser());
        chooser()->chooseCallBack(cardById(id));
        frames(1);
    }
    // Gives the newest floating text, or an empty string when there is none. An older text stays
    // the last one until another floats, so a match alone does not prove that the latest tap
    // caused it.
    std::string last() const {
        const auto texts = floats();
        return texts.empty() ? std::string() : texts.back();
    }
    std::vector<std::string> floats() const { return flowTexts(); }
    // Counts exact matches among the texts, so a test can show that a success text never appeared
    // even when other texts did.
    long countOf(const std::string& text) const {
        const auto texts = floats();
        return std::count(texts.begin(), texts.end(), text);
    }
    // Merges a user part with just the level filled in, the way a server reply would change it.
    void setLevel(std::int32_t level) {
        msg::VossaS2CProto r;
        msg::UserS2C u;
        u.userLevel = level;
        r.user = u;
        merge(r);
    }
    // Keeps the order of the chooser's list, so a comparison checks the sorting as well as the
    // filter. The chooser must be open.
    std::vector<double> chooserIds() const {
        std::vector<double> ids;
        for (const auto& c : chooser()->cards()) ids.push_back(c->cid);
        return ids;
    }
    // Builds the parts of a successful melt. The souls and copper are the new totals, not
    // differences: the furnace shows 205 after the merge while the text reports a gain of 5 or 20.
    // The melted card goes along with modifyType -1.
    msg::VossaS2CProto meltReply(std::int32_t hun, std::int32_t money, double cardId,
                                 std::int32_t kind = 301) {
        msg::VossaS2CProto parts;
        msg::UserS2C user;
        user.userHun = hun;
        user.userMoney = money;
        parts.user = user;
        msg::CardS2C gone = card(cardId, kind, 7);
        gone.modifyType = -1;
        parts.cards = std::vector<msg::CardS2C>{gone};
        return parts;
    }

    // A recorded opening adds one name here and its parameters to openedParams, in the same call.
    std::vector<std::string> opened;
    std::vector<ui::WindowParams> openedParams;
};

// The window parameter is read by value and type, and a panel lives as long as its tab is
// selected. Card 3 costs 100 to melt, which makes a leftover choice visible in the fee text.
TEST_F(LianhuaTest, TheParameterPicksTheTabAndEachSwitchBuildsAFreshPanel) {
    enterWith({});
    auto window = open();
    ASSERT_TRUE(window);
    EXPECT_EQ(furnace()->currentTab(), MDI_Lianhua::Label_Card);
    EXPECT_TRUE(window->_btn_lianhua->isSelected());
    pick(3);
    EXPECT_EQ(cardTab()._fnt_money->text(), "100");
    const auto before = furnace()->cardPanel();
    // The selected tab's tap changes nothing.
    tap(*window->_btn_lianhua);
    // Compares the panel itself, not its contents: a rebuilt panel would have lost the chosen
    // card.
    EXPECT_EQ(furnace()->cardPanel(), before);
    tap(*window->_btn_suipian);
    EXPECT_FALSE(furnace()->cardPanel());
    EXPECT_TRUE(furnace()->suipianPanel());
    tap(*window->_btn_lianhua);
    // Coming back to the card tab gives a panel without a card and with fee 0, so nothing of the
    // earlier choice was carried over.
    EXPECT_FALSE(cardTab().chosenCard());
    EXPECT_EQ(cardTab()._fnt_money->text(), "0");
    window->close();
    frames(1);
    // The integer 1 and the double 1.0 both select the fragment tab, while the string "1" and a
    // missing parameter fall back to tab 0. The window is closed after each round so that the next
    // parameter meets a new opening.
    for (const auto& [params, tab] :
         std::vector<std::pair<ui::WindowParams, int>>{{ui::WindowParams::whole(1), 1},
                                                       {ui::WindowParams::whole(1.0), 1},
                                                       {ui::WindowParams::whole(std::string("1")), 0},
                                                       {ui::WindowParams(), 0}}) {
        open(params);
        EXPECT_EQ(furnace()->currentTab(), tab);
        WindowManager::closeWindowByClass<LianhuaWindow>();
        frames(1);
    }
}

TEST_F(LianhuaTest, BelowTheFurnaceLevelOnlyTheDoorsAndFragmentsWork) {
    // Level 11 is one below the furnace's 12, so this checks the near side of the limit.
    enterWith({.level = 11});
    open();
    EXPECT_FALSE(cardTab().enabled());
    tap(*cardTab()._pos_card);
    EXPECT_FALSE(chooser());
    EXPECT_EQ(last(), "炼化炉12级开启");
    tap(*cardTab()._btn_lianhua);
    // Two refused taps must give two texts: slot and melt button each float the refusal once.
    EXPECT_EQ(floats().size(), 2U);
    EXPECT_EQ(last(), "炼化炉12级开启");
    EXPECT_FALSE(chooser());
    // The doors keep their own rules: the wishes from 25, the conversion from int(30.5).
    tap(*cardTab()._btn_zhuanhuan);
    EXPECT_EQ(last(), "属性转换30级开启");
    tap(*cardTab()._btn_shenmishangdian);
    // The mystery shop has no level check at this point: it opens for a level 11 player whom the
    // melt and the conversion both turn away.
    EXPECT_TRUE(WindowManager::getCurrentOpenedWindowByClass<view::ShenmiShangdianWindow>());
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(opened.empty());
}

// Takes both doors across their limits: 24 and 25 for the wishes, 29 and 30 for the conversion.
// The switch alone decides whether the wish button is visible, so the rounds with it off tap the
// conversion button instead.
TEST_F(LianhuaTest, TheDoorsOpenFromTheirLevelsAndTheWishDoorFollowsItsSwitch) {
    struct Case {
        std::int32_t level;
        bool wishes;
        std::vector<std::string> opened;
        std::string text;
    };
    enterWith({});
    for (const Case& c :
         {Case{24, true, {}, "祈愿25级开启"}, Case{25, true, {"QiyuanWindow"}, ""},
          Case{29, false, {}, "属性转换30级开启"}, Case{30, false, {"ShuxinZhuanhuanWindow"}, ""}}) {
        SCOPED_TRACE(c.level);
        // The recorder appends, so without clearing, the window opened at level 25 would still be
        // in the list at level 29.
        opened.clear();
        // Switch and level are both set before the furnace opens, so the panel is built with this
        // round's values.
        util::SwitchManager::getInstance().Switch_Qiyuan = c.wishes;
        setLevel(c.level);
        open();
        EXPECT_EQ(cardTab()._btn_qiyuan->visible(), c.wishes);
        tap(c.wishes ? *cardTab()._btn_qiyuan : *cardTab()._btn_zhuanhuan);
        EXPECT_EQ(opened, c.opened);
        // An empty text means that the door opens and no refusal is expected. last() cannot be
        // compared with it, since it may still return the text of an earlier round.
        if (!c.text.empty()) {
            EXPECT_EQ(last(), c.text);
        }
        WindowManager::closeWindowByClass<LianhuaWindow>();
        frames(1);
    }
}

// The sort key is stars times 100 plus level, smallest first. That gives 201, 207, 301, 405 and
// 560 for cards 7, 3, 8, 4 and 9, so a low level never lifts a card above one with fewer stars.
TEST_F(LianhuaTest, TheChooserOffersMeltableSpareCardsFewerStarsAndLowerLevelsFirst) {
    enterWith({});
    // Card 7 (2 stars, level 1: key 201), card 8 (3 stars, level 1: 301) and
    // card 9 (5 stars, level 60: 560).
    merge([&] {
        msg::VossaS2CProto r;
        r.cards = std::vector<msg::CardS2C>{card(7, 301, 1), card(8, 201, 1), card(9, 401, 60)};
        return r;
    }());
    open();
    tap(*cardTab()._pos_card);
    ASSERT_TRUE(chooser());
    // Cards 1 and 2 are deployed, 5 and 6 give no souls; 3 is 301 at level 7
    // (207) and 4 is 102 at level 5 (405).
    EXPECT_EQ(chooserIds(), (std::vector<double>{7, 3, 8, 4, 9}));
    const auto window = WindowManager::getCurrentOpenedWindowByClass<ChooseLianhuaWindow>();
    ASSERT_TRUE(window);
    // The list is built once: a card merged while it is open does not join it.
    merge([&] {
        msg::VossaS2CProto r;
        // Card 10 would qualify for the list, being of the same kind as card 3 and at level 2, so
        // its absence below comes from the list not being rebuilt.
        r.cards = std::vector<msg::CardS2C>{card(10, 301, 2)};
        return r;
    }());
    EXPECT_EQ(chooser()->cards().size(), 5U);
    chooser()->chooseCallBack(cardById(9));
    frames(1);
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<ChooseLianhuaWindow>());
    // Choosing hands the card to the panel, which then shows the fee for its five stars, 1000, and
    // fills the _pos_tunshi place.
    EXPECT_EQ(cardTab().chosenCard(), cardById(9));
    EXPECT_EQ(cardTab()._fnt_money->text(), "1000");
    EXPECT_TRUE(cardTab()._pos_tunshi->numChildren() > 0);
}

TEST_F(LianhuaTest, TheMeltChecksRunInOrderAndTheFeeMayTakeAllTheCopper) {
    // The copper equals card 4's fee of 400 exactly, so the check has to accept equality. The next
    // test covers the other side with 999 against 1000.
    enterWith({.money = 400});
    open();
    // No card: the text and the chooser in the same tap.
    tap(*cardTab()._btn_lianhua);
    EXPECT_EQ(last(), "请先选择炼化卡牌");
    ASSERT_TRUE(chooser());
    chooser()->chooseCallBack(cardById(4));  // 102: 4 stars, fee 400
    frames(1);
    tap(*cardTab()._btn_lianhua);
    // Four stars melt without the warning; the request goes out on the first tap.
    EXPECT_FALSE(alert());
    ASSERT_EQ(sent(), std::vector<std::string>{"LianhuaCardHandler"});
    EXPECT_EQ(exchanges->request(0).lianhua->cardId.value(), 4);
    // The button is off while the request is under way, so a second tap cannot send the same card
    // again.
    EXPECT_FALSE(cardTab()._btn_lianhua->isEnabled());
}

// Walks one five-star card through refusal, warning, dismissal and confirmation. Nothing may be
// sent until the warning's confirm button is tapped.
TEST_F(LianhuaTest, OneCopperShortRefusesAndFiveStarsAskFirst) {
    enterWith({.money = 999});
    open();
    merge([&] {
        msg::VossaS2CProto r;
        r.cards = std::vector<msg::CardS2C>{card(9, 401, 1)};
        return r;
    }());
    pick(9);  // 5 stars, fee 1000
    tap(*cardTab()._btn_lianhua);
    EXPECT_EQ(last(), "铜币不足");
    EXPECT_TRUE(sent().empty());
    merge([&] {
        msg::VossaS2CProto r;
        msg::UserS2C u;
        // Raises the copper by the one missing piece and leaves the chosen card in place, so the
        // next tap differs in the copper alone.
        u.userMoney = 1000;
        r.user = u;
        return r;
    }());
    tap(*cardTab()._btn_lianhua);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->descField()->text(), "炼化警告");
    EXPECT_TRUE(sent().empty());
    // Closing the warning counts as a no. The card stays chosen and the next tap has to ask again.
    alert()->close();
    frames(1);
    EXPECT_TRUE(sent().empty());
    tap(*cardTab()._btn_lianhua);
    ASSERT_TRUE(alert());
    // Confirming sends the request once; the list comparison would also catch one sent by the
    // earlier dismissal.
    tap(*alert()->_btn_queding);
    frames(1);
    EXPECT_EQ(sent(), std::vector<std::string>{"LianhuaCardHandler"});
}

// Settling needs both the end of the movie and the reply. One round lets the reply come first, the
// other the movie, and both must end in the same state: text shown, slot empty, button on again.
TEST_F(LianhuaTest, AMeltEndsWithTheMovieAndTheReplyWhicheverComesLast) {
    enterWith({});
    for (const bool replyFirst : {true, false}) {
        SCOPED_TRACE(replyFirst);
        // Each round melts its own card because the first round's reply reports card 3 gone. Card
        // 3 yields 5 souls and card 4 yields 20, so the two success texts differ and cannot be
        // mistaken for each other.
        const double id = replyFirst ? 3 : 4;
        const std::string done = replyFirst ? "炼化成功，获得5魂" : "炼化成功，获得20魂";
        open();
        pick(id);
        tap(*cardTab()._btn_lianhua);
        EXPECT_TRUE(cardTab()._mc_dazao->visible());
        EXPECT_TRUE(cardTab().moviePlaying());
        // The requests of both rounds gather in one list, so the index of this melt is that of the
        // newest one, not 0.
        const std::size_t n = sent().size() - 1;
        if (replyFirst) reply(n, 1, meltReply(205, 4900, id, 301));
        // Forty frames are enough for the movie to finish, as the next check confirms.
        frames(40);
        EXPECT_FALSE(cardTab().moviePlaying());
        if (!replyFirst) {
            // The movie is over, the reply not yet in: nothing settles.
            EXPECT_TRUE(cardTab().melting());
            EXPECT_EQ(countOf(done), 0);
            reply(n, 1, meltReply(205, 4900, id, 102));
        }
        EXPECT_FALSE(cardTab().melting());
        EXPECT_EQ(last(), done);
        // Shows the total from the merged user part, not the old total plus the gain.
        EXPECT_EQ(cardTab()._fnt_num->text(), "205");
        EXPECT_FALSE(cardTab()._mc_dazao->visible());
        EXPECT_FALSE(cardTab().chosenCard());
        EXPECT_EQ(cardTab()._pos_tunshi->numChildren(), 0);
        EXPECT_TRUE(cardTab()._btn_lianhua->isEnabled());
        WindowManager::closeWindowByClass<LianhuaWindow>();
        // The soul's flight and the text over the float layer go before the next round's taps.
        frames(90);
    }
}

// A failing code still has to end the melt. The movie is hidden and the button comes back, but
// card and fee stay, so the player can try again without choosing anew.
TEST_F(LianhuaTest, ARefusedMeltKeepsTheCardAndShowsNoSuccess) {
    enterWith({});
    open();
    pick(3);
    tap(*cardTab()._btn_lianhua);
    reply(0, -3);
    frames(40);
    EXPECT_FALSE(cardTab().melting());
    EXPECT_EQ(countOf("炼化成功，获得5魂"), 0);
    EXPECT_FALSE(cardTab()._mc_dazao->visible());
    EXPECT_EQ(cardTab().chosenCard(), cardById(3));
    EXPECT_TRUE(cardTab()._btn_lianhua->isEnabled());
    EXPECT_EQ(cardTab()._fnt_money->text(), "100");
}

// Leaving must stop the furnace's own movie without running its completion, and must leave the
// shared animation manager's other entries alone. Both ways out are tried: the tab switch and
// closing the window.
TEST_F(LianhuaTest, LeavingTheTabMidMeltStopsOnlyItsOwnMovieWithoutItsEnd) {
    enterWith({});
    const auto window = open();
    pick(3);
    // Another screen's animation, which must run on to its own end.
    auto other = std::make_shared<rt::MovieClip>();
    bool otherEnded = false;
    core::AnimateOptions options;
    // The flag is captured by reference, which holds because this animation completes before the
    // test returns.
    options.onComplete = [&](core::_AnimateBase&) { otherEnded = true; };
    core::AnimateManager::push(std::make_shared<core::McAnimate>(other, 2000, std::move(options)));
    tap(*cardTab()._btn_lianhua);
    frames(5);
    tap(*window->_btn_suipian);
    // The reply arrives after the card panel is gone. It may still be merged, but must not settle
    // the melt on the old panel.
    reply(0, 1, meltReply(205, 4900, 3));
    frames(40);
    EXPECT_EQ(countOf("炼化成功，获得5魂"), 0);
    // Together with the check 30 frames later this catches two different errors: an animation
    // forced to its end by the tab switch would fail here, and one that was silently removed would
    // fail there.
    EXPECT_FALSE(otherEnded);
    frames(30);
    EXPECT_TRUE(otherEnded);
    // Closing the window mid-melt is as safe.
    tap(*window->_btn_lianhua);
    // The reply above reported card 3 gone, so the second half needs card 4.
    pick(4);
    tap(*cardTab()._btn_lianhua);
    window->close();
    frames(40);
    EXPECT_EQ(countOf("炼化成功，获得20魂"), 0);
}

// Merging new souls is not enough to change the text, which stays at 200. It turns to 90 after the
// mystery shop has been opened from the furnace and closed again.
TEST_F(LianhuaTest, TheSoulsTextFollowsTheRefreshEventOfTheFurnaceOnly) {
    enterWith({.hun = 200});
    open();
    EXPECT_EQ(cardTab()._fnt_num->text(), "200");
    merge([&] {
        msg::VossaS2CProto r;
        msg::UserS2C u;
        u.userHun = 90;
        r.user = u;
        return r;
    }());
    EXPECT_EQ(cardTab()._fnt_num->text(), "200");
    tap(*cardTab()._btn_shenmishangdian);
    WindowManager::closeWindowByClass<view::ShenmiShangdianWindow>();
    frames(1);
    EXPECT_EQ(cardTab()._fnt_num->text(), "90");
}

// Adds access to the fragment tab. Rows are found by their display name in the scroller's tree, so
// the helpers do not depend on the order in which rows are laid out.
class SuipianTest : public LianhuaTest {
protected:
    // Needs the furnace open on the fragment tab; the panel is dereferenced without a check.
    view::Panel_Suipian_LianhuaWindow& fragments() { return *furnace()->suipianPanel(); }
    // Null when there is no row for that item, since dynamic_cast passes a null pointer through.
    // The row belongs to the display tree, so the pointer is good only while the list keeps it.
    view::Item_Suipian_SuipianPanel* row(std::int32_t xid) {
        return dynamic_cast<view::Item_Suipian_SuipianPanel*>(
            named(*fragments()._scroll, "item_suipian_" + std::to_string(xid)));
    }
    // Makes an item outside the player's store, so compose can be called with a count that the
    // store does not hold.
    static models::ItemData fragment(std::int32_t xid, std::int32_t num) {
        models::ItemData data;
        data.xid = xid;
        data.num = num;
        return data;
    }
    // Searches depth first: a child is compared before its own children, and a whole branch before
    // the next sibling. The first match wins and the root's own name is not looked at.
    static rt::DisplayObject* named(const rt::DisplayObjectContainer& root, const std::string& name) {
        for (int i = 0; i < root.numChildren(); ++i) {
            const auto child = root.getChildAt(i);
            if (child->name() == name) return child.get();
            if (const auto* inner = dynamic_cast<const rt::DisplayObjectContainer*>(child.get()))
                if (auto* found = named(*inner, name)) return found;
        }
        return nullptr;
    }
};

// 29 of 30 and 10 of 10 sit on either side of the full count. The short row shows its marker and
// hides the button, the full one does the reverse.
TEST_F(SuipianTest, RowsShowTheCountAndTheComposeButtonOnlyWhenFull) {
    enterWith({.items = {item(3201, 29), item(3203, 10)}});
    open(ui::WindowParams::whole(1));
    EXPECT_TRUE(floats().empty());
    auto* short1 = row(3201);
    auto* full = row(3203);
    ASSERT_TRUE(short1 && full);
    EXPECT_EQ(short1->_fnt_numText->text(), "29/30");
    EXPECT_TRUE(short1->_mc_weijiqi->visible());
    EXPECT_FALSE(short1->_btn_huoqu->visible());
    EXPECT_EQ(full->_fnt_numText->text(), "10/10");
    EXPECT_FALSE(full->_mc_weijiqi->visible());
    EXPECT_TRUE(full->_btn_huoqu->visible());
    EXPECT_EQ(full->_fnt_name->text(), "大乔的碎片");
    // A short count is refused before any request.
    fragments().compose(fragment(3201, 29));
    EXPECT_EQ(last(), "卡牌碎片数量不足");
    EXPECT_TRUE(sent().empty());
}

TEST_F(SuipianTest, FullCapacityAlertsAndSendsNothing) {
    // The rows are set before the player enters. The next test uses the same level and fragments
    // without this call and does send its request, so the refusal here comes from these rows.
    levelRows(2, 6);
    enterWith({.level = 9, .items = {item(3203, 10)}});
    open(ui::WindowParams::whole(1));
    tap(*row(3203)->_btn_huoqu);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->descField()->text(), "持卡数已达上限");
    EXPECT_TRUE(sent().empty());
}

TEST_F(SuipianTest, ComposingOpensTheObtainedWindowWithThisReplysCardOnly) {
    enterWith({.level = 9, .items = {item(3203, 10)}});
    open(ui::WindowParams::whole(1));
    tap(*row(3203)->_btn_huoqu);
    ASSERT_EQ(sent(), std::vector<std::string>{"CardComposeHandler"});
    EXPECT_EQ(exchanges->request(0).items.front().xid, 3203);
    msg::VossaS2CProto parts;
    // The reply sets the fragment count to 0 and brings card 20, so one answer both empties the
    // list and supplies the card for the obtained window.
    parts.items = std::vector<msg::ItemS2C>{item(3203, 0)};
    parts.cards = std::vector<msg::CardS2C>{card(20, 301, 1)};
    reply(0, 1, parts);
    // The last fragments gone: the list empties and says so.
    EXPECT_EQ(last(), "没有收集到卡片碎片");
    ASSERT_EQ(opened, std::vector<std::string>{"HuodeKapaiWindow"});
    // as gives a pointer to the stored value, so the check covers a parameter of another type as
    // well as an empty card pointer before the id is read.
    const auto* shown = openedParams.back().as<std::shared_ptr<models::CardData>>();
    ASSERT_TRUE(shown && *shown);
    EXPECT_EQ((*shown)->cid, 20);
    // A code-1 reply that merged no card opens nothing, whatever an earlier reply merged.
    fragments().compose(fragment(3203, 10));
    reply(1, 1, {});
    EXPECT_EQ(opened.size(), 1U);
    fragments().compose(fragment(3203, 10));
    // A failing code leaves the list of opened windows as it was, just like the success without a
    // card before it.
    reply(2, -13, {});
    EXPECT_EQ(opened.size(), 1U);
}

}  // namespace
