// The skill compose: the kinds taken once at open, the pages and the strip
// kept on one index, a page's fragment slots and plunder button, the check
// before the request, and the reply's movie, flight and close; a plunder
// closes it, an error leaves it open, closing mid-movie stops only its clip.
#include <gtest/gtest.h>

#include "GrowthFixture.h"
#include "lightmvc/Context.h"
#include "messages/VossaC2SProto.h"
#include "models/LueduoModel.h"
#include "models/SkillModel.h"
#include "net/S2CHanlder.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/PageController.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "view/common/WindowLinks.h"
#include "view/dongfu/MDI_SkillHecheng.h"
#include "view/dongfu/SkillHechengWindow.h"
#include "view/mainui/MDI_UiLayer.h"
#include "xmldata/XMLDataManager.h"

namespace {

using view::Item_Hecheng_SkillHecheng;
using view::MDI_SkillHecheng;
using view::SkillHechengWindow;

// 1001 and 1003 composable, 1002 short of 5004.
const std::map<std::int32_t, std::int32_t> kFragments = {{5001, 2}, {5002, 1}, {5003, 1}};

// Opens the window the way the game does, through its link name, and gives the tests short access
// to its mediator and pages.
class SkillHechengWindowTest : public GrowthTest {
protected:
    // One frame is enough for the window to count as opened here. The result is null if it is not
    // open.
    std::shared_ptr<SkillHechengWindow> open() {
        view::WindowLinks::open("SkillHechengWindow");
        frames(1);
        return ui::WindowManager::getCurrentOpenedWindowByClass<SkillHechengWindow>();
    }
    static MDI_SkillHecheng* mediator() { return lightmvc::Context::getInjectInstance<MDI_SkillHecheng>(); }
    // Works on pages that are not built yet, because a page carries its kind's data from the start
    // and gets its display parts later.
    static std::vector<int> pageKinds(const SkillHechengWindow& w) {
        std::vector<int> ids;
        for (const auto& page : w.pages()) ids.push_back(page->data()->id);
        return ids;
    }
    // An index past the end throws instead of reading beyond the list. The reference must not be
    // used after the window closes, since closing empties the page list.
    static Item_Hecheng_SkillHecheng& page(const SkillHechengWindow& w, std::size_t i) {
        return *w.pages().at(i);
    }
};

// The first two kinds have all their fragments, so the larger id, 1003, comes before 1001. Kind
// 1002 lacks a fragment and goes last in spite of its place between them by number.
TEST_F(SkillHechengWindowTest, PagesAndStripShowTheKindsInTheListsOrderFromIndexZero) {
    enterWith(0, kFragments);
    const auto window = open();
    ASSERT_TRUE(window);
    EXPECT_EQ(pageKinds(*window), (std::vector<int>{1003, 1001, 1002}))
        << "composable first, larger id first";
    EXPECT_EQ(window->_scrollController->gridView()->length(), 3);
    EXPECT_EQ(window->_scrollController->currentSelectedIndex(), 0);
    // The counter is the index plus one over the number of kinds, so index 0 of three reads "1/3".
    EXPECT_EQ(window->_fnt_num->text(), "1/3");
    // Frame 1 is the movie's resting position; it moves on after a successful compose.
    EXPECT_EQ(window->_mc_hecheng->currentFrame(), 1);
    EXPECT_EQ(page(*window, 0)._btn_hecheng->name(), "btn_hecheng");

    // Taken once: a later bag change leaves the window's list as it is.
    setItems({{5001, 0}, {5002, 0}, {5003, 0}});
    frames(1);
    // The bag no longer covers a single kind, yet the order stays. Pages and strip share indexes,
    // so a list that changed under an open window would break the link between them.
    EXPECT_EQ(pageKinds(*window), (std::vector<int>{1003, 1001, 1002}));
}

// Checks both directions: a tap on the strip moves the pager, and a pager change moves the strip.
// The counter and the mediator's index must agree with them.
TEST_F(SkillHechengWindowTest, TheStripAndThePagesFollowEachOther) {
    enterWith(0, kFragments);
    const auto window = open();
    const auto cell = window->_scrollController->getRealyItemByIndex(2);
    ASSERT_TRUE(cell);
    tap(*cell);
    // The target is compared rather than the position on screen, because no time has passed for
    // the pages to slide there.
    EXPECT_EQ(window->_pageScrollController->_target_index, 2);
    EXPECT_EQ(window->_fnt_num->text(), "3/3");
    EXPECT_EQ(mediator()->currentIndex(), 2);
    const auto* shown = dynamic_cast<view::Item_Skill_SkillHecheng*>(cell.get());
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->_mc_xuanzhong->visible());

    // The pager now leads. The strip's selection must move to index 1 and the mark must leave the
    // cell tapped before.
    window->_pageScrollController->setShowIndex(1);
    EXPECT_EQ(window->_scrollController->currentSelectedIndex(), 1);
    EXPECT_EQ(window->_fnt_num->text(), "2/3");
    EXPECT_FALSE(shown->_mc_xuanzhong->visible());
}

// Index 2 is kind 1002, the one short of fragment 5004. It starts out two pages away from the one
// on show, so the test covers late building as well as the contents.
TEST_F(SkillHechengWindowTest, APageShowsTheKindAndItsFragmentsWithThePlunderOnlyForAMissingOne) {
    enterWith(0, kFragments);
    const auto window = open();
    auto& missing = page(*window, 2);
    // Out of a swipe's reach from the first page: built once it comes next to the page on show.
    EXPECT_TRUE(page(*window, 1).built());
    EXPECT_FALSE(missing.built());
    // Before the page is built its slots and its button are null. Code that touches them has to
    // check built() first.
    EXPECT_FALSE(missing.slots()[0]);
    EXPECT_FALSE(missing._btn_hecheng);
    // Unbuilt, it holds its place in the pager.
    const auto& pager = *window->_pageScrollController;
    // The place of index 2 is twice that of index 1, so the pager lays out an unbuilt page at the
    // same width as a built one. Without that, later pages would shift when one is built.
    EXPECT_GT(pager.getItemPostionByIndex(1).x, 0);
    EXPECT_EQ(pager.getItemPostionByIndex(2).x, 2 * pager.getItemPostionByIndex(1).x);
    EXPECT_EQ(pager.getItemPostionByIndex(2).width, pager.getItemPostionByIndex(1).width);
    // Showing index 1 makes index 2 a neighbour, and it is built within this call: no frame runs
    // before the next check.
    window->_pageScrollController->setShowIndex(1);
    ASSERT_TRUE(missing.built());
    EXPECT_EQ(missing._fnt_zhuangbei_name->text(), "冰霜护盾");
    EXPECT_EQ(missing._fnt_desc->text(), "造成10点伤害");
    const auto& slots = missing.slots();
    EXPECT_EQ(slots[0]->_fnt_name->text(), "残页上");
    // The text is the number held over the number needed. Two of 5001 are in the bag and one is
    // needed, so it reads "2/1", keeps the default colour and offers no plunder.
    EXPECT_EQ(slots[0]->_fnt_num->text(), "2/1");
    EXPECT_EQ(slots[0]->_fnt_num->textColor(), slots[0]->_fnt_num->defaultColor());
    EXPECT_FALSE(slots[0]->_mc_dianjilveduo2->visible());
    EXPECT_EQ(slots[2]->_fnt_num->text(), "0/1");
    EXPECT_EQ(slots[2]->_fnt_num->textColor(), view::Mc_Hecheng_Skill::ShortColor);
    ASSERT_TRUE(slots[2]->_mc_dianjilveduo2->visible());

    // Brings the page on show and lets the slide finish, so that the tap lands on a page at rest.
    window->_pageScrollController->setShowIndex(2);
    runtime->advance(1000);
    frames(30);
    tap(*slots[2]->_mc_dianjilveduo2);
    // The wanted fragment's id is left in the plunder model and the plunder window is asked for by
    // name, so that window can learn from the model which item to look for.
    EXPECT_EQ(lightmvc::Context::getInjectInstance<models::LueduoModel>()->cacheLueduoItemId, 5004);
    ASSERT_EQ(linked.size(), 1u);
    EXPECT_EQ(linked[0].first, "LueduoWindow");
}

// The same button is tried on a kind with a missing fragment and on a complete one.
TEST_F(SkillHechengWindowTest, TheComposeChecksTheFragmentsAndSendsTheKind) {
    enterWith(0, kFragments);
    const auto window = open();
    auto* skills = lightmvc::Context::getInjectInstance<models::SkillModel>();
    window->_pageScrollController->setShowIndex(2);
    runtime->advance(1000);
    frames(30);
    const std::size_t before = exchanges->size();
    tap(*page(*window, 2)._btn_hecheng);
    EXPECT_EQ(flows->texts, std::vector<std::string>{"打造碎片不足"});
    EXPECT_EQ(exchanges->size(), before);
    // The fragment check comes before the cache is written as well as before sending, so a refused
    // tap leaves no trace for a later reply to pick up.
    EXPECT_FALSE(skills->cacheSkillNode);

    window->_pageScrollController->setShowIndex(0);
    runtime->advance(1000);
    frames(30);
    tap(*page(*window, 0)._btn_hecheng);
    ASSERT_EQ(exchanges->size(), before + 1);
    const auto request = exchanges->request(before);
    EXPECT_EQ(request.req, "SkillComposeUpgradeHandler");
    ASSERT_TRUE(request.skill && request.skill->composeSkillXid);
    EXPECT_EQ(request.skill->composeSkillXid.value(), 1003);
    // A valid tap also stores the kind in the model, which keeps it at hand while the request is
    // under way.
    ASSERT_TRUE(skills->cacheSkillNode);
    EXPECT_EQ(skills->cacheSkillNode->id, 1003);
}

// Follows one compose through a refusal and a success. The refusal must leave the button usable,
// because the second tap goes through the same page.
TEST_F(SkillHechengWindowTest, TheReplyPlaysTheMovieFliesTheSkillHomeAndCloses) {
    enterWith(0, kFragments);
    const auto window = open();
    tap(*page(*window, 0)._btn_hecheng);
    answer(exchanges->size() - 1, -13);
    EXPECT_TRUE(window->mouseChildren()) << "an error leaves it taking input";
    EXPECT_FALSE(mediator()->movie());

    tap(*page(*window, 0)._btn_hecheng);
    answer(exchanges->size() - 1, 1);
    // Input to the window's children is switched off from the reply on, so nothing can be tapped
    // while the movie plays.
    EXPECT_FALSE(window->mouseChildren());
    // At 500 ms the clip has moved on but has not ended, so there is no flight yet. At 1100 ms in
    // total it is over, the flight has started and the window is gone.
    runtime->advance(500);
    frames(1);
    EXPECT_GT(window->_mc_hecheng->currentFrame(), 1);
    EXPECT_EQ(flights(), 0);
    runtime->advance(600);
    frames(2);
    EXPECT_EQ(flights(), 1);
    EXPECT_FALSE(ui::WindowManager::getCurrentOpenedWindowByClass<SkillHechengWindow>());
}

TEST_F(SkillHechengWindowTest, AwayFromHomeTheMovieStillPlaysAndClosesWithoutAFlight) {
    enterWith(0, kFragments);
    // Leaves the home scene before opening, so the skill has no home screen to fly to.
    jump(view::MDI_UiLayer::Label_MeirenScene);
    frames(2);
    const auto window = open();
    tap(*page(*window, 0)._btn_hecheng);
    answer(exchanges->size() - 1, 1);
    EXPECT_FALSE(window->mouseChildren());
    // The same 1100 ms as in the test at home. The close must follow the movie's end and not wait
    // for a flight that never starts.
    runtime->advance(1100);
    frames(3);
    EXPECT_EQ(flights(), 0);
    EXPECT_FALSE(ui::WindowManager::getCurrentOpenedWindowByClass<SkillHechengWindow>());
}

// Two ways to end early: a plunder reported while the window is idle, and a close while the movie
// runs.
TEST_F(SkillHechengWindowTest, APlunderClosesItAndClosingMidMovieStopsTheClip) {
    enterWith(0, kFragments);
    auto window = open();
    // The plunder's message is raised by hand; the window listens for the message and does not
    // depend on a request of its own.
    net::S2CHanlder::instance().message_SN.dispatch("RobUserHandler");
    frames(1);
    EXPECT_FALSE(ui::WindowManager::getCurrentOpenedWindowByClass<SkillHechengWindow>());

    window = open();
    tap(*page(*window, 0)._btn_hecheng);
    answer(exchanges->size() - 1, 1);
    // 300 ms is well inside the movie, which the earlier test shows still running at 500 ms.
    runtime->advance(300);
    frames(1);
    window->close();
    frames(1);
    // Runs past the point where the movie would have ended. A clip left running would start its
    // flight here.
    runtime->advance(1000);
    frames(2);
    EXPECT_EQ(flights(), 0);
    EXPECT_FALSE(ui::WindowManager::getCurrentOpenedWindowByClass<SkillHechengWindow>());
}

// The one fragment entry has a count of 0, so no kind is offered. The counter must then be empty
// and not show a number out of zero.
TEST_F(SkillHechengWindowTest, WithNoKindToComposeNoPageShows) {
    enterWith(0, {{5001, 0}});
    const auto window = open();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->pages().empty());
    EXPECT_EQ(window->_fnt_num->text(), "");
}

// A listener may close the window while it is still building pages. The loop must notice this
// after the call, because the pages it was about to reach no longer exist.
TEST_F(SkillHechengWindowTest, APageBuiltListenerThatClosesTheWindowEndsTheBuildingOfItsRange) {
    // Five kinds that share the same three fragments, all of them in the bag. That gives enough
    // pages for the window to open with some beyond the first page's neighbour unbuilt.
    std::vector<std::vector<std::pair<std::string, std::string>>> kinds;
    for (const char* id : {"1001", "1003", "1004", "1005", "1006"})
        kinds.push_back({{"id", id},
                         {"name", "技能"},
                         {"desc", "造成n点伤害"},
                         {"view_effect", "10"},
                         {"view_effect_up", "2"},
                         {"icon", "skill_icon"},
                         {"star", "3"},
                         {"suipian1", "5001"},
                         {"suipian2", "5002"},
                         {"suipian3", "5003"}});
    loadRows("skill", kinds);
    enterWith(0, kFragments);
    const auto window = open();
    ASSERT_EQ(window->pages().size(), 5u);
    // Page 2 must still be unbuilt, otherwise the call below would skip it and the listener would
    // first run for a later page.
    ASSERT_FALSE(page(*window, 2).built());
    int built = 0;
    // The close happens inside the building call itself. The test's shared pointer keeps the
    // window object alive through it.
    window->setOnPageBuilt([&](Item_Hecheng_SkillHecheng&) {
        ++built;
        window->close();
    });
    // The range 2 to 4 is cut short by the close of its first page's listener.
    window->buildAround(3);
    // One call, for page 2, shows that pages 3 and 4 were not built after the close.
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(window->pages().empty());
    EXPECT_FALSE(ui::WindowManager::getCurrentOpenedWindowByClass<SkillHechengWindow>());
}

}  // namespace
