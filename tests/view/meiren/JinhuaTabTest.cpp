// The evolve tab: the main card's conditions, the preview, the material
// choice with its markers, the button's checks in order with the unload
// prompts, the request, the card-obtained window on success, the pill count,
// and the evolve-card choice and the overview.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/QorEvent.h"
#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "net/support/FakeExchange.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/common/KapaiMc.h"
#include "view/meiren/ChooseCardItems.h"
#include "view/meiren/ChooseCardWindows.h"
#include "view/meiren/HuodeKapaiWindow.h"
#include "view/meiren/JinhuaChakanWindow.h"
#include "view/meiren/Material_MeirenScene.h"
#include "view/meiren/MeirenFixture.h"
#include "view/meiren/Panel_Jinhua_MeirenScene.h"
#include "view/meiren/Wnd_MeirenScene.h"

namespace {

using ui::WindowManager;
using view::Panel_Jinhua_MeirenScene;
using view::Wnd_MeirenScene;

// Exercises the evolve tab against small tables of its own. SetUp parses them before a test
// enters, so the cards' caps, targets and costs come from the rows here. A test enters with a set
// of cards, opens the tab, sets the main card directly or through the choice window, and taps the
// evolve button. The outcome is read from the tab's fields, the flow texts, the recorded clicks
// and the requests sent, and the server's replies are fed in by hand.
class JinhuaTabTest : public MeirenTest {
protected:
    void SetUp() override {
        MeirenTest::SetUp();
        struct K {
            int id, star, lvInit, lvMax, promote, needId, needNum, jinhuaCard, pills, price;
            const char* tag;
        };
        std::vector<Row> rows;
        // Kind 101 is the full case: cap 10, target 102, two of kind 301, two pills and 3000
        // copper. Kind 401 needs neither materials nor pills, and 501 needs three of 301 but no
        // pills. A promote of 0 marks a kind that does not evolve, such as 102, 201 or 301.
        for (const K& k : std::vector<K>{{101, 3, 1, 10, 102, 301, 2, 902, 2, 3000, ""},
                                         {102, 4, 5, 20, 0, 0, 0, 0, 0, 0, ""},
                                         {201, 3, 1, 10, 0, 0, 0, 0, 0, 0, ""},
                                         {301, 2, 1, 10, 0, 0, 0, 0, 0, 0, ""},
                                         {401, 2, 1, 10, 402, 0, 0, 0, 0, 100, ""},
                                         {402, 3, 1, 10, 0, 0, 0, 0, 0, 0, ""},
                                         {501, 3, 1, 10, 502, 301, 3, 902, 0, 100, ""},
                                         {502, 4, 1, 10, 0, 0, 0, 0, 0, 0, ""},
                                         {902, 1, 1, 10, 0, 0, 0, 0, 0, 0, "jinhua"}})
            rows.push_back({{"id", std::to_string(k.id)},
                            {"base_card", std::to_string(k.id)},
                            {"star", std::to_string(k.star)},
                            {"name", "c" + std::to_string(k.id)},
                            {"tag", k.tag},
                            {"lv_init", std::to_string(k.lvInit)},
                            {"lv_max", std::to_string(k.lvMax)},
                            {"promote_id", std::to_string(k.promote)},
                            {"promote_need_id", std::to_string(k.needId)},
                            {"promote_need_num", std::to_string(k.needNum)},
                            {"jinhua_card", std::to_string(k.jinhuaCard)},
                            {"promote_zhuansheng_num", std::to_string(k.pills)},
                            {"jinhua_price", std::to_string(k.price)},
                            {"atk", "100"},
                            {"atk_up", "10"},
                            {"kapai_touxiang", "touxiang_" + std::to_string(k.id)}});
        parseTable("kapai", std::move(rows));
        std::vector<Row> levels;
        for (int l = 1; l <= 20; ++l) {
            // Going on from level l costs 100 * l at each star count, so the material totals can
            // be worked out by hand: level 3 stands for 100 + 200 = 300 experience and level 4 for
            // 100 + 200 + 300 = 600.
            const std::string v = std::to_string(100 * l);
            levels.push_back({{"id", std::to_string(l)},
                              {"star1", v},
                              {"star2", v},
                              {"star3", v},
                              {"star4", v},
                              {"star5", v}});
        }
        parseTable("kapai_exp", std::move(levels));
        parseTable("jinhua", {{{"id", "1"},
                               {"card_id_1", "101"},
                               {"card_id_2", "102"},
                               {"card_id_3", "201"},
                               {"card_id_4", "301"}},
                              {{"id", "2"},
                               {"card_id_1", "401"},
                               {"card_id_2", "402"},
                               {"card_id_3", "501"},
                               {"card_id_4", "502"}}});
        // The two places take the card's level and its cap: card 8, at 4 of 10, reads "4级/10级" in
        // the choice list.
        parseTable("language", {{{"id", "不能进化"}, {"value", "{0}级/{1}级"}}});
    }
    // Card 1 (101 at its cap) and 2 (201) deployed; materials of kind 301: 3 (lv 4, 600 experience),
    // 4 (lv 2, 100), 5 (lv 1 with 50), 6 (lv 3, 300); 7 an evolution card; 8 (101 below its cap).
    Entry player() const {
        Entry e;
        // With 50 points this is the cheapest material, yet it stands third among them in the
        // list. A choice by list order would give 3 and 4 instead of 4 and 5.
        auto five = card(5, 301, 1);
        five.exp = 50;
        e.cards = {card(1, 101, 10), card(2, 201, 3), card(3, 301, 4), card(4, 301, 2), five,
                   card(6, 301, 3),  card(7, 902, 1), card(8, 101, 4)};
        // The keys are card ids and the values are slots, both written as strings.
        e.lineUp = R"({"1":"1","2":"2"})";
        return e;
    }
    // Null when the scene did not open, which the first test asserts before it uses the tab.
    std::shared_ptr<Panel_Jinhua_MeirenScene> openTab() {
        const auto scene = openScene(Wnd_MeirenScene::JinhuaLabel);
        return scene ? scene->meirenMaterial()->jinhuaPanel : nullptr;
    }
    // Merges a bag record for the pill into the models as a server reply would. Without such a
    // record the tab's count reads 0, as the test of kind 401 shows.
    void pills(int n) {
        msg::VossaS2CProto r;
        msg::ItemS2C pill;
        pill.xid = 1005;
        pill.num = n;
        r.items.emplace(std::vector<msg::ItemS2C>{pill});
        merge(r);
    }
    // Starts from the shell's player and changes the copper alone, so the other fields keep the
    // shell's values.
    void moneyIs(std::int32_t copper) {
        msg::UserS2C u = shellPlayer();
        u.userMoney = copper;
        playerReply(u);
    }
    // Keeps the order in which the tab took the cards: the top-up test relies on it, while the
    // least-experience test sorts first.
    static std::vector<double> ids(const Panel_Jinhua_MeirenScene::Cards& cards) {
        std::vector<double> out;
        for (const auto& c : cards) out.push_back(c->cid);
        return out;
    }
    static std::shared_ptr<ui::JinggaoWindow> alert() {
        return WindowManager::getCurrentOpenedWindowByClass<ui::JinggaoWindow>();
    }
};

TEST_F(JinhuaTabTest, OnlyAnEvolvableCardAtItsCapBecomesTheMainCardWithItsPreviewAndMaterials) {
    enter(player());
    const auto tab = openTab();
    ASSERT_TRUE(tab);
    for (const double id : {8.0, 2.0}) {  // below its cap; a kind that does not evolve
        // A refused card leaves the tab as if nothing were chosen, with the prompt to choose still
        // up and a cost of 0. Card 8 is at 4 of 10, and kind 201 has a promote_id of 0.
        tab->setMainCardData(cardById(id));
        EXPECT_FALSE(tab->mainCardData()) << id;
        EXPECT_TRUE(tab->_mc_xuanzekapai->visible());
        EXPECT_FALSE(tab->_mc_jinhuaxianshi->visible());
        EXPECT_EQ(tab->_fnt_cost->text(), "0");
    }
    tab->setMainCardData(cardById(1));
    ASSERT_EQ(tab->mainCardData(), cardById(1));
    EXPECT_FALSE(tab->_mc_xuanzekapai->visible());
    EXPECT_FALSE(tab->_fnt_desc->visible());
    EXPECT_TRUE(tab->_mc_jinhuaxianshi->visible());
    EXPECT_EQ(tab->_fnt_cost->text(), "3000");
    EXPECT_EQ(tab->_fnt_zhuanshengdan->text(), "2");
    // The preview: the target's name at its starting level.
    const auto preview = std::dynamic_pointer_cast<view::KapaiMc>(tab->_pos_kapai2->child());
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->nameField()->text(), "c102");
    // This is the target's lv_init, not the level 10 of the card that evolves.
    EXPECT_EQ(preview->levelField()->text(), "5");
    // Need 2 of kind 301: the two with the least experience, whatever their place in the list.
    auto taken = ids(tab->sucaiCards());
    std::sort(taken.begin(), taken.end());
    // The totals of cards 3 to 6 are 600, 100, 50 and 300, so the two lowest are 5 and 4.
    // Evolution card 7 is left alone while the kind itself suffices.
    EXPECT_EQ(taken, (std::vector<double>{4, 5}));
    // The positions count from 0: with a need of 2, index 1 is the last one filled and index 2
    // stays empty.
    EXPECT_TRUE(tab->_pos_sucai[1]->child());
    EXPECT_FALSE(tab->_pos_sucai[2]->child());
    EXPECT_FALSE(tab->_fnt_cailiaobuzu[0]->visible());
}

TEST_F(JinhuaTabTest, EvolutionCardsTopUpTheMaterialsAndAMissingOneIsMarked) {
    Entry e;
    // Kind 501 needs three of kind 301. One such card and one evolution card make two, so one
    // place is left over. Card 9 is a second copy of the main kind and does not count as material.
    e.cards = {card(1, 501, 10), card(3, 301, 2), card(7, 902, 1), card(9, 501, 1)};
    enter(e);
    const auto tab = openTab();
    tab->setMainCardData(cardById(1));
    // The material kind's card before the evolution card; slot 3 shows the kind with its marker.
    EXPECT_EQ(ids(tab->sucaiCards()), (std::vector<double>{3, 7}));
    EXPECT_FALSE(tab->_fnt_cailiaobuzu[1]->visible());
    EXPECT_TRUE(tab->_fnt_cailiaobuzu[2]->visible());
    EXPECT_TRUE(tab->_pos_sucai[2]->child());
    // Kind 501 has a pill need of 0, so the bag without pills is not what stops this tap.
    tap(*tab->_btn_jinhua);
    EXPECT_EQ(flowTexts().back(), "进化素材不足");
    EXPECT_TRUE(tab->_btn_jinhua->isEnabled());
    EXPECT_TRUE(sent().empty());
}

TEST_F(JinhuaTabTest, TheButtonChecksPillsCopperAndTheLineUpInOrderAndIsEnabledAfterEachRefusal) {
    enter(player());
    const auto tab = openTab();
    // Without a main card the tap turns into a choice: a text asks for one, the choice window
    // opens and a click is reported.
    tap(*tab->_btn_jinhua);
    EXPECT_EQ(flowTexts().back(), "选择进化主卡");
    // The reported name has "xuanzhe" where the member is _mc_xuanzekapai, so the string cannot be
    // derived from the member's name.
    EXPECT_EQ(stageClicks.back(), "level:mc_xuanzhekapai");
    ASSERT_TRUE(WindowManager::getCurrentOpenedWindowByClass<view::ChooseJinhuaWindow>());
    WindowManager::getCurrentOpenedWindowByClass<view::ChooseJinhuaWindow>()->close();
    EXPECT_TRUE(tab->_btn_jinhua->isEnabled());

    tab->setMainCardData(cardById(1));
    // One pill short of the 2 needed. Card 1 is deployed the whole time, so a pill or copper text
    // here also shows that the line-up is looked at last.
    pills(1);
    EXPECT_EQ(tab->_fnt_jinhuadan_num->text(), "1") << "the pill count follows the bag";
    tap(*tab->_btn_jinhua);
    EXPECT_EQ(flowTexts().back(), "转生丹不足");
    pills(2);
    // The pills now suffice exactly and the copper is one short of 3000, so each limit is tried
    // from just below.
    moneyIs(2999);
    tap(*tab->_btn_jinhua);
    EXPECT_EQ(flowTexts().back(), "铜币不足");
    EXPECT_TRUE(tab->_btn_jinhua->isEnabled());

    // Copper equal to the price passes; the main card is deployed with another: the unload prompt.
    moneyIs(3000);
    tap(*tab->_btn_jinhua);
    ASSERT_TRUE(alert());
    EXPECT_TRUE(tab->_btn_jinhua->isEnabled());
    tap(*alert()->_btn_queding);
    frames(1);
    ASSERT_EQ(sent(), std::vector<std::string>{"CardXiexiaHandlerV2"});
    // The unload request names the card that leaves, not the line-up that remains. The reply below
    // carries the remaining one.
    EXPECT_EQ(lineUpSent(0), R"({"1":"1"})");
    // The reduced line-up arrives first, then the answer to the request, whose code 1 stands for
    // success and brings the text.
    lineUpReply(R"({"2":"2"})");
    answer(0, 1);
    EXPECT_EQ(flowTexts().back(), "卸下成功，现在你可以去进化了");
}

TEST_F(JinhuaTabTest, TheUnloadPromptsRefuseToEmptyTheLineUp) {
    // In the second case the main card is not deployed, but materials 4 and 5 are, and together
    // they make up the whole line-up. The tab still takes them as materials, so being deployed
    // does not keep a card out of that choice.
    struct Case {
        const char* what;
        const char* lineUp;
        const char* text;
    } cases[] = {
        {"the main card alone", R"({"1":"1"})", "进化主卡正在出阵中"},
        {"the materials alone", R"({"4":"1","5":"2"})", "素材卡牌正在出阵中"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto e = player();
        e.lineUp = c.lineUp;
        enter(e);
        // Enough pills to pass that check, so that the tap gets as far as the line-up.
        pills(2);
        const auto tab = openTab();
        tab->setMainCardData(cardById(1));
        tap(*tab->_btn_jinhua);
        ASSERT_TRUE(alert());
        // Confirming would leave no card deployed, so instead of sending a request the tab shows a
        // text saying which side is still in the line-up.
        tap(*alert()->_btn_queding);
        frames(1);
        EXPECT_EQ(flowTexts().back(), c.text);
        EXPECT_TRUE(sent().empty());
        // Each case needs a player of its own, so the fixture is rebuilt by hand. The SetUp after
        // the last case is matched by the runner's own TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(JinhuaTabTest, ASuccessMakesTheAddedCardTheMainCardAndShowsItObtained) {
    auto e = player();
    // Only card 2, which takes no part, is deployed, so the tap leads to the request without a
    // prompt.
    e.lineUp = R"({"2":"2"})";
    enter(e);
    pills(2);
    const auto tab = openTab();
    tab->setMainCardData(cardById(1));
    tap(*tab->_btn_jinhua);
    ASSERT_EQ(sent(), std::vector<std::string>{"CardJinhuaHandler"});
    const auto request = exchanges->request(0);
    // The request's card list holds the main card alone; the materials the tab took are not in it.
    ASSERT_EQ(request.cards.size(), 1u);
    EXPECT_EQ(request.cards[0].id.value(), 1);
    // While the request is out, the main and material places are emptied and the button is
    // disabled, which keeps a second tap from repeating it.
    EXPECT_FALSE(tab->_pos_kapai1->child());
    EXPECT_FALSE(tab->_pos_sucai[0]->child());
    EXPECT_FALSE(tab->_btn_jinhua->isEnabled());

    msg::VossaS2CProto extra;
    std::vector<msg::CardS2C> list;
    for (const double id : {1.0, 5.0, 4.0}) {
        auto gone = card(id, id == 1 ? 101 : 301, 1);
        // A modifyType of -1 marks a card that is gone, and 1 marks one that was added. The reply
        // removes the main card and both materials and adds card 50, of the target kind at its
        // lv_init of 5.
        gone.modifyType = -1;
        list.push_back(gone);
    }
    auto born = card(50, 102, 5);
    born.modifyType = 1;
    list.push_back(born);
    extra.cards.emplace(list);
    answer(0, 1, extra);
    // The tab picks the added card out of a list that begins with removed ones. Kind 102 has no
    // target and level 5 is below its cap of 20, so this card does not meet the conditions put to
    // a chosen main card, yet it is the main card after the success.
    EXPECT_EQ(tab->jinhuahouCardId(), 50);
    EXPECT_EQ(tab->mainCardData(), cardById(50));
    EXPECT_TRUE(tab->_btn_jinhua->isEnabled());
    const auto obtained = WindowManager::getCurrentOpenedWindowByClass<view::HuodeKapaiWindow>();
    ASSERT_TRUE(obtained);
    EXPECT_EQ(obtained->_kapai->nameField()->text(), "c102");
    // Behind it the preview stays and the main placeholder is empty: the next tap asks for a main card.
    EXPECT_TRUE(tab->_pos_kapai2->child());
    obtained->close();
    tap(*tab->_btn_jinhua);
    EXPECT_EQ(flowTexts().back(), "选择进化主卡");
}

TEST_F(JinhuaTabTest, ASuccessThatAddedNoCardOpensNothing) {
    auto e = player();
    e.lineUp = R"({"2":"2"})";
    enter(e);
    pills(2);
    const auto tab = openTab();
    tab->setMainCardData(cardById(1));
    tap(*tab->_btn_jinhua);
    msg::VossaS2CProto extra;
    auto gone = card(1, 101, 10);
    // The reply removes the main card and adds nothing, so there is no card to show: the tab drops
    // its main card and the button comes back for another try.
    gone.modifyType = -1;
    extra.cards.emplace(std::vector<msg::CardS2C>{gone});
    answer(0, 1, extra);
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<view::HuodeKapaiWindow>());
    EXPECT_FALSE(tab->mainCardData());
    EXPECT_TRUE(tab->_btn_jinhua->isEnabled());
}

TEST_F(JinhuaTabTest, AKindThatNeedsNoPillsOrMaterialsEvolvesWithoutAPillRecord) {
    Entry e;
    e.cards = {card(1, 401, 10), card(2, 201, 1)};
    // The evolving card is not in the line-up, so no unload prompt comes between the tap and the
    // request.
    e.lineUp = R"({"2":"1"})";
    enter(e);
    const auto tab = openTab();
    tab->setMainCardData(cardById(1));
    // A need of 0 leaves the first place empty and unmarked: the marker is for a place that is
    // needed but could not be filled.
    EXPECT_FALSE(tab->_pos_sucai[0]->child());
    EXPECT_FALSE(tab->_fnt_cailiaobuzu[0]->visible());
    // A bag without a pill record counts as 0 pills, and 0 is enough for a need of 0.
    EXPECT_EQ(tab->_fnt_jinhuadan_num->text(), "0");
    tap(*tab->_btn_jinhua);
    EXPECT_EQ(sent(), std::vector<std::string>{"CardJinhuaHandler"});
}

TEST_F(JinhuaTabTest, TheChoiceListsEvolvableCardsFirstAndDisablesTheOthersWithTheirLevels) {
    enter(player());
    const auto tab = openTab();
    tap(*tab->_mc_xuanzekapai);
    frames(1);
    const auto window = WindowManager::getCurrentOpenedWindowByClass<view::ChooseJinhuaWindow>();
    ASSERT_TRUE(window);
    // Gives null if the item at that index is of another type, hence the assertion before the rows
    // are read.
    const auto row = [&window](int i) {
        return std::dynamic_pointer_cast<view::Item_ChooseJinhua_MeirenScene>(
            window->scroller()->getRealyItemByIndex(i));
    };
    ASSERT_TRUE(row(0) && row(1));
    EXPECT_EQ(row(0)->card()->cid, 1);
    // Card 1 is at its cap and may be chosen although it is deployed. The mark only says so here;
    // the unload prompt comes later, at the evolve button.
    EXPECT_TRUE(row(0)->_btn_choose->isEnabled());
    EXPECT_TRUE(row(0)->_mc_yichuzhen->visible());
    EXPECT_EQ(row(1)->card()->cid, 8);
    EXPECT_FALSE(row(1)->_btn_choose->isEnabled());
    EXPECT_EQ(row(1)->_fnt_keyijinhua->text(), "4级/10级");
    EXPECT_EQ(row(1)->_fnt_keyijinhua->textColor(), view::Item_ChooseJinhua_MeirenScene::BelowCapColor);
    // Of the player's eight cards only 1 and 8 are of kind 101; kinds 201, 301 and 902 have a
    // promote_id of 0.
    EXPECT_EQ(window->scroller()->getDataArray()->size(), 2u) << "no other kind evolves";
    tap(*row(0)->_btn_choose);
    frames(1);
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<view::ChooseJinhuaWindow>());
    EXPECT_EQ(tab->mainCardData(), cardById(1));
}

TEST_F(JinhuaTabTest, TheOverviewListsTheEvolutionTableWithTheFirstAndLastNames) {
    enter(player());
    const auto tab = openTab();
    tap(*tab->_btn_chakan);
    frames(1);
    const auto window = WindowManager::getCurrentOpenedWindowByClass<view::JinhuaChakanWindow>();
    ASSERT_TRUE(window);
    const auto first =
        std::dynamic_pointer_cast<view::Item_JinhuaChakan>(window->scroller()->getRealyItemByIndex(0));
    const auto second =
        std::dynamic_pointer_cast<view::Item_JinhuaChakan>(window->scroller()->getRealyItemByIndex(1));
    ASSERT_TRUE(first && second);
    // The first table row lists 101, 102, 201 and 301, so its two names are those of card_id_1 and
    // card_id_4.
    EXPECT_EQ(first->_fnt_name1->text(), "c101");
    EXPECT_EQ(first->_fnt_name2->text(), "c301");
    EXPECT_EQ(second->_fnt_name2->text(), "c502");
    // Index 3 is the fourth head, so the row is filled to its end.
    EXPECT_TRUE(first->_pos_touxiang[3]->child());
    tap(*window->closeButton());
    frames(1);
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<view::JinhuaChakanWindow>());
}

}  // namespace
