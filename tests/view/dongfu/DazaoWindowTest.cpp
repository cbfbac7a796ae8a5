// The forge: its tabs and first choice, the pages with their counter, price,
// main stat and material cells, the check before the request, and the reply's
// movie and flight, or nothing when no target scene is open; closing
// mid-movie stops only its own clip.
#include <gtest/gtest.h>

#include "GrowthFixture.h"
#include "core/AnimateManager.h"
#include "core/McAnimate.h"
#include "lightmvc/Context.h"
#include "messages/VossaC2SProto.h"
#include "models/ItemModel.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/PageController.h"
#include "ui/Position.h"
#include "ui/TabController.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/common/WindowLinks.h"
#include "view/dongfu/DazaoWindow.h"
#include "view/dongfu/MDI_Dazao.h"
#include "view/mainui/MDI_UiLayer.h"
#include "xmldata/XMLDataManager.h"

namespace {

using view::DazaoItem;
using view::DazaoScene;
using view::DazaoWindow;
using view::MDI_Dazao;

// Everything recipe 2001 needs, and one 4003 more.
const std::map<std::int32_t, std::int32_t> kAllOf2001 = {{4001, 3}, {4002, 2}, {4003, 2}};

// Every test enters the home through enterWith with a chosen amount of copper and a bag, opens the
// forge and then reads the window's own fields. Replies come only when a test calls answer, so the
// state between request and reply can be checked as well.
class DazaoWindowTest : public GrowthTest {
protected:
    // Opens by link name, as other features do, so the installed link is covered too. The frame
    // lets the opening finish before the window is looked up, and the result is null if none is
    // open.
    std::shared_ptr<DazaoWindow> open() {
        view::WindowLinks::open("DazaoWindow");
        frames(1);
        return ui::WindowManager::getCurrentOpenedWindowByClass<DazaoWindow>();
    }
    // Fetched anew at each use and possibly null, which is why the scene test checks it before
    // asking for the movie.
    static MDI_Dazao* mediator() { return lightmvc::Context::getInjectInstance<MDI_Dazao>(); }
    // An empty name stands for no focused tab, so the case table can express that state as a plain
    // string.
    static std::string focusedName(const DazaoWindow& w) {
        const auto focused = w._tabController->focused();
        return focused ? focused->name() : std::string();
    }
};

// One unit of a material is enough to list a recipe: 4001 is held once although recipe 2001 needs
// three. 4101 alone enables only the accessories, and adding 4001 brings in both the weapons and
// the clothing. With all three enabled the weapons take the focus.
TEST_F(DazaoWindowTest, OpensOnTheFirstTypeWithRecipesAndEnablesOnlyThose) {
    struct Case {
        const char* what;
        std::map<std::int32_t, std::int32_t> items;
        const char* focused;
        bool shoushi, wuqi, yishan;
    };
    for (const Case& c :
         std::vector<Case>{{"every type: the weapons", {{4001, 1}, {4101, 1}}, "btn_wuqi", true, true, true},
                           {"only the accessory's material", {{4101, 1}}, "btn_shoushi", true, false, false},
                           {"a zero count lists nothing", {{4001, 0}, {4101, 0}}, "", false, false, false}}) {
        SCOPED_TRACE(c.what);
        // gtest has already run SetUp once for the whole test, so each case first takes that world
        // down and then builds its own. The last case is left for gtest's final TearDown.
        TearDown();
        SetUp();
        enterWith(10000, c.items);
        const auto window = open();
        ASSERT_TRUE(window);
        EXPECT_EQ(focusedName(*window), c.focused);
        EXPECT_EQ(window->_btn_shoushi->isEnabled(), c.shoushi);
        EXPECT_EQ(window->_btn_wuqi->isEnabled(), c.wuqi);
        EXPECT_EQ(window->_btn_yishan->isEnabled(), c.yishan);
        // The forge clip rests on its first frame until a reply plays it; the movie test below
        // expects a later frame.
        EXPECT_EQ(window->_mc_dazao->currentFrame(), 1);
    }
    // With nothing listed no page shows, and each tab says why.
    const auto window = ui::WindowManager::getCurrentOpenedWindowByClass<DazaoWindow>();
    // These checks need the zero count case to stay last in the table, because its window is the
    // one still open after the loop.
    EXPECT_EQ(window->currentScene(), nullptr);
    EXPECT_EQ(window->_pos_tab_dazao->numChildren(), 0);
    // A disabled tab still takes the tap and answers with a text, so three taps give exactly three
    // texts.
    for (const auto* tab : {&window->_btn_shoushi, &window->_btn_wuqi, &window->_btn_yishan}) tap(**tab);
    EXPECT_EQ(flows->texts, (std::vector<std::string>{"没有材料", "没有材料", "没有材料"}));
}

TEST_F(DazaoWindowTest, APageShowsItsCounterPriceAndPieceAndEachShowingTakesTheListAnew) {
    // The copper equals the price of 2001, the edge at which the price must still keep its default
    // colour.
    enterWith(5000, kAllOf2001);
    const auto window = open();
    // This reference is used again after two tab changes, so hiding a scene must keep the object
    // and replace only its pages.
    DazaoScene& weapons = *window->_wuqiScene;
    ASSERT_EQ(weapons.pages().size(), 2u);
    EXPECT_EQ(weapons._fnt_num->text(), "1/2");
    EXPECT_EQ(weapons.currentData->id, 2001);
    EXPECT_EQ(weapons._fnt_cost_money->text(), "5000");
    EXPECT_EQ(weapons._fnt_cost_money->textColor(), weapons._fnt_cost_money->defaultColor())
        << "equal copper";
    const DazaoItem& page = *weapons.currentItem;
    EXPECT_EQ(page._fnt_zhuangbei_name->text(), "青龙刀");
    EXPECT_EQ(page._fnt_desc->text(), "青龙刀的说明");
    EXPECT_EQ(page._fnt_shuxing->text(), "攻击+50");

    // The pager counts from 0 and the text from 1, so index 1 reads "2/2".
    weapons.pager()->setShowIndex(1);
    EXPECT_EQ(weapons._fnt_num->text(), "2/2");
    EXPECT_EQ(weapons.currentData->id, 2004);

    // The copper falls below the price: the next report shows it red.
    msg::UserS2C poorer = shellPlayer();
    // One below the price of 5000, the smallest shortage that must turn the price red.
    poorer.userMoney = 4999;
    playerReply(poorer);
    // Returns to the page of 2001, whose price is the one compared with the new copper.
    weapons.pager()->setShowIndex(0);
    EXPECT_EQ(weapons._fnt_cost_money->textColor(), DazaoScene::ExpensiveColor);

    // The clothing tab shows its one recipe; the bag changes meanwhile, and
    // the weapons shown again have only what is still listed.
    tap(*window->_btn_yishan);
    EXPECT_EQ(window->_yishanScene->_fnt_num->text(), "1/1");
    // Only the accessory's material remains. The weapons' pages are checked after their tab is
    // tapped again, since it is the showing that takes the new list.
    setItems({{4001, 0}, {4002, 0}, {4003, 0}, {4101, 1}});
    tap(*window->_btn_wuqi);
    EXPECT_TRUE(weapons.pages().empty());
    EXPECT_EQ(weapons._fnt_num->text(), "");
}

// The request is still under way when its page disappears. The reply must then neither rely on the
// chosen page nor bring the old one back.
TEST_F(DazaoWindowTest, AReplyAfterTheListWasShownAgainEmptyFindsNoPageOfTheOldList) {
    enterWith(5000, kAllOf2001);
    const auto window = open();
    DazaoScene& weapons = *window->_wuqiScene;
    tap(*weapons._btn_dazao);
    // The index of the request just sent. It is kept because the reply is given only after the
    // tabs have changed.
    const std::size_t forge = exchanges->size() - 1;
    // The materials go meanwhile; the weapons shown again have no page.
    setItems({{4001, 0}, {4002, 0}, {4003, 0}, {4101, 1}});
    // Leaving the weapons and coming back is what rebuilds their list; the change of the bag alone
    // is not what this test relies on.
    tap(*window->_btn_yishan);
    tap(*window->_btn_wuqi);
    ASSERT_TRUE(weapons.pages().empty());
    // Both must be dropped along with the pages. A leftover item would give the flight a start on
    // a page no longer shown, and a leftover recipe could be forged again.
    EXPECT_FALSE(weapons.currentItem);
    EXPECT_FALSE(weapons.currentData);
    answer(forge, 1);
    ASSERT_TRUE(mediator()->movie());
    // Long enough for the movie to end: the movie test below sees no flight at 500 ms and one at
    // 1100 ms. The two frames let the end be noticed and the flight begin.
    runtime->advance(1100);
    frames(2);
    EXPECT_EQ(flights(), 1) << "the piece flies from the target itself";
    // The forge button sends nothing for a recipe no longer listed.
    const std::size_t before = exchanges->size();
    // The window may have closed when the flight began, so the button is tapped only if one is
    // still open.
    if (const auto still = ui::WindowManager::getCurrentOpenedWindowByClass<DazaoWindow>())
        tap(*still->_wuqiScene->_btn_dazao);
    EXPECT_EQ(exchanges->size(), before);
}

// The order of the checks decides, not the order of the columns: with hp 200 and atk 5 the attack
// wins though hp comes first in the row, and hp wins over baoji. Percentages are cut, not rounded:
// 0.087 gives 8.7 and shows 8%, and 0.055 gives 5.5 and shows 5%.
TEST_F(DazaoWindowTest, TheMainStatIsTheFirstAboveZeroWithCritAndDodgeAsWholePercentages) {
    enterWith(0, {});
    struct Case {
        std::vector<std::pair<std::string, std::string>> stats;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{{{"hp", "200"}, {"atk", "5"}}, "攻击+5"},
                                           {{{"hp", "200"}, {"baoji", "0.5"}}, "血量+200"},
                                           {{{"baoji", "0.087"}}, "暴击+8%"},
                                           {{{"baoji", "0.055"}}, "暴击+5%"},
                                           {{{"shanbi", "0.12"}}, "闪避+12%"},
                                           {{}, ""}}) {
        std::vector<std::pair<std::string, std::string>> row{{"id", "1"}};
        for (const auto& stat : c.stats) row.push_back(stat);
        // Each case loads its own row under id 1, so the lookup below reads just the stats of this
        // case. The case without stats leaves a row with an id alone, which must give an empty
        // text.
        loadRows("equip", {row});
        EXPECT_EQ(DazaoItem::mainStatText(*xmldata::XMLDataManager::getEquipById(1)), c.text);
    }
}

TEST_F(DazaoWindowTest, AMaterialCellShowsHeldOverNeededAndOpensItsSources) {
    // One amount below its need, one equal to it and one with no record at all. 4101 is there only
    // so that the accessories can be opened later in the test.
    enterWith(10000, {{4001, 2}, {4002, 2}, {4101, 1}});
    const auto window = open();
    const auto& cells = window->_wuqiScene->currentItem->cells();
    EXPECT_EQ(cells[0]->_fnt_name->text(), "玄铁");
    EXPECT_EQ(cells[0]->_fnt_num->text(), "2/3");
    EXPECT_EQ(cells[0]->_fnt_num->textColor(), view::DazaoMc::ShortColor);
    EXPECT_EQ(cells[1]->_fnt_num->text(), "2/2");
    EXPECT_EQ(cells[1]->_fnt_num->textColor(), cells[1]->_fnt_num->defaultColor());
    EXPECT_EQ(cells[2]->_fnt_num->text(), "0/1") << "no record counts 0";
    tap(*window->_btn_shoushi);
    const auto& accessory = window->_shoushiScene->currentItem->cells();
    // A cell without a need stays blank instead of showing "0/0".
    EXPECT_EQ(accessory[2]->_fnt_num->text(), "") << "a need of 0";

    tap(*accessory[0]->_pos_image);
    ASSERT_EQ(linked.size(), 1u);
    EXPECT_EQ(linked[0].first, "CailiaoListWindow");
    // The pointer form of any_cast gives null on another type instead of throwing, so the
    // assertion also proves that the parameter is exactly an int32 and not wrapped in a params
    // object.
    const auto* id = std::any_cast<std::int32_t>(&linked[0].second);
    ASSERT_TRUE(id) << "the item id as a bare value";
    EXPECT_EQ(*id, 4101);
}

// The first case fails both checks, with 100 copper against 5000 and two of 4001 against three,
// yet only the text about materials may appear. The last case holds exactly 3, 2 and 1 with
// exactly 5000 copper, so both comparisons must let equal amounts through.
TEST_F(DazaoWindowTest, TheForgeChecksMaterialsBeforeCopperAndSendsTheRecipe) {
    struct Case {
        const char* what;
        std::int32_t money;
        std::map<std::int32_t, std::int32_t> items;
        std::vector<std::string> floats;
    };
    for (const Case& c : std::vector<Case>{
             {"short of both: the materials", 100, {{4001, 2}, {4002, 2}, {4003, 1}}, {"打造材料不足"}},
             {"a material without a record", 9000, {{4001, 3}, {4002, 2}}, {"打造材料不足"}},
             {"copper short", 4999, kAllOf2001, {"打造铜币不足"}},
             {"equal amounts pass", 5000, {{4001, 3}, {4002, 2}, {4003, 1}}, {}}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        enterWith(c.money, c.items);
        const auto window = open();
        const std::size_t before = exchanges->size();
        tap(*window->_wuqiScene->_btn_dazao);
        EXPECT_EQ(flows->texts, c.floats);
        // A case that expects no text is one that must send, so the empty list doubles as the
        // flag.
        const bool sent = c.floats.empty();
        ASSERT_EQ(exchanges->size(), before + (sent ? 1 : 0));
        const auto* bag = lightmvc::Context::getInjectInstance<models::ItemModel>();
        if (!sent) {
            // A refusal must leave no remembered recipe, since no reply will come for it.
            EXPECT_FALSE(bag->cacheDazao);
            // A refused case has no request at this index, so the checks below must not be
            // reached.
            continue;
        }
        const auto request = exchanges->request(before);
        EXPECT_EQ(request.req, "EquipDaozaoHandler");
        ASSERT_EQ(request.equip.size(), 1u);
        // The recipe's id goes out as the xid of a single equip entry, and the same recipe is
        // remembered in the bag model.
        EXPECT_EQ(request.equip[0].xid, 2001);
        ASSERT_TRUE(bag->cacheDazao);
        EXPECT_EQ(bag->cacheDazao->id, 2001);
    }
}

TEST_F(DazaoWindowTest, TheReplyPlaysTheMovieThenFliesThePieceAndCloses) {
    enterWith(5000, kAllOf2001);
    const auto window = open();
    tap(*window->_wuqiScene->_btn_dazao);
    const std::size_t forge = exchanges->size() - 1;

    // An error reply changes nothing.
    answer(forge, -13);
    EXPECT_TRUE(window->mouseChildren());
    EXPECT_FALSE(mediator()->movie());

    tap(*window->_wuqiScene->_btn_dazao);
    // The second tap made a new request, so the index is taken again; forge still names the one
    // already answered.
    answer(exchanges->size() - 1, 1);
    EXPECT_FALSE(window->mouseChildren()) << "input stops";
    ASSERT_TRUE(mediator()->movie());
    runtime->advance(500);
    // Halfway through, the clip has left its first frame but nothing flies yet. The flight belongs
    // to the end of the movie, not to the reply.
    frames(1);
    EXPECT_GT(window->_mc_dazao->currentFrame(), 1);
    EXPECT_EQ(flights(), 0);
    runtime->advance(600);
    frames(2);
    EXPECT_EQ(flights(), 1);
    // The window goes as the flight begins, so the flight must not depend on the window being
    // open.
    EXPECT_FALSE(ui::WindowManager::getCurrentOpenedWindowByClass<DazaoWindow>());
    // Three steps of 600 ms give the flight 1800 ms to end, with frames in between so that it is
    // updated along the way.
    for (int step = 0; step < 3; ++step) {
        runtime->advance(600);
        frames(2);
    }
    EXPECT_EQ(flights(), 0) << "the flight ends on its own";
}

// Home is covered by the test above. Here the encounter map must play and fly as well, while the
// heroines' scene must leave the window open with its input working and no movie begun.
TEST_F(DazaoWindowTest, TheReplyFliesOverHomeOrTheEncounterMapAndElseLeavesTheWindowAsItIs) {
    struct Case {
        std::string scene;
        bool plays;
    };
    for (const Case& c : std::vector<Case>{{view::MDI_UiLayer::Label_QiyuScene, true},
                                           {view::MDI_UiLayer::Label_MeirenScene, false}}) {
        SCOPED_TRACE(c.scene);
        TearDown();
        SetUp();
        enterWith(5000, kAllOf2001);
        // The scene is changed before the window opens, so that the reply finds it already in
        // place.
        jump(c.scene);
        frames(2);
        const auto window = open();
        tap(*window->_wuqiScene->_btn_dazao);
        answer(exchanges->size() - 1, 1);
        EXPECT_EQ(window->mouseChildren(), !c.plays);
        EXPECT_EQ(mediator() && mediator()->movie() != nullptr, c.plays);
        // The wait is the same when nothing should play, so a movie or flight that began late
        // would show up too.
        runtime->advance(1100);
        frames(3);
        EXPECT_EQ(flights(), c.plays ? 1 : 0);
        EXPECT_EQ(ui::WindowManager::getCurrentOpenedWindowByClass<DazaoWindow>() != nullptr, !c.plays);
    }
}

TEST_F(DazaoWindowTest, TheReplysCountsShowWhileTheWindowStaysOpen) {
    // Over home the window stays for its movie; over the heroines it stays.
    for (const std::string& scene :
         {view::MDI_UiLayer::Label_DongfuScene, view::MDI_UiLayer::Label_MeirenScene}) {
        SCOPED_TRACE(scene);
        TearDown();
        SetUp();
        enterWith(5000, kAllOf2001);
        jump(scene);
        frames(2);
        const auto window = open();
        // Taken before the reply and read after it, so the counts must be refreshed in the cells
        // already shown.
        const auto& cells = window->_wuqiScene->currentItem->cells();
        EXPECT_EQ(cells[0]->_fnt_num->text(), "3/3");
        tap(*window->_wuqiScene->_btn_dazao);
        // The callback fills the reply before it is delivered, so the new counts arrive together
        // with the success code.
        answer(exchanges->size() - 1, 1, [](msg::VossaS2CProto& reply) {
            auto& items = reply.items.emplace();
            for (const auto& [xid, num] :
                 std::map<std::int32_t, std::int32_t>{{4001, 0}, {4002, 0}, {4003, 1}}) {
                msg::ItemS2C record;
                record.xid = xid;
                record.num = num;
                items.push_back(record);
            }
        });
        // Over home only one frame has passed since the reply, so the movie is still running and
        // has not closed the window.
        ASSERT_TRUE(ui::WindowManager::getCurrentOpenedWindowByClass<DazaoWindow>());
        EXPECT_EQ(cells[0]->_fnt_num->text(), "0/3");
        EXPECT_EQ(cells[0]->_fnt_num->textColor(), view::DazaoMc::ShortColor);
        EXPECT_EQ(cells[1]->_fnt_num->text(), "0/2");
        EXPECT_EQ(cells[2]->_fnt_num->text(), "1/1");
    }
}

// The close comes 300 ms into the movie. After 1000 ms more, at 1300, the movie would have ended,
// so a completion that survived the close would show as a flight.
TEST_F(DazaoWindowTest, ClosingMidMovieStopsOnlyItsOwnClipWithoutItsCompletion) {
    enterWith(5000, kAllOf2001);
    const auto window = open();
    auto otherClip = std::make_shared<rt::MovieClip>();
    int otherDone = 0;
    core::AnimateOptions options;
    options.onComplete = [&otherDone](core::_AnimateBase&) { ++otherDone; };
    // At 3000 ms it outlasts the forge's movie. It is still running at 1300 ms and must complete
    // once by 3300, which a blanket stop of all animations would prevent.
    auto other = std::make_shared<core::McAnimate>(otherClip, 3000, std::move(options));
    core::AnimateManager::push(other);
    tap(*window->_wuqiScene->_btn_dazao);
    answer(exchanges->size() - 1, 1);
    runtime->advance(300);
    frames(1);
    window->close();
    frames(1);
    runtime->advance(1000);
    frames(2);
    EXPECT_EQ(flights(), 0);
    EXPECT_TRUE(other->running()) << "another animation of the client goes on";
    runtime->advance(2000);
    frames(2);
    EXPECT_EQ(otherDone, 1);
}

// The missing rows must neither break the page nor weaken the check: material 9001 has no name to
// show, but its count reads "0/1" and still refuses the forge.
TEST_F(DazaoWindowTest, ARecipeWithoutItsRowsShowsThosePartsEmptyAndIsStillRefused) {
    // A weapon without an equip row, needing a material without an item row.
    std::vector<std::vector<std::pair<std::string, std::string>>> recipes = {{{"id", "2009"},
                                                                              {"type", "wuqi"},
                                                                              {"cailiao1", "4001"},
                                                                              {"cailiao1_num", "1"},
                                                                              {"cailiao2", "9001"},
                                                                              {"cailiao2_num", "1"},
                                                                              {"cailiao3", "0"},
                                                                              {"cailiao3_num", "0"},
                                                                              {"price", "10"}}};
    loadRows("equipDazao", recipes);
    // Five of 4001 get the recipe listed and the copper is far above the price of 10, so only 9001
    // can cause the refusal.
    enterWith(10000, {{4001, 5}});
    const auto window = open();
    const auto& page = *window->_wuqiScene->currentItem;
    EXPECT_EQ(page._fnt_zhuangbei_name->text(), "");
    EXPECT_EQ(page._fnt_shuxing->text(), "");
    EXPECT_EQ(page.cells()[1]->_fnt_name->text(), "");
    EXPECT_EQ(page.cells()[1]->_fnt_num->text(), "0/1");
    tap(*window->_wuqiScene->_btn_dazao);
    EXPECT_EQ(flows->texts, std::vector<std::string>{"打造材料不足"});
}

}  // namespace
