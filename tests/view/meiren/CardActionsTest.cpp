// The card operation and card view windows: the level-up and evolve
// hand-overs with their refusals, details, unload, change and sale, and the
// replies that close each window.
#include <gtest/gtest.h>

#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "net/S2CHanlder.h"
#include "net/support/FakeExchange.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/meiren/CardActionWindows.h"
#include "view/meiren/ChooseChuzhenWindow.h"
#include "view/meiren/Item_ChooseChuzhen_MeirenScene.h"
#include "view/meiren/MDI_CardActions.h"
#include "view/meiren/Material_MeirenScene.h"
#include "view/meiren/MeirenFixture.h"
#include "view/meiren/Panel_Jinhua_MeirenScene.h"
#include "view/meiren/Panel_Shengji_MeirenScene.h"
#include "view/meiren/Wnd_MeirenScene.h"
#include "view/meiren/XiangqingWindow.h"

namespace {

using ui::WindowManager;
using view::CardOptWindow;
using view::ChakanWindow;
using view::Wnd_MeirenScene;

// Each test enters as player(), opens a window on one card with openOn and taps its buttons, then
// reads the floated texts, the names of the sent handlers and which windows are still open.
// Requests are answered by their order of sending, so answer(1, ...) replies to the second one.
// The tables filled in SetUp fix the caps, evolutions and prices that the expected texts are
// worked out from.
class CardActionsTest : public MeirenTest {
protected:
    void SetUp() override {
        MeirenTest::SetUp();
        // 101 evolves into 102 at level 10; 201 and 301 cannot evolve.
        auto row = [](int id, int base, int star, const char* name, int lvMax, int promote, int price) {
            // Table cells are text, so the numbers go through to_string. The stats are alike for
            // all four kinds, which leaves the cap, promote_id and price as the values that decide
            // a case; promote_id 0 marks a kind that cannot evolve.
            return Row{{"id", std::to_string(id)},
                       {"base_card", std::to_string(base)},
                       {"star", std::to_string(star)},
                       {"name", name},
                       {"lv_init", "1"},
                       {"lv_max", std::to_string(lvMax)},
                       {"promote_id", std::to_string(promote)},
                       {"sell_price", std::to_string(price)},
                       {"atk", "100"},
                       {"def", "50"},
                       {"hp", "1000"},
                       {"speed", "10"},
                       {"kapai", "kapai_1"},
                       {"kapai_touxiang", "touxiang_1"}};
        };
        parseTable("kapai",
                   {row(101, 101, 3, "貂蝉", 10, 102, 300), row(102, 101, 4, "貂蝉·觉醒", 20, 0, 500),
                    row(201, 201, 3, "小乔", 10, 0, 200), row(301, 301, 2, "大乔", 10, 0, 120)});
        // The places {0} and {1} are filled by the windows: card 4 at level 4 with a cap of 10
        // gives "4级/10级", and card 3 sold for 120 gives "出售大乔得120".
        parseTable("language", {{{"id", "不能进化"}, {"value", "{0}级/{1}级"}},
                                {{"id", "出售卡牌"}, {"value", "出售{0}得{1}"}},
                                {{"id", "出售成功，获得铜币"}, {"value", "得{0}铜币"}}});
    }
    // Cards 1 (101, lv 12), 2 (201, lv 3) deployed in slots 1 and 2; 3 (301, lv 7) and 4 (101, lv 4) spare.
    Entry player() const {
        Entry e;
        // Card 1 stands at level 12, past the cap of 10 of its kind, so level-up refuses it and
        // evolve takes it. Card 4 is of the same kind at level 4, so for that one the level alone
        // blocks evolving.
        e.cards = {card(1, 101, 12), card(2, 201, 3), card(3, 301, 7), card(4, 101, 4)};
        // Keys are card ids and values are slots. Both pairs are equal here, so they cannot show
        // which way round the map goes; the change test does, by moving card 3 into slot 2.
        e.lineUp = R"({"1":"1","2":"2"})";
        return e;
    }
    template <class W>
    std::shared_ptr<W> openOn(double id) {
        auto window = WindowManager::getWindowByClass<W>(ui::WindowParams::whole(cardById(id)));
        window->open();
        frames(1);
        return window;
    }
    template <class W>
    static bool isOpen() {
        return static_cast<bool>(WindowManager::getCurrentOpenedWindowByClass<W>());
    }
    static std::shared_ptr<Wnd_MeirenScene> scene() {
        // The scene belongs to WindowManager_New, so isOpen, which asks WindowManager, cannot be
        // used for it. The result is null when no scene of this type is open.
        return std::dynamic_pointer_cast<Wnd_MeirenScene>(
            ui::WindowManager_New::getInstance().getCurrentWindowOpened(
                ui::WindowManager_New::MeirenSceneWindow));
    }
    static std::shared_ptr<ui::JinggaoWindow> alert() {
        return WindowManager::getCurrentOpenedWindowByClass<ui::JinggaoWindow>();
    }
};

TEST_F(CardActionsTest, LevelUpAndEvolveRefuseInTheirOrderAndKeepTheWindow) {
    struct Case {
        const char* what;
        double card;
        bool evolve;
        const char* text;
    } cases[] = {
        {"level up at the cap", 1, false, "当前卡牌已达到最高等级，无法继续升级"},
        // The kind test comes before the level test.
        {"evolve, kind cannot evolve", 3, true, "卡牌不能进化"},
        {"evolve below the cap", 4, true, "4级/10级"},
    };
    enter(player());
    // The cases share one entry and the floated texts pile up, so back() is the newest.
    // Neighbouring cases expect different texts, so a case that floated nothing would fail on the
    // text left by the one before.
    for (const auto& c : cases) {
        const auto window = openOn<ChakanWindow>(c.card);
        tap(c.evolve ? *window->_btn_jinhua : *window->_btn_shengji);
        frames(1);
        ASSERT_FALSE(flowTexts().empty()) << c.what;
        EXPECT_EQ(flowTexts().back(), c.text) << c.what;
        EXPECT_TRUE(isOpen<ChakanWindow>()) << c.what;
        EXPECT_FALSE(scene()) << c.what;
        // A refusal leaves the window open, so it is closed by hand; otherwise the next case's
        // isOpen could be met by this one.
        window->close();
    }
    EXPECT_TRUE(sent().empty());
}

TEST_F(CardActionsTest, AKindThatCannotEvolveRefusesEvenAtItsCap) {
    auto e = player();
    // Index 1 is card 2. Level 10 equals the cap, which rules out the level test and leaves
    // promote_id 0 as the reason to refuse.
    e.cards[1] = card(2, 201, 10);  // at its cap of 10
    enter(e);
    const auto window = openOn<CardOptWindow>(2);
    tap(*window->_btn_jinhua);
    EXPECT_EQ(flowTexts().back(), "卡牌不能进化");
}

TEST_F(CardActionsTest, LevelUpAndEvolveOpenTheSceneOrSwitchItsTabWithTheCardAndClose) {
    enter(player());
    // The scene closed: level up from the card view opens it on the level-up tab.
    tap(*openOn<ChakanWindow>(3)->_btn_shengji);
    frames(1);
    ASSERT_TRUE(scene());
    EXPECT_EQ(scene()->currentPage(), Wnd_MeirenScene::ShengjiLabel);
    // Pointers are compared here: the panel must hold the model's own card, and a copy with equal
    // values would fail.
    EXPECT_EQ(scene()->meirenMaterial()->shengjiPanel->mainCardData(), cardById(3));
    EXPECT_FALSE(isOpen<ChakanWindow>());

    // The scene open on another tab: evolve from the card operations switches it.
    tap(*openOn<CardOptWindow>(1)->_btn_jinhua);
    frames(1);
    // The first half left the scene open on the level-up tab, so this is a switch and not a new
    // opening. Card 1 passes both evolve tests, with promote_id 102 and level 12 against a cap of
    // 10.
    EXPECT_EQ(scene()->currentPage(), Wnd_MeirenScene::JinhuaLabel);
    EXPECT_EQ(scene()->meirenMaterial()->jinhuaPanel->mainCardData(), cardById(1));
    EXPECT_FALSE(isOpen<CardOptWindow>());
}

TEST_F(CardActionsTest, DetailsOpenWithTheSameCardAndClose) {
    enter(player());
    tap(*openOn<CardOptWindow>(1)->_btn_xiangqing);
    // No frame is run after the tap, so the details must already be open when the tap returns.
    const auto details = WindowManager::getCurrentOpenedWindowByClass<view::XiangqingWindow>();
    ASSERT_TRUE(details);
    EXPECT_EQ(details->shownName(), "貂蝉");
    EXPECT_FALSE(isOpen<CardOptWindow>());
}

TEST_F(CardActionsTest, UnloadRefusesTheLastCardAndOtherwiseSendsOneMember) {
    auto alone = player();
    // Cards 2 to 4 are still owned but not deployed, so the refusal depends on the line-up and not
    // on how many cards the player has.
    alone.lineUp = R"({"1":"1"})";
    enter(alone);
    tap(*openOn<CardOptWindow>(1)->_btn_xiexia);
    EXPECT_EQ(flowTexts().back(), "已为最后一张卡牌，不能卸下");
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(isOpen<CardOptWindow>());
}

TEST_F(CardActionsTest, UnloadSendsTheCardInItsSlotAndClosesOnlyOnItsSuccess) {
    enter(player());
    const auto window = openOn<CardOptWindow>(2);
    tap(*window->_btn_xiexia);
    ASSERT_EQ(sent(), std::vector<std::string>{"CardXiexiaHandlerV2"});
    // The request names only the card to take out with its slot; what remains in the line-up comes
    // back in the reply.
    EXPECT_EQ(lineUpSent(0), R"({"2":"2"})");
    // Code 0 is a refusal and code 1 a success. The window stays usable after the refusal, so the
    // second tap sends a new request, answered below under index 1.
    answer(0, 0);
    EXPECT_TRUE(isOpen<CardOptWindow>()) << "a refusal keeps it";
    tap(*window->_btn_xiexia);
    answer(1, 1, [] {
        msg::VossaS2CProto r;
        msg::ChuzhenS2C part;
        // The line-up after the unload: card 2 is gone and card 1 keeps slot 1.
        part.chuzhenData = R"({"1":"1"})";
        r.chuzhen = part;
        return r;
    }());
    EXPECT_EQ(flowTexts().back(), "卸下美人成功");
    EXPECT_FALSE(isOpen<CardOptWindow>());
}

TEST_F(CardActionsTest, ChangeGoesThroughTheDeployChoiceForTheCardsSlot) {
    enter(player());
    const auto window = openOn<CardOptWindow>(2);
    tap(*window->_btn_genghuan);
    const auto choice = WindowManager::getCurrentOpenedWindowByClass<view::ChooseChuzhenWindow>();
    ASSERT_TRUE(choice);
    // Card 3 (大乔) takes slot 2.
    const auto& rows = *choice->scroller()->getDataArray();
    // The row is searched for by card id, so this test does not depend on the order in which the
    // choice lists its cards. If card 3 is not offered, at stays -1 and the check below stops the
    // test before the index is used.
    int at = -1;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (std::any_cast<std::shared_ptr<models::CardData>>(rows[i])->cid == 3) at = static_cast<int>(i);
    ASSERT_GE(at, 0);
    const auto row = std::dynamic_pointer_cast<view::Item_ChooseChuzhen_MeirenScene>(
        choice->scroller()->getRealyItemByIndex(at));
    ASSERT_TRUE(row);
    tap(*row->_btn_choose);
    // A change is one deploy request, not an unload followed by a deploy. It carries the whole new
    // line-up: card 1 keeps its slot and card 2 is left out.
    ASSERT_EQ(sent(), std::vector<std::string>{"CardBuzhenHandlerV2"});
    // Card id to slot: card 3 now in slot 2.
    EXPECT_EQ(lineUpSent(0), R"({"1":"1","3":"2"})");
    // The choice has sent its request, but the card operations wait for the successful reply
    // before they close.
    EXPECT_TRUE(isOpen<CardOptWindow>());
    answer(0, 1);
    EXPECT_EQ(flowTexts().back(), "布阵成功");
    EXPECT_FALSE(isOpen<CardOptWindow>());
}

TEST_F(CardActionsTest, SaleRefusesADeployedCard) {
    enter(player());
    tap(*openOn<ChakanWindow>(1)->_btn_chushou);
    EXPECT_EQ(flowTexts().back(), "出阵卡牌不能出售");
    // The deployed test comes before the confirmation, so no alert may appear.
    EXPECT_FALSE(alert());
    EXPECT_TRUE(sent().empty());
}

TEST_F(CardActionsTest, SaleConfirmsWithNameAndPriceAndFloatsThatPriceOnTheReply) {
    enter(player());
    const auto window = openOn<ChakanWindow>(3);
    tap(*window->_btn_chushou);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->descField()->text(), "出售大乔得120");
    // Cancelling drops the sale but keeps the card view, so the same window can ask again below.
    tap(*alert()->cancelButton());
    EXPECT_TRUE(sent().empty());

    tap(*window->_btn_chushou);
    tap(*alert()->_btn_queding);
    ASSERT_EQ(sent(), std::vector<std::string>{"CardSellHandler"});
    const auto request = exchanges->request(0);
    ASSERT_EQ(request.cards.size(), 1u);
    EXPECT_EQ(request.cards[0].id.toNumber(), 3);
    // Another window's reply does not close it.
    net::S2CHanlder::instance().message_SN.dispatch("CardBuzhenHandlerV2");
    EXPECT_TRUE(isOpen<ChakanWindow>());
    // The test hands answer no amount, so the 120 floated next must come from the client's own
    // card data.
    answer(0, 1);
    EXPECT_EQ(flowTexts().back(), "得120铜币");
    EXPECT_FALSE(isOpen<ChakanWindow>());
}

}  // namespace
