// The card slot's windows: the detail of a worn piece and its three hand-overs;
// the choose-equipment window and its rows: the pieces of one type for the
// cached card, the put-on request (asked first for a worn piece), the remove
// button, the close on the successful replies only; and the art every
// heroine view wraps.
#include <gtest/gtest.h>

#include "gamevo/CardVO.h"
#include "lightmvc/Context.h"
#include "messages/VossaC2SProto.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/EquipData.h"
#include "models/EquipModel.h"
#include "net/support/FakeExchange.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/common/WindowLinks.h"
#include "view/meiren/GenghuanChooseWindow.h"
#include "view/meiren/GenghuanWindow.h"
#include "view/meiren/MDI_Genhuan.h"
#include "view/meiren/MeirenFixture.h"
#include "view/meiren/ZhuangbeiChooseItem.h"

namespace {

using view::GenghuanChooseWindow;
using view::ZhuangbeiChooseItem;

// Every test starts from the standard entry, where card 1 (貂蝉) wears weapon 11 and weapon 12 is
// free. open() shows the choice for one type and card; the tests then tap a row or the remove
// button, settle the alert if one comes up, and answer the request. What they check is the
// request, the floated text and the moment the window closes.
class EquipChooseTest : public MeirenTest {
protected:
    std::shared_ptr<GenghuanChooseWindow> open(const std::string& type, double cardId) {
        // Opening also caches the card in the card model, and the rows rely on that card when they
        // are tapped.
        GenghuanChooseWindow::openFor(type, cardById(cardId));
        frames(1);
        return ui::WindowManager::getCurrentOpenedWindowByClass<GenghuanChooseWindow>();
    }
    static std::shared_ptr<ZhuangbeiChooseItem> row(const GenghuanChooseWindow& w, int i) {
        // The cast gives null if the list item is of another type.
        return std::dynamic_pointer_cast<ZhuangbeiChooseItem>(w.scroller()->getRealyItemByIndex(i));
    }
    static std::shared_ptr<ui::JinggaoWindow> alert() {
        return ui::WindowManager::getCurrentOpenedWindowByClass<ui::JinggaoWindow>();
    }
};

TEST_F(EquipChooseTest, TheWindowListsThePiecesOfItsTypeForTheCardItCaches) {
    enter(standard());
    const auto window = open("wuqi", 2);
    ASSERT_TRUE(window);
    EXPECT_EQ(cards().cacheCardData->cid, 2);
    // The count is asserted first because the rows are then read by index.
    ASSERT_EQ(window->scroller()->getItemLength(), 2);
    const auto worn = row(*window, 0);
    EXPECT_EQ(worn->equipData()->id, 11);
    EXPECT_EQ(worn->face.name->text(), "青锋剑");
    EXPECT_EQ(worn->face.level->text(), "强化1级");
    EXPECT_EQ(worn->face.stat->text(), "攻击+" + std::to_string(worn->equipData()->atk));
    // The window was opened for card 2, yet the piece worn by card 1 is listed too, marked with
    // its wearer's name. That mark tells the player that choosing it takes it from another card.
    EXPECT_EQ(worn->face.owner->text(), "貂蝉装备中");
    EXPECT_EQ(row(*window, 1)->face.owner->text(), "");
    EXPECT_EQ(worn->btn_choose->name(), "btn_choose");
}

TEST_F(EquipChooseTest, AnUnwornPieceGoesOnAtOnceAWornOneAsksWithTheWearersName) {
    enter(standard());
    const auto window = open("wuqi", 2);
    tap(*row(*window, 1)->btn_choose);
    // No alert stands between the tap and the request, because piece 12 has no wearer.
    ASSERT_EQ(sent(), std::vector<std::string>{"CardArmEquiphandler"});
    const auto request = exchanges->request(0);
    // The request pairs one card, the cached one, with one piece; the sizes are asserted before
    // the entries are read.
    ASSERT_EQ(request.cards.size(), 1u);
    EXPECT_EQ(request.cards[0].id.toNumber(), 2);
    ASSERT_EQ(request.equip.size(), 1u);
    EXPECT_EQ(request.equip[0].id, 12);

    // The first request is still unanswered, so the window is open and its rows can be tapped
    // again.
    tap(*row(*window, 0)->btn_choose);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->descField()->text(), "貂蝉正在装备中，是否更换");
    tap(*alert()->cancelButton());
    // Cancelling leaves the count at one; only the confirmed second try raises it to two.
    EXPECT_EQ(sent().size(), 1u);
    tap(*row(*window, 0)->btn_choose);
    tap(*alert()->_btn_queding);
    EXPECT_EQ(sent().size(), 2u);
}

TEST_F(EquipChooseTest, WithoutACachedCardARowSendsNothing) {
    enter(standard());
    const auto window = open("wuqi", 2);
    cards().cacheCardData.reset();
    // Row 1 is the free piece, which would otherwise be sent at once, so the empty list below
    // comes from the missing card alone.
    tap(*row(*window, 1)->btn_choose);
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(alert());
}

TEST_F(EquipChooseTest, TheRepliesCloseItWithTheirTextsAndUnloadingAnEmptySlotOnlyCloses) {
    struct Case {
        const char* type;
        double card;
        bool unload;
        const char* handler;
        const char* text;
    };
    // A null handler marks the case where nothing is sent: card 1 wears no shoushi, so there is no
    // piece to take off.
    const Case cases[] = {{"wuqi", 2, false, "CardArmEquiphandler", "武器穿戴成功"},
                          {"wuqi", 1, true, "CardRemoveEquipHandler", "武器已卸下"},
                          {"shoushi", 1, true, nullptr, nullptr}};
    bool first = true;
    for (const Case& c : cases) {
        if (!first) {
            // Each case needs a new player and an empty list of requests, so the fixture is
            // rebuilt by hand. The first case skips this because the framework has already run
            // SetUp, and it also runs the last TearDown.
            TearDown();
            SetUp();
        }
        // Set before the early continue below, so any case that follows one is rebuilt as well.
        first = false;
        enter(standard());
        const auto window = open(c.type, c.card);
        if (c.unload)
            tap(*window->unloadButton());
        else
            tap(*row(*window, 1)->btn_choose);
        if (!c.handler) {
            EXPECT_TRUE(sent().empty());
            // With no reply to wait for, the window closes on the tap itself.
            EXPECT_TRUE(window->closed());
            continue;
        }
        ASSERT_EQ(sent(), std::vector<std::string>{c.handler});
        // Sending is not enough to close the window; it has to stay until the successful reply
        // arrives.
        EXPECT_FALSE(window->closed());
        answer(0, 1);
        EXPECT_TRUE(window->closed()) << c.handler;
        EXPECT_EQ(flowTexts().back(), c.text);
    }
}

TEST_F(EquipChooseTest, ChoosingTheCardsOwnPieceAsksWithItsOwnName) {
    enter(standard());
    const auto window = open("wuqi", 1);
    // Piece 11 is worn by card 1, the very card the window was opened for. The question depends
    // only on the piece having a wearer, so it is asked even then.
    ASSERT_EQ(row(*window, 0)->equipData()->id, 11);
    tap(*row(*window, 0)->btn_choose);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->descField()->text(), "貂蝉正在装备中，是否更换");
    EXPECT_TRUE(sent().empty());
}

TEST_F(EquipChooseTest, ArmingAnotherCardsPieceEmptiesItsSlotAndAnErrorKeepsTheWindow) {
    enter(standard());
    const auto window = open("wuqi", 2);
    // The mediator can be looked up only while its window is open. The same lookup gives null at
    // the end of the test, so this pointer must not be used after the close.
    auto* chooser = lightmvc::Context::getInjectInstance<view::MDI_GenghuanChoose>();
    ASSERT_TRUE(chooser);
    ASSERT_TRUE(chooser->zhuangbeiItem());
    // The item the mediator hands out is piece 11, the same piece that row 0 shows.
    EXPECT_EQ(chooser->zhuangbeiItem()->equipData()->id, 11);
    EXPECT_EQ(chooser->zhuangbeiItem()->btn_choose->name(), "btn_choose");
    tap(*chooser->zhuangbeiItem()->btn_choose);
    tap(*alert()->_btn_queding);
    ASSERT_EQ(sent(), std::vector<std::string>{"CardArmEquiphandler"});
    // A negative code is an error. The window stays, so the piece can be chosen and confirmed
    // again, which makes the next request index 1.
    answer(0, -12);
    EXPECT_FALSE(window->closed()) << "an error keeps it open";
    tap(*row(*window, 0)->btn_choose);
    tap(*alert()->_btn_queding);
    msg::VossaS2CProto moved;
    // The list in the reply is optional, so emplace creates it before the piece is added. It holds
    // only piece 11, now with card 2; nothing in it says that card 1 has lost a piece.
    moved.equips.emplace().push_back(piece(11, 2001, 2));
    answer(1, 1, moved);
    EXPECT_TRUE(window->closed());
    EXPECT_EQ(flowTexts().back(), "武器穿戴成功");
    // An empty slot reads -1. The client must clear the former wearer's slot itself, from the
    // single moved piece.
    EXPECT_EQ(cardById(1)->cardVo->wuqiId(), -1);
    EXPECT_EQ(cardById(2)->cardVo->wuqiId(), 11);
    EXPECT_FALSE(lightmvc::Context::getInjectInstance<view::MDI_GenghuanChoose>());
}

TEST_F(EquipChooseTest, RemovingAFilledSlotSendsItsPieceAndWaitsForTheReply) {
    enter(standard());
    const auto window = open("wuqi", 1);
    tap(*window->unloadButton());
    ASSERT_EQ(sent(), std::vector<std::string>{"CardRemoveEquipHandler"});
    const auto request = exchanges->request(0);
    EXPECT_EQ(request.cards[0].id.toNumber(), 1);
    EXPECT_EQ(request.equip[0].id, 11);
    EXPECT_FALSE(window->closed());
    // Unlike the empty slot, a filled one neither closes the window nor floats a text until the
    // server has answered.
    EXPECT_TRUE(flowTexts().empty());
}

// Adds the detail window to the choice fixture and replaces the two windows it leads to outside
// this feature with recorders. A test opens a piece with detail(), taps a button and finds the
// name and parameters of the requested window in opened. The tests of the base fixture are not run
// again through it.
class EquipSlotTest : public EquipChooseTest {
protected:
    void SetUp() override {
        EquipChooseTest::SetUp();
        // The strengthen and re-roll windows are the equipment feature's: opened by name.
        for (const char* name : {"QianghuaWindow", "EquipXilianWindow"})
            view::WindowLinks::add(name, {[this, name](ui::WindowParams params) {
                                              // The name and parameters are recorded in place of
                                              // opening a window, so the tests can check what was
                                              // handed over.
                                              opened.emplace_back(name, std::move(params));
                                          },
                                          [] { return false; }, [] {}});
    }
    void TearDown() override {
        // The links are static and their openers hold this fixture's this pointer, so they are
        // dropped before the fixture goes away.
        view::WindowLinks::reset();
        opened.clear();
        EquipChooseTest::TearDown();
    }
    // The window takes the id of the piece as a 32-bit integer, not the piece itself. The result
    // is the window now open, or null if it did not open.
    std::shared_ptr<view::GenghuanWindow> detail(std::int32_t eid) {
        ui::WindowManager::getWindowByClass<view::GenghuanWindow>(ui::WindowParams::whole(eid))->open();
        frames(1);
        return ui::WindowManager::getCurrentOpenedWindowByClass<view::GenghuanWindow>();
    }
    // In the order of the calls, so a test can tell which button led to which window.
    std::vector<std::pair<std::string, ui::WindowParams>> opened;
};

TEST_F(EquipSlotTest, TheDetailShowsThePieceAndEachButtonOpensItsWindowThenCloses) {
    parseTable("equipEnhance", {{{"id", "1"}, {"desc", "强化1级"}}, {{"id", "2"}, {"desc", "强化2级"}}});
    parseTable("language", {{{"id", "加n"}, {"value", "+{0}"}},
                            {{"id", "atk"}, {"value", "攻击"}},
                            {{"id", "wuqi"}, {"value", "武器"}}});
    auto entry = standard();
    // Level 2 makes the expected strengthening text come from the second row, so a window that
    // read the first row would fail.
    entry.equips[0].level = 2;
    enter(std::move(entry));
    // The detail is opened with a piece id alone. The card that the change button passes on is the
    // cached one, so it has to be set here.
    cards().cacheCardData = cardById(1);
    auto window = detail(11);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->_fnt_name->text(), "青锋剑");
    EXPECT_EQ(window->_fnt_desc->text(), "一件");
    EXPECT_EQ(window->_fnt_lv_desc->text(), "强化2级");
    // The name of the stat is looked up in the language table under the stat's key, "atk".
    EXPECT_EQ(window->_fnt_shuxing->text(), "攻击");
    EXPECT_EQ(window->_fnt_num->text(), "+20") << "base 20, no increment";
    EXPECT_EQ(window->_pos_zhuangbei->numChildren(), 1);

    tap(*window->_btn_genghuan);
    EXPECT_TRUE(window->closed());
    const auto choice = ui::WindowManager::getCurrentOpenedWindowByClass<GenghuanChooseWindow>();
    ASSERT_TRUE(choice);
    // The choice gets the type of the piece and the cached card, so it lists every piece for that
    // slot and not just the one shown.
    EXPECT_EQ(choice->type(), "wuqi");
    EXPECT_EQ(choice->cardData()->cid, 1);
    choice->close();
    frames(1);

    // Each button closes the detail, so it is opened anew before the next one is tapped.
    window = detail(11);
    tap(*window->_btn_qianghua);
    EXPECT_TRUE(window->closed());
    window = detail(11);
    tap(*window->_btn_xilian);
    EXPECT_TRUE(window->closed());
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].first, "QianghuaWindow");
    // The two links expect different parameters: strengthening gets the id as a 32-bit integer,
    // re-rolling the shared piece itself. Changing either type breaks the window that reads it.
    EXPECT_EQ(*opened[0].second.as<std::int32_t>(), 11);
    EXPECT_EQ(opened[1].first, "EquipXilianWindow");
    const auto* piece = opened[1].second.as<std::shared_ptr<models::EquipData>>();
    // Two checks in one: the parameter must hold this type, and the pointer inside it must not be
    // null.
    ASSERT_TRUE(piece && *piece);
    EXPECT_EQ((*piece)->id, 11);

    window = detail(11);
    tap(*window->_btn_close);
    EXPECT_TRUE(window->closed());
    // The close button hands over to no window, so the count stays at two.
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_TRUE(sent().empty());
}

TEST_F(EquipSlotTest, APieceWithCritOrDodgeIsOfferedForStrengtheningAllTheSame) {
    // The equipment list refuses such pieces; the slot's detail leads on to the strengthen window.
    const auto critRow = [](const char* id, const char* type, const char* stat, const char* extra) {
        // The columns of the main and the extra stat are arguments, so one helper builds both a
        // weapon with crit and a piece with dodge.
        return Row{{"id", id},       {"type", type}, {"star", "3"},   {"name", "件"},
                   {"icon", "icon"}, {stat, "20"},   {extra, "0.05"}, {"desc", "一件"}};
    };
    // The rows are parsed before the player enters, so the entered pieces are built on kinds that
    // already have the extra stat.
    parseTable("equip", {critRow("2001", "wuqi", "atk", "baoji"), critRow("2002", "yishan", "hp", "shanbi")});
    enter(standard());
    for (const std::int32_t eid : {11, 13}) {
        SCOPED_TRACE(eid);
        // Cleared for each piece, so that a size of one below counts this piece's hand-over alone.
        opened.clear();
        auto window = detail(eid);
        ASSERT_TRUE(window);
        tap(*window->_btn_qianghua);
        EXPECT_TRUE(window->closed());
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].first, "QianghuaWindow");
        EXPECT_EQ(*opened[0].second.as<std::int32_t>(), eid);
    }
    EXPECT_TRUE(sent().empty());
}

TEST_F(EquipSlotTest, APieceWithoutAMainStatLeavesTheStatFieldsAsTheArtHasThem) {
    // The row names no stat column such as atk or hp, so the window finds no main stat to show.
    parseTable("equip",
               {{{"id", "2001"}, {"type", "wuqi"}, {"star", "3"}, {"name", "空剑"}, {"icon", "icon"}}});
    enter(standard());
    const auto window = detail(11);
    EXPECT_EQ(window->_fnt_name->text(), "空剑");
    // A second copy of the same clip shows what the fields hold before a window writes to them.
    // Comparing with it keeps the art's own text out of the test.
    const auto art = rt::ClipLibrary::create(view::GenghuanWindow::ART_CLASS);
    EXPECT_EQ(window->_fnt_shuxing->text(), art->getChildByName<rt::TextField>("fnt_shuxing")->text());
    EXPECT_EQ(window->_fnt_num->text(), art->getChildByName<rt::TextField>("fnt_num")->text());
}

// Needs no player and no window, so it runs without the fixture. Each clip is created from the
// library and its listed children are looked up by name, dotted names leading into nested clips. A
// child renamed or removed in the art is reported here with its clip.
TEST(MeirenArtTest, EveryWrappedChildIsInItsClip) {
    struct Case {
        const char* clip;
        std::vector<std::string> children;
    };
    std::vector<std::string> slots;
    // The deploy window has fifteen places, pos_1 to pos_15, so their names are generated and
    // appended to its other children.
    for (int i = 1; i <= 15; ++i) slots.push_back("pos_" + std::to_string(i));
    std::vector<std::string> window{"btn_close",  "btn_queding",  "fnt_chuzhen", "fnt_gongji",
                                    "fnt_fangyu", "fnt_xueliang", "fnt_sudu"};
    window.insert(window.end(), slots.begin(), slots.end());
    const Case cases[] = {
        {"SceneMeiren",
         {"btn_xuanxiu1", "btn_chakan", "btn_chuzhen", "btn_jinhua", "btn_shengji", "pos_container_tab"}},
        {"SceneChakan", {"fnt_chika", "pos_scroll_v_chakan"}},
        {"ItemChakan",
         {"fnt_name", "fnt_lv", "pos_touxiang", "fnt_gongji", "fnt_fangyu", "fnt_sudu", "fnt_xueliang",
          "pos_wuxing", "mc_yichuzhen", "btn_chakan"}},
        {"SceneChuzhen",
         {"pos_scroll_h_kapai", "pos_scroll_v_touxiang", "mc_zhuangbei", "mc_zhuangbei.pos_wuqi",
          "mc_zhuangbei.pos_yishan", "mc_zhuangbei.pos_shoushi", "mc_zhuangbei.btn_skill", "mc_skill",
          "mc_skill.pos_skill1", "mc_skill.pos_skill2", "mc_skill.pos_skill3", "mc_skill.btn_zhaungbei",
          "btn_buzhen", "mc_jiban", "mc_jiban.mc_fnt1.fnt_1", "mc_jiban.mc_fnt2.fnt_1"}},
        {"ItemChuzhen", {"pos_touxiang", "pos_touxiangkuang", "fnt_lv", "mc_suozi"}},
        {"McEquip", {"pos_wuqi", "btnbiaoshi_ketianjia"}},
        {"McSkillZhuangpei", {"pos_wuqi", "mc_suozi", "fnt_lv", "mc_wenzidi", "btnbiaoshi_ketianjia"}},
        {"WindowChuzhen", window},
        {"WindowChooseChuzhen", {"btn_close", "pos_scroll_v_choseitem"}},
        {"ItemChooseChuzhen",
         {"fnt_name", "pos_touxiang", "pos_wuxing", "fnt_gongji", "fnt_fangyu", "fnt_sudu", "fnt_xueliang",
          "fnt_meili", "btn_choose"}},
        {"ItemZhuangbeiChoose",
         {"fnt_name", "fnt_desc", "fnt_lv", "fnt_shuxing", "fnt_kapai", "pos_zhuangbei", "btn_choose"}},
        {"WindowGenghuanChoose", {"btn_close", "btn_xiexia", "pos_scroll_v_genghuan"}},
        {"WindowGenghuan",
         {"pos_zhuangbei", "fnt_name", "fnt_desc", "fnt_lv_desc", "fnt_shuxing", "fnt_num", "btn_genghuan",
          "btn_qianghua", "btn_xilian", "btn_close"}},
    };
    for (const Case& c : cases) {
        auto art = rt::ClipLibrary::create(c.clip);
        for (const std::string& name : c.children) {
            auto child = art->getChildByName(name);
            // Stops the whole test at the first missing child, because the checks below use it.
            ASSERT_TRUE(child) << c.clip << " lacks " << name;
            // Only the last part of a dotted name tells the kind: "mc_jiban.mc_fnt1.fnt_1" gives
            // "fnt_1". Without a dot rfind returns npos, and adding 1 wraps it to 0, so the whole
            // name is kept.
            const std::string leaf = name.substr(name.rfind('.') + 1);
            // An rfind from position 0 matches only at the start. The underscore matters:
            // "btnbiaoshi_ketianjia" is no button by this test and goes to the size check.
            if (leaf.rfind("btn_", 0) == 0) {
                auto clip = std::dynamic_pointer_cast<rt::MovieClip>(child);
                // A button has to be a movie clip with at least five frames; a still picture under
                // the right name fails.
                EXPECT_TRUE(clip && clip->totalFrames() >= 5) << c.clip << " " << name;
            } else if (leaf.rfind("fnt_", 0) == 0) {
                EXPECT_TRUE(std::dynamic_pointer_cast<rt::TextField>(child)) << c.clip << " " << name;
            } else {
                // Places and other clips need a real area. A width or a height of zero makes the
                // product zero and fails.
                EXPECT_GT(child->width() * child->height(), 0) << c.clip << " " << name;
            }
        }
    }
}

}  // namespace
