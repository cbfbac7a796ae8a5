// The re-roll window: the piece's re-roll stats, bonuses, pending changes, cap,
// room and the three ways' costs; the way group; the check's refusals in
// their order and the cash prompt; the re-roll and keep requests; the
// positive replies' redraw; the stones following the bag; the refine button;
// and a window opened without a piece.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lightmvc/Context.h"
#include "lightmvc/Logger.h"
#include "messages/VossaC2SProto.h"
#include "models/EquipData.h"
#include "models/EquipModel.h"
#include "net/support/FakeExchange.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/WindowManager.h"
#include "view/zhuangbei/EquipLianhuaWindow.h"
#include "view/zhuangbei/EquipXilianWindow.h"
#include "view/zhuangbei/MDI_EquipXilian.h"
#include "view/zhuangbei/ZhuangbeiFixture.h"

namespace {

using ui::WindowManager;
using view::EquipXilianWindow;
using view::MDI_EquipXilian;

// Enters a player whose weapon carries chosen re-roll numbers, opens the window for one piece,
// taps, and reads the fields, buttons and requests. The expectations hang together: weapon level 3
// with three stars gives a cap of 42, and at player level 9 the ways cost 6 stones, 2 stones with
// 4500 copper, and 2 stones with 20 cash. Changing a table row or a default here therefore moves
// several tests at once.
class XilianWindowTest : public ZhuangbeiTest {
protected:
    void SetUp() override {
        ZhuangbeiTest::SetUp();
        // Star S: cap 10 S + 2 S a level, 2 (S - 2) stones... as written below.
        parseTable("xilian", {{{"id", "3"},
                               {"shangxian", "30"},
                               {"shangxian_up", "6"},
                               {"cost_shi", "2"},
                               {"cost_cash", "20"},
                               {"cost_money", "999"}},
                              {{"id", "4"},
                               {"shangxian", "40"},
                               {"shangxian_up", "8"},
                               {"cost_shi", "4"},
                               {"cost_cash", "40"}},
                              {{"id", "5"},
                               {"shangxian", "50"},
                               {"shangxian_up", "10"},
                               {"cost_shi", "5"},
                               {"cost_cash", "50"}}});
        // Way 2's copper is taken from here, 500 x the player's level, so level 9 gives 4500. The
        // cost_money of 999 in the 3-star row above would show up instead if the window read that
        // column.
        std::vector<Row> levels;
        for (int level = 1; level <= 12; ++level)
            levels.push_back({{"id", std::to_string(level)}, {"xilian_money", std::to_string(500 * level)}});
        parseTable("level", std::move(levels));
        // {0} takes the number. The gain template adds its own plus, while the loss template has
        // no sign, since a negative number brings one: -4 becomes (-4).
        parseTable("language", {{{"id", "atk"}, {"value", "攻击"}},
                                {{"id", "hp"}, {"value", "血量"}},
                                {{"id", "def"}, {"value", "防御"}},
                                {{"id", "speed"}, {"value", "速度"}},
                                {{"id", "装备等级"}, {"value", "等级{0}"}},
                                {{"id", "洗练属性+"}, {"value", "+{0}"}},
                                {{"id", "洗练Der属性+"}, {"value", "<font color=\"#00ff00\">(+{0})</font>"}},
                                {{"id", "洗练Der属性-"}, {"value", "<font color=\"#ff0000\">({0})</font>"}},
                                {{"id", "最大洗练属性"}, {"value", "上限{0}"}},
                                {{"id", "剩余洗练属性"}, {"value", "剩余{0}"}}});
    }

    // Looks the piece up in the model by its own id, not its kind, so the player must have entered
    // first. One frame passes before the window is fetched, and the result is null if it did not
    // open.
    std::shared_ptr<EquipXilianWindow> open(std::int32_t id) {
        EquipXilianWindow::openFor(equips().getEquipDataById(id));
        frames(1);
        return WindowManager::getCurrentOpenedWindowByClass<EquipXilianWindow>();
    }
    static MDI_EquipXilian* mediator() { return lightmvc::Context::getInjectInstance<MDI_EquipXilian>(); }

    // Weapon 1 (2001, 3 stars, atk main) at level 3 on card 1, with these
    // bonuses (hp, def, speed), pending changes and state.
    static msg::EquipS2C rerolled(std::vector<std::int32_t> bonus, std::vector<std::int32_t> change,
                                  std::int32_t state) {
        // Both lists must hold at least three entries, as they are indexed without a check.
        msg::EquipS2C e = piece(1, 2001, 3, 1);
        // The main stat's own bonus, big enough to be noticed: counted against the cap of 42 it
        // would leave no room, and added to the main stat it would turn +60 into +159.
        e.atkXilian = 99;
        e.hpXilian = bonus[0];
        e.defXilian = bonus[1];
        e.speedXilian = bonus[2];
        e.hpXilianUp = change[0];
        e.defXilianUp = change[1];
        e.speedXilianUp = change[2];
        e.xilianState = state;
        return e;
    }
    void enterWithWeapon(msg::EquipS2C weapon, std::int32_t money = 50000, std::int32_t cash = 678) {
        // Piece 6 is kind 2006 here, a spare without a main stat, and these three replace the
        // fixture's default six pieces.
        enterWith(money, 9, {weapon, piece(2, 2002, 1, 2), piece(6, 2006, 1)});
        msg::VossaS2CProto extra;
        // enterWith gives copper but no cash, so a second merge brings a whole player with both.
        // The copper is set again because this user part would otherwise carry shellPlayer's own
        // amount.
        msg::UserS2C user = shellPlayer();
        user.userMoney = money;
        user.userCash = cash;
        extra.user = user;
        merge(extra);
    }
    // Sets the number of stones held and does not add to the 7 from enterWith: after stones(30)
    // the window reads 30, not 37.
    void stones(std::int32_t count) {
        msg::VossaS2CProto r;
        msg::ItemS2C item;
        item.xid = 1004;
        item.num = count;
        r.items.emplace().push_back(item);
        merge(r);
    }
    // In the order re-roll, keep, re-roll again. {true, false, false} is a piece with no proposal,
    // {false, true, true} one with a proposal waiting.
    std::vector<bool> shown(const EquipXilianWindow& w) const {
        return {w._btn_xilian->visible(), w._btn_tihuan->visible(), w._btn_xilian2->visible()};
    }
};

TEST_F(XilianWindowTest, ItShowsTheOtherThreeStatsTheCapTheCostsAndWayOne) {
    enterWithWeapon(rerolled({10, 5, 2}, {0, 0, 0}, 0));
    const auto w = open(1);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->_fnt_name->text(), "青龙刀");
    EXPECT_EQ(w->_fnt_desc->text(), "青龙刀的说明");
    EXPECT_EQ(w->_fnt_lv->text(), "等级3");
    EXPECT_EQ(w->_fnt_lv_desc->text(), "+3");
    EXPECT_EQ(w->_fnt_shuxing->text(), "攻击");
    // 50 + 5 x (3 - 1); the bonus of 99 on the main stat is not added in.
    EXPECT_EQ(w->_fnt_num->text(), "+60");
    const std::vector<std::string> names = {w->_fnt_shuxing_n[0]->text(), w->_fnt_shuxing_n[1]->text(),
                                            w->_fnt_shuxing_n[2]->text()};
    EXPECT_EQ(names, (std::vector<std::string>{"血量", "防御", "速度"}));
    EXPECT_EQ(w->_fnt_num_n[0]->text(), "+10");
    EXPECT_EQ(w->_fnt_num_n[2]->text(), "+2");
    EXPECT_EQ(w->_fnt_num_max->text(), "上限42") << "30 + 2 x 6";
    // 42 - (10 + 5 + 2) = 25.
    EXPECT_EQ(w->_fnt_num_shengyu->text(), "剩余25") << "the main stat's bonus does not count";
    // Way 1: 2 x int(3.7); way 2: 2 and the level row's 4500; way 3: 2 and 20 cash.
    EXPECT_EQ(w->_fnt_xilianshi_n[0]->text(), "6");
    EXPECT_EQ(w->_fnt_xilianshi_n[1]->text(), "2");
    EXPECT_EQ(w->_fnt_money->text(), "4500");
    EXPECT_EQ(w->_fnt_xilianshi_n[2]->text(), "2");
    EXPECT_EQ(w->_fnt_cash->text(), "20");
    // The 7 stones enterWith put in the bag.
    EXPECT_EQ(w->_fnt_xilianshi_all->text(), "7");
    EXPECT_TRUE(w->_btn_way[0]->isSelected());
    EXPECT_FALSE(w->_btn_way[1]->isSelected());
    EXPECT_EQ(shown(*w), (std::vector<bool>{true, false, false}));
    for (const auto& field : w->_fnt_num_n_max) EXPECT_FALSE(field->visible());
    EXPECT_EQ(mediator()->way(), 1);
}

TEST_F(XilianWindowTest, APendingProposalShowsItsSignedChangesAndTheKeepButtons) {
    // 20 + 20 + 2 fills the cap of 42 exactly, and the changes cover a gain, a loss and a zero.
    enterWithWeapon(rerolled({20, 20, 2}, {3, -4, 0}, 1));
    const auto w = open(1);
    for (const auto& field : w->_fnt_num_n_max) EXPECT_TRUE(field->visible());
    EXPECT_EQ(w->_fnt_num_n_max[0]->text(), "(+3)");
    EXPECT_EQ(w->_fnt_num_n_max[1]->text(), "(-4)");
    // text() leaves the markup out, so the colour has to be looked for in the html.
    EXPECT_NE(w->_fnt_num_n_max[1]->htmlText().find("#ff0000"), std::string::npos);
    // A change of zero takes the gain template, plus sign included.
    EXPECT_EQ(w->_fnt_num_n_max[2]->text(), "(+0)");
    EXPECT_EQ(shown(*w), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(w->_fnt_num_shengyu->text(), "剩余0") << "at the cap";
    // Closing sends nothing; the proposal is still there on reopening.
    tap(*w->_btn_close);
    EXPECT_TRUE(w->closed());
    // The reopened window is drawn from the model's piece, whose state is still 1 because closing
    // did not touch it.
    const auto again = open(1);
    EXPECT_EQ(shown(*again), (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(sent().empty());
}

TEST_F(XilianWindowTest, APieceWithoutAMainStatReRollsTheFirstThree) {
    enterWithWeapon(rerolled({0, 0, 0}, {0, 0, 0}, 0));
    const auto none = equips().getEquipDataById(6);
    ASSERT_TRUE(none);
    // With a main stat the other three remain. Here there is none to leave out, so the four names
    // are cut to the first three and speed drops off.
    EXPECT_EQ(models::EquipModel::getAttachedAtrArray(*none), (std::vector<std::string>{"atk", "hp", "def"}));
    const auto w = open(6);
    EXPECT_EQ(w->_fnt_shuxing_n[0]->text(), "攻击");
    EXPECT_EQ(w->_fnt_shuxing_n[2]->text(), "防御");
    // The main stat's field falls back to zero and does not keep the clip's text.
    EXPECT_EQ(w->_fnt_num->text(), "+0");
}

TEST_F(XilianWindowTest, ThePressChecksInOrderForTheChosenWayAndSendsWhenItPasses) {
    // One press of the re-roll button. The bonus is hp, def, speed on the weapon with cap 42;
    // stones, money and cash are the totals held when the button is pressed.
    struct Case {
        const char* what;
        std::vector<std::int32_t> bonus;
        std::int32_t way, stones, money, cash;
        const char* refusal;  // nullptr: sent; "cash": the recharge prompt
    };
    // Cases that fail several checks at once pin the order: 40 + 2 leaves no room and the purse is
    // empty too, yet the cap is what gets named. The other refusals miss by one, 5 stones against
    // 6, 4499 copper against 4500, 19 cash against 20. The passing cases hold exactly the price. A
    // bonus of 41 leaves one point, which is enough, and the same two cases show that way 2 asks
    // for no cash and way 3 for no copper.
    for (const Case& c : std::vector<Case>{
             {"the cap before the stones, way 1", {40, 2, 0}, 1, 0, 0, 0, "洗练超过上限值，请提高装备等级"},
             {"the cap before the stones, way 3", {40, 2, 0}, 3, 0, 0, 0, "洗练超过上限值，请提高装备等级"},
             {"stones short of way 1", {0, 0, 0}, 1, 5, 50000, 678, "洗练石不足"},
             {"copper short of way 2", {0, 0, 0}, 2, 7, 4499, 678, "error_铜钱不够"},
             {"cash short of way 3", {0, 0, 0}, 3, 7, 50000, 19, "cash"},
             {"way 2 with just enough", {41, 0, 0}, 2, 2, 4500, 0, nullptr},
             {"way 3 with just enough", {0, 0, 0}, 3, 2, 0, 20, nullptr}}) {
        SCOPED_TRACE(c.what);
        // gtest runs SetUp once for the whole test, so the loop resets by hand. Otherwise
        // requests, floats and an alert from one case would be counted in the next, and request(0)
        // below would be an older one.
        TearDown();
        SetUp();
        enterWithWeapon(rerolled(c.bonus, {0, 0, 0}, 0), c.money, c.cash);
        stones(c.stones);
        const auto w = open(1);
        // Ways count from 1 and the buttons from 0.
        tap(*w->_btn_way[static_cast<std::size_t>(c.way - 1)]);
        EXPECT_EQ(mediator()->way(), c.way);
        EXPECT_TRUE(w->_btn_way[static_cast<std::size_t>(c.way - 1)]->isSelected());
        EXPECT_TRUE(sent().empty()) << "a way press sends nothing";
        tap(*w->_btn_xilian);
        // The cast gives null when no alert is up or the alert is another kind of window, and the
        // cases without a prompt rely on that.
        const auto* prompt = dynamic_cast<ui::JinggaoWindow*>(WindowManager::currentAlert);
        if (!c.refusal) {
            ASSERT_EQ(sent(), std::vector<std::string>{"EquipXilianHandler"});
            const auto request = exchanges->request(0);
            ASSERT_TRUE(request.xilian);
            EXPECT_EQ(request.xilian->equipId.value(), 1);
            EXPECT_EQ(request.xilian->type.value(), c.way);
            EXPECT_FALSE(prompt);
        } else if (std::string(c.refusal) == "cash") {
            EXPECT_TRUE(sent().empty());
            ASSERT_TRUE(prompt);
            EXPECT_EQ(prompt->descField()->text(), "元宝数量不足，是否现在去充值");
            EXPECT_TRUE(floats().empty());
        } else {
            EXPECT_TRUE(sent().empty());
            EXPECT_FALSE(prompt);
            // Stops the case before back() is called on an empty list, which would be undefined.
            ASSERT_FALSE(floats().empty());
            EXPECT_EQ(floats().back(), c.refusal);
        }
    }
}

TEST_F(XilianWindowTest, RepliesAboveZeroRedrawAndKeepSendsOnlyWithAProposal) {
    enterWithWeapon(rerolled({10, 5, 2}, {0, 0, 0}, 0));
    const auto w = open(1);
    tap(*w->_btn_tihuan);
    EXPECT_TRUE(sent().empty()) << "no proposal: the keep sends nothing";
    tap(*w->_btn_xilian);
    // Requests are answered by their place in the sending order: 0 is this refused re-roll, 1 the
    // one that brings the proposal, 2 a further re-roll left unanswered, and 3 the keep.
    ASSERT_EQ(sent().size(), 1u);
    reply(0, -13);
    EXPECT_EQ(shown(*w), (std::vector<bool>{true, false, false})) << "an error changes nothing";
    EXPECT_TRUE(floats().empty());

    tap(*w->_btn_xilian);
    msg::VossaS2CProto proposal;
    // The bonuses stay at 10, 5, 2 while the changes wait beside them with state 1; nothing is
    // added up until the keep is answered.
    proposal.equips.emplace().push_back(rerolled({10, 5, 2}, {6, -3, 1}, 1));
    reply(1, 1, proposal);
    EXPECT_EQ(floats().back(), MDI_EquipXilian::RerolledTip);
    EXPECT_EQ(shown(*w), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(w->_fnt_num_n_max[1]->text(), "(-3)");
    // A proposal does not block another re-roll.
    tap(*w->_btn_xilian2);
    ASSERT_EQ(sent().size(), 3u);
    EXPECT_EQ(sent()[2], "EquipXilianHandler");

    tap(*w->_btn_tihuan);
    ASSERT_EQ(sent().size(), 4u);
    const auto keep = exchanges->request(3);
    EXPECT_EQ(keep.req, "EquipSureXilianHandler");
    ASSERT_TRUE(keep.xilian);
    EXPECT_EQ(keep.xilian->equipId.value(), 1);
    // A keep names the piece alone. The way belongs to the re-roll request, so its field must stay
    // unset here.
    EXPECT_FALSE(keep.xilian->type.has());
    msg::VossaS2CProto kept;
    // The piece as the keep leaves it: 10 + 6, 5 - 3 and 2 + 1, with the changes and the state
    // back at zero. The new sum of 21 leaves 42 - 21 = 21.
    kept.equips.emplace().push_back(rerolled({16, 2, 3}, {0, 0, 0}, 0));
    reply(3, 1, kept);
    EXPECT_EQ(floats().back(), MDI_EquipXilian::KeptTip);
    EXPECT_EQ(shown(*w), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(w->_fnt_num_n[0]->text(), "+16");
    EXPECT_EQ(w->_fnt_num_shengyu->text(), "剩余21");
    for (const auto& field : w->_fnt_num_n_max) EXPECT_FALSE(field->visible());
}

TEST_F(XilianWindowTest, TheStonesFollowTheBagButTheCostsStayAsOpened) {
    enterWithWeapon(rerolled({0, 0, 0}, {0, 0, 0}, 0));
    const auto w = open(1);
    stones(30);
    EXPECT_EQ(w->_fnt_xilianshi_all->text(), "30");
    // With a stone cost of 9, way 1 would come to 9 x 3 = 27. The next bag change redraws the
    // count held, and the cost still reads 6.
    parseTable("xilian", {{{"id", "3"}, {"shangxian", "30"}, {"cost_shi", "9"}}});
    stones(31);
    EXPECT_EQ(w->_fnt_xilianshi_n[0]->text(), "6");
    EXPECT_EQ(w->_fnt_xilianshi_all->text(), "31");
}

TEST_F(XilianWindowTest, RefineClosesThenOpensTheRefiningWindow) {
    enterWithWeapon(rerolled({0, 0, 0}, {0, 0, 0}, 0));
    const auto w = open(1);
    tap(*w->_btn_lianhua);
    EXPECT_TRUE(w->closed());
    EXPECT_TRUE(WindowManager::getCurrentOpenedWindowByClass<view::EquipLianhuaWindow>());
    // Going over to refining is a matter of windows alone and needs no request.
    EXPECT_TRUE(sent().empty());
}

TEST_F(XilianWindowTest, WithoutAParameterItShowsTheFirstPieceOrNothingWithAWarning) {
    enterWithWeapon(rerolled({0, 0, 0}, {0, 0, 0}, 0));
    // Opened directly and not through openFor, so no piece is handed over and one has to be picked
    // from the model.
    WindowManager::getWindowByClass<EquipXilianWindow>()->open();
    frames(1);
    // Spare pieces first, then the higher star: the 4-star spare 2006.
    ASSERT_TRUE(mediator()->equipData());
    // Pieces 1 and 2 are worn by cards 1 and 2, which leaves 6 as the spare one.
    EXPECT_EQ(mediator()->equipData()->id, 6);
    WindowManager::getCurrentOpenedWindowByClass<EquipXilianWindow>()->close();
    frames(1);

    // Starts over with a new player, so that neither the pieces nor the choice made above carry
    // into the second half.
    TearDown();
    SetUp();
    std::vector<std::string> warnings;
    // Set before the window opens, so that a warning logged during the opening is caught. Entries
    // of other levels are passed over.
    lightmvc::Logger::setSink([&warnings](const lightmvc::LogEntry& e) {
        if (e.level == lightmvc::LogLevel::WARN) warnings.push_back(e.text);
    });
    // Kind 9999 has no row in the equip table, so this piece cannot be offered. An empty list
    // would not do, because enterWith replaces it with its six default pieces.
    enterWith(50000, 9, {piece(90, 9999, 1)});
    WindowManager::getWindowByClass<EquipXilianWindow>()->open();
    frames(1);
    const auto empty = WindowManager::getCurrentOpenedWindowByClass<EquipXilianWindow>();
    ASSERT_TRUE(empty);
    EXPECT_FALSE(mediator()->equipData());
    tap(*empty->_btn_xilian);
    tap(*empty->_btn_tihuan);
    EXPECT_TRUE(sent().empty());
    // Compared with a newly made clip: the field still has the text it was built with, so nothing
    // was written into it.
    EXPECT_EQ(empty->_fnt_name->text(),
              rt::ClipLibrary::create("WindowXilian")->getChildByName<rt::TextField>("fnt_name")->text());
    // The sink holds the local warnings by reference, so it is taken off before that vector goes.
    // What it collected is still there to search.
    lightmvc::Logger::setSink(nullptr);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), MDI_EquipXilian::NoPieceLog), warnings.end());
}

}  // namespace
