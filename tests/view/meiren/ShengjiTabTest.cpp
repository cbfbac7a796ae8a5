// The level-up tab with its main-card and fodder choices: the empty tab, the
// fodder hand-over with its sums and gains, the button's checks in order, the
// request, and the bar animation after the reply.
#include <gtest/gtest.h>

#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "net/support/FakeExchange.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/meiren/ChooseCardItems.h"
#include "view/meiren/ChooseCardWindows.h"
#include "view/meiren/MDI_ChooseCards.h"
#include "view/meiren/Material_MeirenScene.h"
#include "view/meiren/MeirenFixture.h"
#include "view/meiren/Panel_Shengji_MeirenScene.h"
#include "view/meiren/Wnd_MeirenScene.h"

namespace {

using ui::WindowManager;
using view::ChooseShengjiWindow;
using view::ChooseTunshiWindow;
using view::MDI_ChooseTunshi;
using view::Panel_Shengji_MeirenScene;
using view::Wnd_MeirenScene;

// Replaces the card kinds with ones whose prices and experience are round numbers, so sums and
// level gains can be worked out by hand.
class ShengjiTabTest : public MeirenTest {
protected:
    // The base SetUp runs first because it loads its own kapai table, which would otherwise
    // overwrite this one.
    void SetUp() override {
        MeirenTest::SetUp();
        // Kinds differ in star, cap, tag, price and devour experience; the stats are the same for
        // all of them, so attack depends on level alone: 100 at level 1, 110 at level 2.
        auto row = [](int id, int star, int lvMax, const char* tag, int price, int expBase) {
            return Row{{"id", std::to_string(id)},
                       {"base_card", std::to_string(id)},
                       {"star", std::to_string(star)},
                       {"name", "c" + std::to_string(id)},
                       {"tag", tag},
                       {"lv_init", "1"},
                       {"lv_max", std::to_string(lvMax)},
                       {"hecheng_price", std::to_string(price)},
                       {"exp_base", std::to_string(expBase)},
                       {"atk", "100"},
                       {"atk_up", "10"},
                       {"hp", "1000"},
                       {"hp_up", "50"},
                       {"def", "50"},
                       {"def_up", "5"},
                       {"speed", "10"},
                       {"speed_up", "1"},
                       {"kapai_touxiang", "touxiang_1"}};
        };
        // 101 is the main kind (3 stars, cap 5); fodder of 1 to 5 stars; 190 "nvpu", 199 "jinhua".
        parseTable("kapai",
                   {row(101, 3, 5, "", 0, 0), row(110, 1, 10, "", 100, 50), row(120, 2, 10, "", 200, 60),
                    row(130, 3, 10, "", 300, 70), row(140, 4, 10, "", 400, 80), row(150, 5, 10, "", 500, 90),
                    row(190, 1, 10, "nvpu", 50, 500), row(199, 1, 10, "jinhua", 50, 500)});
        // Levels 1 to 5 each take 100 x level at star 3 (and as much at the other stars).
        std::vector<Row> levels;
        // Summed up, level 2 starts at 100 experience, level 3 at 300, level 4 at 600 and level 5
        // at 1000. The animation tests rely on these totals.
        for (int l = 1; l <= 6; ++l) {
            const std::string v = std::to_string(100 * l);
            levels.push_back({{"id", std::to_string(l)},
                              {"star1", v},
                              {"star2", v},
                              {"star3", v},
                              {"star4", v},
                              {"star5", v}});
        }
        parseTable("kapai_exp", std::move(levels));
    }
    // Main card 1 (101, lv 2) deployed with card 2; fodder 3 to 9 of 1 to 3 stars; 10 "jinhua", 11 "nvpu",
    // 12 a 4-star and 13 a 5-star card. Fodder at level 1 devour for their exp_base.
    Entry player() const {
        Entry e;
        e.cards = {card(1, 101, 2),  card(2, 150, 1),  card(3, 110, 1), card(4, 110, 1), card(5, 120, 1),
                   card(6, 120, 1),  card(7, 130, 1),  card(8, 130, 1), card(9, 110, 1), card(10, 199, 1),
                   card(11, 190, 1), card(12, 140, 1), card(13, 150, 1)};
        e.lineUp = R"({"1":"1","2":"2"})";
        return e;
    }
    // Gives the panel shown now. Switching tabs builds another one, so a pointer taken earlier
    // then refers to a released panel.
    std::shared_ptr<Panel_Shengji_MeirenScene> openTab() {
        const auto scene = openScene(Wnd_MeirenScene::ShengjiLabel);
        return scene ? scene->meirenMaterial()->shengjiPanel : nullptr;
    }
    // Null while the window is closed, which the tests also use to check that it has closed.
    static std::shared_ptr<ChooseTunshiWindow> fodderWindow() {
        return WindowManager::getCurrentOpenedWindowByClass<ChooseTunshiWindow>();
    }
    static MDI_ChooseTunshi* fodder() { return lightmvc::Context::getInjectInstance<MDI_ChooseTunshi>(); }
    // The choose button of the fodder row of that card.
    std::shared_ptr<ui::Button> rowButton(double id) {
        // Looks through the first 20 indexes and finds just the rows that exist as items at the
        // moment. A card further down the list gives null, so it has to be chosen through the
        // mediator instead.
        const auto& scroll = fodderWindow()->scroller();
        for (int i = 0; i < 20; ++i)
            if (auto row = std::dynamic_pointer_cast<view::Item_ChooseCard>(scroll->getRealyItemByIndex(i)))
                if (row->card() && row->card()->cid == id) return row->_btn_choose;
        return nullptr;
    }
    // Sends the player as the shell made it with just the copper changed, so no other value moves
    // along with it.
    void moneyIs(std::int32_t copper) {
        msg::UserS2C u = shellPlayer();
        u.userMoney = copper;
        playerReply(u);
    }
};

TEST_F(ShengjiTabTest, TheEmptyTabAndAMainCardAtItsCapShowThePrompt) {
    auto e = player();
    e.cards.push_back(card(20, 101, 5));  // at the cap of 5
    enter(e);
    const auto tab = openTab();
    ASSERT_TRUE(tab);
    // Both the null card and card 20, at level 5 of 5, must leave the tab without a main card. The
    // second shows that a capped card is turned away, not merely displayed as full.
    for (const auto& main : {std::shared_ptr<models::CardData>{}, cardById(20)}) {
        tab->setMainCardData(main);
        EXPECT_FALSE(tab->mainCardData());
        EXPECT_TRUE(tab->_mc_xuanzekapai->visible());
        EXPECT_TRUE(tab->_fnt_desc->visible());
        EXPECT_FALSE(tab->_mc_shengjixianshi->visible());
        EXPECT_FALSE(tab->_mc_add.front()->visible());
        EXPECT_EQ(tab->_fnt_lvnum->text(), "0");
    }
    // Card 1 at level 2 has 100 + 1 x 10 attack, and the bar's length is the 200 that level 2
    // takes.
    tab->setMainCardData(cardById(1));
    EXPECT_EQ(tab->mainCardData(), cardById(1));
    EXPECT_FALSE(tab->_mc_xuanzekapai->visible());
    EXPECT_TRUE(tab->_mc_shengjixianshi->visible());
    EXPECT_EQ(tab->_fnt_lvnum->text(), "2");
    EXPECT_EQ(tab->_fnt_gongji->text(), "110");
    EXPECT_EQ(tab->_prg_exp->devider(), 200);
}

TEST_F(ShengjiTabTest, TheMainCardChoiceHandsItsCardToTheTabAndCloses) {
    enter(player());
    const auto tab = openTab();
    tap(*tab->_mc_xuanzekapai);
    frames(1);
    EXPECT_EQ(stageClicks.back(), "level:mc_xuanzhekapai");
    const auto window = WindowManager::getCurrentOpenedWindowByClass<ChooseShengjiWindow>();
    ASSERT_TRUE(window);
    // The only main-card kind below its cap is 101; the fodder kinds are at level 1 of 10.
    auto first = std::dynamic_pointer_cast<view::Item_ChooseShengji_MeirenScene>(
        window->scroller()->getRealyItemByIndex(0));
    ASSERT_TRUE(first);
    // Cards 2 and 13 are both five-star cards of kind 150 at level 1; card 2, the deployed one,
    // comes first. Being deployed does not keep a card out of this list, unlike the fodder list.
    EXPECT_EQ(first->card()->cid, 2) << "higher star first";
    EXPECT_TRUE(first->_mc_yichuzhen->visible());
    EXPECT_EQ(first->_fnt_lv->text(), "1/10");
    tap(*first->_btn_choose);
    frames(1);
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<ChooseShengjiWindow>());
    EXPECT_EQ(tab->mainCardData(), cardById(2));
}

TEST_F(ShengjiTabTest, TheFodderWindowEditsACopyHoldsSixAndConfirmsOnlyWhatTheCopperCovers) {
    enter(player());
    const auto tab = openTab();
    tab->setMainCardData(cardById(1));
    tap(*tab->_mc_tunshi1);
    frames(1);
    EXPECT_EQ(stageClicks.back(), "level:mc_xuanzhecailiao");
    ASSERT_TRUE(fodderWindow());
    // The main card, deployed cards and "jinhua" cards are not offered; "nvpu" heads the list.
    std::vector<double> offered;
    for (const auto& c : fodder()->offered()) offered.push_back(c->cid);
    // After the "nvpu" card the order is by rising star, then by id: one star 3, 4, 9, two stars
    // 5, 6, three stars 7, 8, then 12 and 13.
    EXPECT_EQ(offered, (std::vector<double>{11, 3, 4, 9, 5, 6, 7, 8, 12, 13}));

    // Rows 3, 4 and 9 by their buttons, 5, 6 and 7 (below the list's window) through the mediator.
    for (const double id : {3.0, 4.0, 9.0}) tap(*rowButton(id));
    for (const double id : {5.0, 6.0, 7.0}) EXPECT_TRUE(fodder()->onChooseFunc(cardById(id), true));
    EXPECT_EQ(fodder()->chosen().cards().size(), 6u);
    EXPECT_FALSE(rowButton(11)->isEnabled()) << "the other rows disabled at six";
    EXPECT_TRUE(rowButton(3)->isSelected());
    // The seventh card is refused by the return value as well as by a message, since the mediator
    // can be called without going through a disabled button.
    EXPECT_FALSE(fodder()->onChooseFunc(cardById(8), true));
    EXPECT_EQ(flowTexts().back(), "已经达到最大升级数量");
    // A tap on a chosen row takes it out again, leaving five.
    tap(*rowButton(3));
    EXPECT_TRUE(rowButton(11)->isEnabled()) << "enabled again after one leaves";
    // 4, 9, 5, 6, 7: 50 + 50 + 60 + 60 + 70 experience, 100 + 100 + 200 + 200 + 300 copper.
    EXPECT_EQ(fodderWindow()->_fnt_tunshiexp->text(), "290");
    EXPECT_EQ(fodderWindow()->_fnt_tunshicost->text(), "900");

    // Closing keeps the panel's set as it was.
    tap(*fodderWindow()->closeButton());
    frames(1);
    // The window worked on its own copy of the set, so closing it without confirming hands nothing
    // over.
    EXPECT_TRUE(tab->tunshiCards().empty());

    // One-key: at most six of three stars or fewer, in place of the set.
    tap(*tab->_mc_tunshi1);
    frames(1);
    // A four-star card is picked by hand first; it is missing from the result below, which proves
    // that one-key replaces the set instead of filling it up.
    fodder()->onChooseFunc(cardById(12), true);
    tap(*fodderWindow()->_btn_yijianxuanze);
    std::vector<double> chosen;
    for (const auto& c : fodder()->chosen().cards()) chosen.push_back(c->cid);
    EXPECT_EQ(chosen, (std::vector<double>{11, 3, 4, 9, 5, 6}));

    // 50 + 3 x 100 + 2 x 200 copper: refused at 749, accepted at 750.
    moneyIs(749);
    // One-key is pressed again after the copper changes so that the cost and its colour are worked
    // out against the new amount.
    tap(*fodderWindow()->_btn_yijianxuanze);
    EXPECT_EQ(fodderWindow()->_fnt_tunshicost->textColor(), MDI_ChooseTunshi::CostShortColor);
    tap(*fodderWindow()->_btn_queding);
    EXPECT_EQ(flowTexts().back(), "铜币不足");
    // A refused confirmation leaves the window open, so the choice can still be changed.
    EXPECT_TRUE(fodderWindow());
    moneyIs(750);
    tap(*fodderWindow()->_btn_yijianxuanze);
    EXPECT_NE(fodderWindow()->_fnt_tunshicost->textColor(), MDI_ChooseTunshi::CostShortColor);
    tap(*fodderWindow()->_btn_queding);
    frames(1);
    EXPECT_FALSE(fodderWindow());
    ASSERT_EQ(tab->tunshiCards().size(), 6u);
    EXPECT_EQ(tab->costMoney(), 750);
    // 500 + 50 + 50 + 50 + 60 + 60.
    EXPECT_EQ(tab->_fnt_cardexp->text(), "770");
    // Index 5 is the sixth and last portrait, so the full set has been drawn.
    EXPECT_TRUE(tab->_pos_tunshi[5]->child());
    // Level 2 with 770 more: 200 and 300 paid, level 4; 20 attack and 100 HP more, the level text kept.
    EXPECT_EQ(tab->_fnt_gongji_up->text(), "20");
    EXPECT_EQ(tab->_fnt_xueliang_up->text(), "100");
    EXPECT_EQ(tab->_fnt_lvnum->text(), "2");

    // Reopened, it shows the panel's cards chosen; another main card drops them.
    tap(*tab->_mc_tunshi1);
    frames(1);
    EXPECT_TRUE(rowButton(11)->isSelected());
    EXPECT_EQ(fodder()->chosen().cards().size(), 6u);
    tap(*fodderWindow()->closeButton());
    frames(1);
    // Card 1 is already the main card, yet setting it again still empties the fodder and its
    // portraits. Code that refreshes the main card has to expect this.
    tab->setMainCardData(cardById(1));
    EXPECT_TRUE(tab->tunshiCards().empty());
    EXPECT_FALSE(tab->_pos_tunshi[0]->child());
}

TEST_F(ShengjiTabTest, OneKeyWithOnlyHighStarCardsRefusesAndKeepsTheSet) {
    Entry e;
    // No line-up is given, and the two cards left besides the main one have four and five stars,
    // above the three that one-key accepts.
    e.cards = {card(1, 101, 2), card(12, 140, 1), card(13, 150, 1)};
    enter(e);
    const auto tab = openTab();
    tab->setMainCardData(cardById(1));
    tap(*tab->_mc_tunshi1);
    frames(1);
    fodder()->onChooseFunc(cardById(13), true);
    tap(*fodderWindow()->_btn_yijianxuanze);
    EXPECT_EQ(flowTexts().back(), "没有一星和二星的卡牌可供选择");
    // Card 13, chosen by hand, stays: a one-key press that finds nothing leaves the set alone.
    // High stars are barred just from one-key, not from a choice by hand.
    ASSERT_EQ(fodder()->chosen().cards().size(), 1u);
    EXPECT_EQ(fodder()->chosen().cards()[0]->cid, 13);
}

// The button stops at the first check that fails: main card, then fodder, then copper. The first
// two also open the window where the missing choice is made.
TEST_F(ShengjiTabTest, TheButtonChecksInOrderThenSendsTheMainCardAndTheFodder) {
    enter(player());
    const auto tab = openTab();
    tap(*tab->_btn_shengji);
    EXPECT_EQ(flowTexts().back(), "选择升级主卡");
    EXPECT_TRUE(WindowManager::getCurrentOpenedWindowByClass<ChooseShengjiWindow>());
    WindowManager::getCurrentOpenedWindowByClass<ChooseShengjiWindow>()->close();
    // A fodder frame without a main card asks for one too.
    tap(*tab->_mc_tunshi[3]);
    EXPECT_EQ(flowTexts().back(), "选择升级主卡");
    // Dereferencing the window here also relies on the frame's tap having opened it again.
    WindowManager::getCurrentOpenedWindowByClass<ChooseShengjiWindow>()->close();

    tab->setMainCardData(cardById(1));
    tap(*tab->_btn_shengji);
    EXPECT_EQ(flowTexts().back(), "选择升级吞噬");
    ASSERT_TRUE(fodderWindow());
    fodderWindow()->close();

    // Kinds 110 and 120 cost 100 and 200, so 300 copper is the exact price: 299 is one short, and
    // 300 itself is enough.
    tab->setTunshiCards({cardById(3), cardById(5)});
    moneyIs(299);
    tap(*tab->_btn_shengji);
    EXPECT_EQ(flowTexts().back(), "铜币不足");
    // None of the refused taps so far has sent a request, so the accepted one below is number 0.
    EXPECT_TRUE(sent().empty());

    moneyIs(300);
    tap(*tab->_btn_shengji);
    ASSERT_EQ(sent(), std::vector<std::string>{"CardLevelUpHandelr"});
    const auto request = exchanges->request(0);
    ASSERT_TRUE(request.cardLevelup);
    EXPECT_EQ(request.cardLevelup->id.value(), 1);
    // The fodder ids travel as one bracketed text in the order they were set, not as a list of
    // numbers.
    EXPECT_EQ(request.cardLevelup->indexes, "[3,5]");
}

TEST_F(ShengjiTabTest, TheReplyAnimatesTheBarOverTheLevelsGainedAndEndsFullAtTheCap) {
    enter(player());
    const auto tab = openTab();
    tab->setMainCardData(cardById(1));
    // Set directly on the panel, skipping the fodder window and its checks.
    tab->setTunshiCards({cardById(3), cardById(5)});
    tap(*tab->_btn_shengji);
    ASSERT_EQ(exchanges->size(), 1u);

    // The reply: 3 and 5 deleted, card 1 from level 2 to level 5 (the cap).
    msg::VossaS2CProto extra;
    // A modifyType of -1 marks a card as deleted; the rest of the message just names it.
    auto gone3 = card(3, 110, 1);
    gone3.modifyType = -1;
    auto gone5 = card(5, 120, 1);
    gone5.modifyType = -1;
    extra.cards.emplace(std::vector<msg::CardS2C>{gone3, gone5, card(1, 101, 5)});
    answer(0, 1, extra);
    // The fodder leaves the tab with the reply, at the start of the animation, not at its end.
    EXPECT_TRUE(tab->tunshiCards().empty());
    EXPECT_FALSE(tab->_pos_tunshi[0]->child());
    EXPECT_TRUE(tab->animating());
    EXPECT_TRUE(tab->_mc_card_shengji->visible());
    EXPECT_FALSE(tab->_fnt_prg_exp->visible());
    EXPECT_EQ(tab->mainCardData(), cardById(1));

    // Three levels gained: 500 + 3 x 500 ms. Level 2 starts at 100 experience, level 5 at 1000.
    frames(30);
    // Thirty frames make a second and answer already ran one, so about 1030 of the 2000 ms have
    // passed here.
    EXPECT_TRUE(tab->animating()) << "still running after one second";
    EXPECT_GT(tab->offsetExp(), 100);
    EXPECT_LT(tab->offsetExp(), 1000);
    // Brings the total to 63 frames, a little beyond the 60 that 2000 ms take.
    frames(32);
    EXPECT_FALSE(tab->animating());
    EXPECT_EQ(tab->offsetExp(), 1000);
    EXPECT_EQ(tab->_fnt_lvnum->text(), "5");
    EXPECT_EQ(tab->_prg_exp->progress(), tab->_prg_exp->devider()) << "a full bar at the cap";
    // At the cap the bar keeps the length of level 4, 400, and is shown full; level 5's own 500 is
    // not used.
    EXPECT_EQ(tab->_prg_exp->devider(), 400);
    EXPECT_FALSE(tab->_fnt_prg_exp->visible());
    EXPECT_FALSE(tab->_mc_card_shengji->visible());

    // At the cap: fodder is asked for first, then the cap refuses.
    tap(*tab->_btn_shengji);
    EXPECT_EQ(flowTexts().back(), "选择升级吞噬");
    fodderWindow()->close();
    tab->setTunshiCards({cardById(4)});
    tap(*tab->_btn_shengji);
    EXPECT_EQ(flowTexts().back(), "当前卡牌已达到最高等级，无法继续升级");
    // Still the one request from the start: neither tap at the cap sent another.
    EXPECT_EQ(exchanges->size(), 1u);
}

TEST_F(ShengjiTabTest, ALevelUpWithoutALevelGainedAnimatesHalfASecondAndLeavingTheTabStopsIt) {
    enter(player());
    auto tab = openTab();
    tab->setMainCardData(cardById(1));
    tab->setTunshiCards({cardById(3)});
    tap(*tab->_btn_shengji);
    msg::VossaS2CProto extra;
    auto gone = card(3, 110, 1);
    gone.modifyType = -1;
    auto main = card(1, 101, 2);
    // The experience is counted within the level, so level 2 with 50 means a total of 150 and a
    // bar at 50 of 200.
    main.exp = 50;
    extra.cards.emplace(std::vector<msg::CardS2C>{gone, main});
    answer(0, 1, extra);
    // With the frame inside answer that makes 12 frames, about 400 ms of the 500; the five below
    // take it to about 567 ms.
    frames(11);
    EXPECT_TRUE(tab->animating());
    frames(5);
    EXPECT_FALSE(tab->animating());
    EXPECT_EQ(tab->_fnt_lvnum->text(), "2");
    EXPECT_EQ(tab->_prg_exp->progress(), 50);
    EXPECT_TRUE(tab->_fnt_prg_exp->visible());

    // A failed reply leaves portraits and sums; a tab switch mid-animation stops it.
    tab->setTunshiCards({cardById(4)});
    tap(*tab->_btn_shengji);
    // Code 0 with no lists: the fodder is still set, so the same choice can be sent again without
    // picking it anew.
    answer(1, 0);
    EXPECT_TRUE(tab->_pos_tunshi[0]->child());
    EXPECT_EQ(tab->_fnt_cardexp->text(), "50");
    tap(*tab->_btn_shengji);
    msg::VossaS2CProto again;
    auto gone4 = card(4, 110, 1);
    gone4.modifyType = -1;
    // Two levels gained make the animation 500 + 2 x 500 ms long, so it is certainly still running
    // when the tab changes.
    again.cards.emplace(std::vector<msg::CardS2C>{gone4, card(1, 101, 4)});
    ASSERT_EQ(sent().size(), 3u);
    answer(2, 1, again);
    EXPECT_TRUE(tab->animating());
    // The scene is already open, so this call keeps the level-up tab and just returns the scene;
    // the tap on the next line is what switches.
    const auto scene = openScene(Wnd_MeirenScene::ChakanLabel);
    tap(*scene->meirenMaterial()->_btn_chakan);
    EXPECT_FALSE(tab->animating());
    // Two seconds of frames, past the 1500 ms the animation would have taken, so a step left
    // scheduled would still run here against the released tab.
    frames(60);
}

}  // namespace
