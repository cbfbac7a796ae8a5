// The line-up tab: pages and heads from the line-up, the equipment, skill
// and bond views of the shown card, the taps on them and on the heads, the
// deploy choice a head opens, and what refreshes what.
#include <gtest/gtest.h>

#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/JibanDynamicData.h"
#include "models/SkillModel.h"
#include "runtime/MovieClip.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/JinggaoWindow.h"
#include "ui/PageController.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/common/KapaiMc.h"
#include "view/common/WindowLinks.h"
#include "view/meiren/BuzhenWindow.h"
#include "view/meiren/CardActionWindows.h"
#include "view/meiren/ChooseChuzhenWindow.h"
#include "view/meiren/ChuzhenMc.h"
#include "view/meiren/GenghuanChooseWindow.h"
#include "view/meiren/GenghuanWindow.h"
#include "view/meiren/Item_ChooseChuzhen_MeirenScene.h"
#include "view/meiren/MDI_ChooseChuzhen.h"
#include "view/meiren/Material_MeirenScene.h"
#include "view/meiren/MeirenFixture.h"
#include "view/meiren/Panel_Chuzhen_MeirenScene.h"
#include "view/meiren/SlotMcs.h"
#include "view/meiren/Wnd_MeirenScene.h"
#include "view/meiren/XiangqingWindow.h"

namespace {

using view::ChuzhenMc;
using view::Panel_Chuzhen_MeirenScene;

// Checks the line-up tab in the opened scene, mostly with the standard player. The page controller
// holds the deployed cards and the row of heads shows the slots; both are filled from the line-up,
// and the equipment, skill and bond views follow the current page. A test enters, changes the page
// with changePos or a tap, then reads the slots, the opened windows and the requests. A line-up
// reply refills the tab from the first card, whereas an equipment merge refreshes the slots in
// place. Controller indices count from 0, slot numbers from 1.
class LineUpPanelTest : public MeirenTest {
protected:
    std::shared_ptr<Panel_Chuzhen_MeirenScene> panel() { return openScene()->meirenMaterial()->chuzhenPanel; }
    static std::shared_ptr<ChuzhenMc> head(const Panel_Chuzhen_MeirenScene& p, int i) {
        return std::dynamic_pointer_cast<ChuzhenMc>(p.touxiangController()->getRealyItemByIndex(i));
    }
    // The head's look: "card <level>", "empty" or "lock <text>".
    static std::string look(const ChuzhenMc& h) {
        const auto& f = h.face();
        // The lock is tested first, because a locked head also has its text in _fnt_lv and must be
        // told from a card's level.
        if (f._mc_suozi->visible()) return "lock " + f._fnt_lv->text();
        if (f._pos_touxiang->visible() && f._pos_touxiang->child()) return "card " + f._fnt_lv->text();
        // A level shown with neither a card nor a lock fits none of the looks, so it comes out as
        // "?" and fails the comparison.
        return f._fnt_lv->visible() ? "?" : "empty";
    }
    std::shared_ptr<view::MDI_ChooseChuzhen> chooser() {
        return std::static_pointer_cast<view::MDI_ChooseChuzhen>(
            lightmvc::Context::getInsance().inject().getInstance<view::MDI_ChooseChuzhen>());
    }
    // Taps the choose button of the offered card with that id.
    void choose(double id) {
        const auto window = ui::WindowManager::getCurrentOpenedWindowByClass<view::ChooseChuzhenWindow>();
        // A failed ASSERT ends only this helper, not the test that called it, and it needs the
        // void return type.
        ASSERT_TRUE(window);
        // The data is searched for the card, and the same index then gives the row's item.
        const auto* rows = window->scroller()->getDataArray();
        for (std::size_t i = 0; i < rows->size(); ++i)
            if (std::any_cast<std::shared_ptr<models::CardData>>((*rows)[i])->cid == id) {
                const auto row = std::dynamic_pointer_cast<view::Item_ChooseChuzhen_MeirenScene>(
                    window->scroller()->getRealyItemByIndex(static_cast<int>(i)));
                ASSERT_TRUE(row);
                tap(*row->_btn_choose);
                return;
            }
        // Reached when no row has the id, so a card missing from the offer fails the test instead
        // of passing unnoticed.
        FAIL() << "card " << id << " not offered";
    }
    void confirm() {
        const auto alert = ui::WindowManager::getCurrentOpenedWindowByClass<ui::JinggaoWindow>();
        ASSERT_TRUE(alert);
        tap(*alert->_btn_queding);
    }
};

TEST_F(LineUpPanelTest, PagesInSlotOrderAndHeadsForTheOpenSlotsPlusTheNextLockedOne) {
    Entry e = standard();
    // Written with card 2 first: the pages must follow the slot values, not the order of the keys.
    e.lineUp = R"({"2":"2","1":"1"})";
    enter(e);
    const auto p = panel();
    ASSERT_EQ(p->pageController()->getItemLength(), 2);
    EXPECT_EQ(std::any_cast<std::shared_ptr<models::CardData>>(p->pageController()->getDataByIndex(0))->cid,
              1);
    EXPECT_EQ(p->currentCardData()->cid, 1);
    // Three open slots and the next locked one make four heads. The lock's text is the level that
    // opens it.
    ASSERT_EQ(p->touxiangController()->getItemLength(), 4);
    EXPECT_EQ(look(*head(*p, 0)), "card 12");
    EXPECT_EQ(look(*head(*p, 1)), "card 3");
    EXPECT_EQ(look(*head(*p, 2)), "empty");
    EXPECT_EQ(look(*head(*p, 3)), "lock 10级");
}

TEST_F(LineUpPanelTest, SixOpenSlotsShowWholeInTheRow) {
    levelRows(6);
    enter(standard());
    const auto p = panel();
    frames(1);
    // Six open slots and one locked head make seven. The loop below covers the open ones only, so
    // the locked head may be cut.
    ASSERT_EQ(p->touxiangController()->getItemLength(), 7);
    const auto& row = *p->touxiangController();
    ASSERT_TRUE(row.scrollRect());
    // The visible part of the row is its scrollRect, given in local coordinates. Its corner is
    // converted to the stage's, because the heads' bounds are taken relative to the stage.
    const rt::Point origin = row.localToGlobal({row.scrollRect()->x, row.scrollRect()->y});
    const double right = origin.x + row.scrollRect()->width;
    for (int i = 0; i < 6; ++i) {
        const rt::Rectangle b = head(*p, i)->getBounds(&runtime->stage());
        EXPECT_GE(b.x, origin.x) << i;
        EXPECT_LE(b.x + b.width, right + 0.5) << "head " << i + 1 << " is cut at the row's edge";
    }
}

TEST_F(LineUpPanelTest, WithEveryLineUpSlotOpenNoLockedHeadFollows) {
    // With all fifteen slots open there is no next one to show as locked, so the row has 15 heads
    // and not 16.
    levelRows(15);
    enter(standard());
    const auto p = panel();
    EXPECT_EQ(p->touxiangController()->getItemLength(), 15);
}

TEST_F(LineUpPanelTest, EachFillReturnsToTheFirstCardAndTheEquipmentView) {
    enter(standard());
    const auto p = panel();
    // Leaves both defaults, for the second card and the skill view, so that the refill has
    // something to put back.
    p->changePos(cardById(2));
    EXPECT_EQ(p->currentCardData()->cid, 2);
    tap(*p->_btn_skill);
    EXPECT_FALSE(p->equipmentViewShown());
    lineUpReply(R"({"1":"1","2":"2","3":"3"})");
    EXPECT_EQ(p->pageController()->getItemLength(), 3);
    EXPECT_EQ(p->currentCardData()->cid, 1);
    EXPECT_TRUE(p->equipmentViewShown());
    // The reply puts card 3 into slot 3, so the head at index 2 goes from empty to that card's
    // level 7.
    EXPECT_EQ(look(*head(*p, 2)), "card 7");
}

TEST_F(LineUpPanelTest, EquipmentSlotsShowTheCanAddMarkOnlyForAnUnwornPieceYetOpenTheChoiceForAnyPiece) {
    enter(standard());
    const auto p = panel();
    // Card 1 wears weapon 11; the only dress is worn by card 2; no ornament exists.
    EXPECT_TRUE(p->_mc_wuqi->hasIcon());
    EXPECT_FALSE(p->_mc_wuqi->_btnbiaoshi_ketianjia->visible());
    EXPECT_FALSE(p->_mc_yishan->hasIcon());
    EXPECT_FALSE(p->_mc_yishan->_btnbiaoshi_ketianjia->visible());
    EXPECT_FALSE(p->_mc_shoushi->_btnbiaoshi_ketianjia->visible());

    // The mark and the tap ask different questions: the mark needs a piece that nobody wears, the
    // tap only that a dress exists, even one worn by another card.
    tap(*p->_mc_yishan);
    const auto choice = ui::WindowManager::getCurrentOpenedWindowByClass<view::GenghuanChooseWindow>();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->type(), "yishan");
    // The tap also leaves the shown card in the card model, since the type alone does not tell for
    // whom the piece is chosen.
    EXPECT_EQ(cards().cacheCardData->cid, 1);
    choice->close();

    tap(*p->_mc_shoushi);
    EXPECT_FALSE(ui::WindowManager::getCurrentOpenedWindowByClass<view::GenghuanChooseWindow>());
    EXPECT_EQ(flowTexts().back(), "没有饰品");

    tap(*p->_mc_wuqi);
    const auto worn = ui::WindowManager::getCurrentOpenedWindowByClass<view::GenghuanWindow>();
    ASSERT_TRUE(worn);
    // A filled slot opens the replace window instead, whose whole parameter is the id of the worn
    // piece.
    EXPECT_EQ(*worn->_params.as<std::int32_t>(), 11);
    worn->close();

    // Card 2 has an empty weapon slot and weapon 12 is worn by nobody.
    p->changePos(cardById(2));
    EXPECT_FALSE(p->_mc_wuqi->hasIcon());
    EXPECT_TRUE(p->_mc_wuqi->_btnbiaoshi_ketianjia->visible());
    EXPECT_TRUE(p->_mc_yishan->hasIcon());
}

TEST_F(LineUpPanelTest, SkillSlotsOpenByTheCardsLevelAndALockedSlotRefusesEvenWhenEmpty) {
    // The skill windows are another feature's: the panel opens them by name.
    std::vector<std::string> opened;
    // The links outlive a test and their functions refer to opened. This guard is declared after
    // the vector, so it is destroyed first and removes the links while the vector still exists,
    // also when an ASSERT leaves the test early.
    struct Unlink {
        ~Unlink() { view::WindowLinks::reset(); }
    } unlink;
    // Each link only records its name in place of opening a window. The name is captured by value
    // because the loop variable ends with each pass.
    for (const char* name : {"SkillGenghuanWindow", "SkillGenghuanChooseWindow"})
        view::WindowLinks::add(name, {[&opened, name](ui::WindowParams) { opened.push_back(name); },
                                      [] { return false; }, [] {}});
    enter(standard());
    const auto p = panel();
    // Card 1 (level 12) has every slot open, skill 21 in slot 1, and an unarmed kind to arm.
    EXPECT_TRUE(p->_mc_skill1->hasIcon());
    EXPECT_FALSE(p->_mc_skill1->_mc_suozi->visible());
    EXPECT_TRUE(p->_mc_skill2->_btnbiaoshi_ketianjia->visible());
    EXPECT_TRUE(p->_mc_skill3->_btnbiaoshi_ketianjia->visible());
    // The unlock text is filled in although card 1, at level 12, already has this slot open.
    EXPECT_EQ(p->_mc_skill3->_fnt_lv->text(), "10级解锁");

    p->changePos(cardById(2));  // level 3: slots 2 and 3 stay locked
    tap(*p->_btn_skill);
    EXPECT_TRUE(p->_mc_skill1->_btnbiaoshi_ketianjia->visible());
    for (const auto& slot : {p->_mc_skill2, p->_mc_skill3}) {
        EXPECT_TRUE(slot->_mc_suozi->visible());
        EXPECT_TRUE(slot->_mc_wenzidi->visible());
        EXPECT_FALSE(slot->_btnbiaoshi_ketianjia->visible());
    }
    // Slot 3 is empty, but the lock comes first: a text names the level and neither skill window
    // opens.
    tap(*p->_mc_skill3);
    EXPECT_EQ(flowTexts().back(), "卡牌10级解锁技能槽位");
    EXPECT_TRUE(opened.empty());

    tap(*p->_mc_skill1);
    EXPECT_EQ(opened, (std::vector<std::string>{"SkillGenghuanChooseWindow"}));
    // The slot number, counted from 1, is left in the skill model and the card in the card model.
    EXPECT_EQ(lightmvc::Context::getInjectInstance<models::SkillModel>()->cachePosId, 1);
    EXPECT_EQ(cards().cacheCardData->cid, 2);
    EXPECT_EQ(stageClicks.back(), "level:pos_skill1");
}

TEST_F(LineUpPanelTest, TheFirstTwoBondsAreColouredByCompletenessOneIsCentredNoneHidesTheClip) {
    // The kapai_id column lists kinds, and a bond is complete when all of them are in the line-up.
    // 闭月 needs 101 and 201 and 倾城 needs 101 and 401, so cards 1, 2 and 7 complete both.
    parseTable("jiban", {{{"id", "1"}, {"name", "闭月"}, {"kapai_id", "[101,201]"}, {"atk", "0.1"}},
                         {{"id", "2"}, {"name", "倾城"}, {"kapai_id", "[101,401]"}, {"def", "0.1"}},
                         {{"id", "3"}, {"name", "知音"}, {"kapai_id", "[101,301]"}, {"hp", "0.1"}},
                         {{"id", "4"}, {"name", "姐妹"}, {"kapai_id", "[201,401]"}, {"hp", "0.1"}}});
    Entry e = standard();
    e.cards.push_back(card(7, 401, 2));
    e.lineUp = R"({"1":"1","2":"2","7":"3","5":"4"})";
    // Card 5 stands in slot 4, which opens at level 10; the standard player has only three slots
    // open.
    e.level = 10;
    enter(e);
    const auto p = panel();
    // Read while two bonds are shown, since a single bond moves the first clip away from its own
    // place.
    const double x1 = p->bondClip(1)->x();
    const double x2 = p->bondClip(2)->x();
    // Card 1: three bonds, the first two shown; 闭月 complete, 倾城 complete, 知音 not.
    EXPECT_TRUE(p->_mc_jiban->visible());
    EXPECT_EQ(p->bondText(1)->text(), "闭月");
    EXPECT_EQ(p->bondText(1)->textColor(), models::JibanDynamicData::FC_Qiquan);
    EXPECT_EQ(p->bondText(2)->text(), "倾城");
    EXPECT_TRUE(p->bondClip(2)->visible());
    // Card 2 (201): 闭月 complete, 姐妹 (201, 401) complete as well.
    lineUpReply(R"({"1":"1","2":"2","3":"3","5":"4"})");
    p->changePos(cardById(2));
    EXPECT_EQ(p->bondText(2)->text(), "姐妹");
    // The new line-up has card 3 where card 7, of kind 401, stood before. 姐妹 therefore lacks a
    // kind and takes the colour of an incomplete bond.
    EXPECT_EQ(p->bondText(2)->textColor(), models::JibanDynamicData::FC_Buquan);
    // Card 3 (301): one bond, centred between the two places.
    p->changePos(cardById(3));
    EXPECT_EQ(p->bondText(1)->text(), "知音");
    EXPECT_FALSE(p->bondClip(2)->visible());
    EXPECT_DOUBLE_EQ(p->bondClip(1)->x(), (x1 + x2) / 2);
    // Card 5 is in no bond.
    p->changePos(cardById(5));
    EXPECT_FALSE(p->_mc_jiban->visible());
}

TEST_F(LineUpPanelTest, HeadTapsPageRefuseOrOpenTheDeployChoice) {
    enter(standard());
    const auto p = panel();
    tap(*head(*p, 1));
    EXPECT_EQ(p->currentCardData()->cid, 2);
    EXPECT_EQ(stageClicks.back(), "level:chuzhenMc");
    // Index 3 is the locked head: the tap brings a text, and neither a window nor a request
    // follows.
    tap(*head(*p, 3));
    EXPECT_EQ(flowTexts().back(), "需要提升等级以解锁");
    EXPECT_FALSE(ui::WindowManager::getCurrentOpenedWindowByClass<view::ChooseChuzhenWindow>());
    EXPECT_TRUE(sent().empty());
    tap(*head(*p, 2));
    const auto window = ui::WindowManager::getCurrentOpenedWindowByClass<view::ChooseChuzhenWindow>();
    ASSERT_TRUE(window);
    // The head at index 2 stands for slot 3, and it is the slot number that goes to the window.
    EXPECT_EQ(*window->_params.get<int>(view::ChooseChuzhenWindow::POS_ID), 3);
}

TEST_F(LineUpPanelTest, AChoiceFromAnEmptyHeadMovesADeployedCardAndRefusesASecondCopy) {
    struct Case {
        double chosen;
        bool asks;
        const char* text;  // none: refused
        const char* flow;
    };
    // Card 3 is free and goes straight into slot 3. Card 1 already stands in slot 1, so its move
    // is confirmed first; the old entry is dropped and the new one comes last, which leaves slot 1
    // empty. Card 4 is another copy of a deployed kind and is refused.
    const Case cases[] = {{3, false, R"({"1":"1","2":"2","3":"3"})", ""},
                          {1, true, R"({"2":"2","1":"3"})", ""},
                          {4, false, nullptr, "相同的卡牌不能同时出阵"}};
    bool first = true;
    for (const Case& c : cases) {
        // The first case uses the fixture the runner has set up. Later ones get a fresh one, so
        // that no request or line-up carries over.
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        enter(standard());
        const auto p = panel();
        tap(*head(*p, 2));
        choose(c.chosen);
        if (c.asks) confirm();
        if (c.text) {
            ASSERT_EQ(sent(), std::vector<std::string>{"CardBuzhenHandlerV2"}) << c.chosen;
            // The request carries the whole new line-up, including cards that did not move.
            EXPECT_EQ(lineUpSent(0), c.text);
        } else {
            EXPECT_TRUE(sent().empty());
            EXPECT_EQ(flowTexts().back(), c.flow);
        }
        // The choice window closes after a refusal as well.
        EXPECT_FALSE(ui::WindowManager::getCurrentOpenedWindowByClass<view::ChooseChuzhenWindow>());
    }
}

TEST_F(LineUpPanelTest, TheCardsRecordAndTheEquipmentMergeRefreshTheSlots) {
    enter(standard());
    const auto p = panel();
    p->changePos(cardById(2));
    ASSERT_FALSE(p->_mc_wuqi->hasIcon());
    msg::VossaS2CProto reply;
    // The last value is the wearer: weapon 12, worn by nobody until now, goes to card 2.
    reply.equips.emplace(std::vector<msg::EquipS2C>{piece(12, 2001, 2)});
    merge(reply);
    EXPECT_TRUE(p->_mc_wuqi->hasIcon());
    // Unlike a line-up reply, the merge keeps the page where it was, and the slot is redrawn
    // without a request.
    EXPECT_EQ(p->currentCardData()->cid, 2);
    EXPECT_TRUE(sent().empty());
}

TEST_F(LineUpPanelTest, ThePageAndBondClipsOpenTheirCardWindowsAndReportTheirNames) {
    enter(standard());
    const auto p = panel();
    ASSERT_TRUE(p->currentItem());
    tap(*p->currentItem());
    const auto opt = ui::WindowManager::getCurrentOpenedWindowByClass<view::CardOptWindow>();
    ASSERT_TRUE(opt);
    // The page hands over the card itself as the whole parameter, while the replace window for
    // equipment gets an id.
    EXPECT_EQ((*opt->_params.as<std::shared_ptr<models::CardData>>())->cid, 1);
    EXPECT_EQ(stageClicks.back(), "level:kaipaiMC");
    opt->close();
    tap(*p->_mc_jiban);
    EXPECT_TRUE(ui::WindowManager::getCurrentOpenedWindowByClass<view::XiangqingWindow>());
    EXPECT_EQ(stageClicks.back(), "level:jibanMC");
}

TEST_F(LineUpPanelTest, TheLevelGuidesHeadSkipsTheFirstSlot) {
    enter(standard());
    const auto p = panel();
    // Kind 101 is deployed in slot 1, so on its own it yields no head. With 201 in the list, the
    // head of slot 2 is returned, at index 1.
    EXPECT_FALSE(p->getChuzhenMcForLevelGuide({101}));
    EXPECT_EQ(p->getChuzhenMcForLevelGuide({201, 101}), head(*p, 1));
    tap(*p->_btn_buzhen);
    EXPECT_TRUE(ui::WindowManager::getCurrentOpenedWindowByClass<view::BuzhenWindow>());
}

}  // namespace
