// The event hub over the shell: one list request per opening, pages only on
// its success and only for types with a page class, dots, arrows and the
// icon strip, a rebuild that disposes of the earlier pages, the close; the
// stamina page's buttons and refusals; the worship page's icon, days, tap
// and reply; the older two-page window with its music.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Music.h"
#include "core/QorEvent.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/HuodongVO.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "messages/VossaS2CProto.h"
#include "models/HuoDongModel.h"
#include "models/HuodongControlModel.h"
#include "models/RewardsPackData.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/TimerModel.h"
#include "net/support/FakeExchange.h"
#include "runtime/ClipLibrary.h"
#include "runtime/LocalTime.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "ui/BarStatus.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Mark_PageScroll.h"
#include "ui/PageController.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"
#include "ui/UiLayer.h"
#include "ui/WindowManager.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/JiangliMc.h"
#include "view/huodong/HuodongPages.h"
#include "view/huodong/HuodongWindows.h"
#include "view/huodong/Item_HuodongIcon.h"
#include "view/huodong/MDI_HuodongNew.h"
#include "view/support/MainShellFixture.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

namespace {

using WM = ui::WindowManager;
using namespace view;

// Only picks the calendar day; at() puts its own hour, minute and second on it, so no test depends
// on the real clock.
constexpr std::int64_t kSomeDay = 1700000000000;

// Wraps the rows in a root element and parses them as the table of that name. Parsing a name again
// replaces its rows, which the arrows test uses to shrink the event table. The assertion leaves
// only this helper, so a caller carries on after malformed rows.
void table(const std::string& name, const std::string& rows) {
    xmldata::XmlTableSource source("<root>" + rows + "</root>");
    ASSERT_TRUE(source.ok());
    xmldata::XMLDataManager::parseXml(source, name);
}

msg::HuodongswitchS2C switchOf(std::int32_t id) {
    msg::HuodongswitchS2C s;
    s.id = id;
    s.huodongFlag = 1;
    s.startTime = proto::UInt64::fromValue(0);
    s.endTime = proto::UInt64::fromValue(1);
    return s;
}

// Runs the shell with faked server traffic and a clock set by hand. Requests collect in exchanges
// in the order sent, and a test answers them by index. The raw model pointers are borrowed from
// the injector and are not to be deleted here.
class HuodongTest : public MainShellTest {
protected:
    void SetUp() override {
        // The claim hours in the const table and the hours given to at() are local times, so the
        // zone is fixed to give the same result on every machine. TearDown() restores it.
        rt::LocalTime::setTimeZone("Asia/Shanghai");
        MainShellTest::SetUp();
        net::Communication::reset();
        net::C2SEmitter::reset();
        global::UrlConfig::reset();
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        // Fresh for each test and still empty when the test body starts, so the first list request
        // has index 0.
        exchanges = std::make_unique<nettest::FakeExchanges>();
        // The first two rows get pages even when the reply carries no switch records, as the tests
        // that call answerList({}) show.
        table("huodong", R"(<node id="1" priority="1" type="tili" name="领取体力" icon="huodong_tili"/>)"
                         R"(<node id="2" priority="2" type="canbai" name="参拜" icon="huodong_canbai"/>)"
                         R"(<node id="12" priority="3" type="jifen" name="积分" icon="huodong_jifen"/>)");
        // The player's record below stands on row 1 with 2 of its 3 days, so one more day
        // completes it. Row 2 needs 5 days and pays 2000.
        table("canbai", R"(<node id="1" day="3" desc="连续参拜3天" item="1005" reward_money="1000"/>)"
                        R"(<node id="2" day="5" desc="连续参拜5天" skill="7" reward_money="2000"/>)");
        enterGame();
        // One claim is allowed per period, each worth 50 stamina. At the default 12:30 the noon
        // period is open and the evening one has not begun.
        table("const", R"(<node id="lingqu_time_noon" value="0" desc="12:00~14:00"/>)"
                       R"(<node id="lingqu_time_afternoon" value="0" desc="18:00~20:00"/>)"
                       R"(<node id="lingqu_limit_count" value="1"/><node id="lingqu_tili_num" value="50"/>)");
        table("language", R"(<node id="参拜成功" value="获得{0}铜钱"/>)");
        auto& context = lightmvc::Context::getInsance();
        // The models have to be mapped before the lookups below can fetch them.
        context.modelMap().map<net::TimerModel>();
        context.modelMap().map<models::HuodongControlModel>();
        context.modelMap().map<models::HuoDongModel>();
        clock = lightmvc::Context::getInjectInstance<net::TimerModel>();
        events = lightmvc::Context::getInjectInstance<models::HuodongControlModel>();
        stamina = lightmvc::Context::getInjectInstance<models::HuoDongModel>();
        msg::VossaS2CProto init;
        msg::HuodongS2C record;
        record.linquNoonCount = 0;
        record.linquAfternoonCount = 0;
        record.canbaiXid = 1;
        record.canbaiDay = 2;
        record.canbaiTime = proto::UInt64::fromValue(0);
        init.huodong = record;
        // The record is stored before the two models are told that the game data is complete, so
        // it is already in place when they start.
        gamevo::GameVOManager::getInstance().setMessage(init);
        events->onGameInitComplete();
        stamina->onGameInitComplete();
        // The mappings must exist before a window opens, because the tests reach each window's
        // mediator through the injector.
        context.mediatorMap().map<HuodongNewWindow, MDI_HuodongNew>();
        context.mediatorMap().map<HuodongWindow, MDI_Huodong>();
        at(12, 30, 0);
    }
    void TearDown() override {
        // The windows close first and get a frame to finish while the exchanges still exist.
        // Communication is reset before the fake exchanges are destroyed, and the time zone goes
        // back last, after the base teardown.
        WM::closeAllWindow();
        frames(1);
        net::Communication::reset();
        exchanges.reset();
        global::UrlConfig::reset();
        MainShellTest::TearDown();
        rt::LocalTime::restoreTimeZone();
    }
    // Moves the server clock without firing the second signal. A test that wants pages to notice
    // the new time dispatches secondTimer_SN itself.
    void at(int h, int m, int s) {
        clock->init(static_cast<double>(rt::LocalTime::timeOfDayOn(kSomeDay, h, m, s, 0)));
    }
    std::vector<std::string> sent() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < exchanges->size(); ++i) names.push_back(exchanges->request(i).req);
        return names;
    }
    // Replies to the request with index i, counted from 0 over the whole test, under that
    // request's own handler name and the current server time. The tests use code 1 for success and
    // negative codes for refusals. fill runs before the reply is sent, and the frame afterwards
    // lets its effects show.
    void answer(std::size_t i, std::int32_t code, const std::function<void(msg::VossaS2CProto&)>& fill = {}) {
        msg::VossaS2CProto r = nettest::replyOf(exchanges->request(i).req, code, clock->serverTime());
        if (fill) fill(r);
        exchanges->reply(i, r);
        frames(1);
    }
    // Answers the newest request, so it belongs directly after the list request. At least one
    // request must exist, since size() - 1 would wrap around on zero.
    void answerList(std::vector<msg::HuodongswitchS2C> switches) {
        answer(exchanges->size() - 1, 1, [&](msg::VossaS2CProto& r) { r.huodongswitchs = switches; });
    }
    // Every call sends another list request, which is already in exchanges on return. The pages
    // are missing until that request is answered.
    std::shared_ptr<HuodongNewWindow> openHub() {
        auto window = WM::getWindowByClass<HuodongNewWindow>();
        window->open();
        frames(1);
        return window;
    }
    // The arrows lie by the page dots, where the tab bar (above the windows)
    // slides away while the hub opens.
    void tabBarSlidOff() { frames(ui::UiLayer::SLIDE_MS * 30 / 1000 + 2); }
    // Null while the hub is closed. Each opening has its own mediator, so a pointer kept from
    // before a close must be fetched again.
    static MDI_HuodongNew* hub() { return lightmvc::Context::getInjectInstance<MDI_HuodongNew>(); }
    // A dot on frame 2 is the marked one. Gives the first such index, or -1 when there are no dots
    // or none is marked.
    static int markedDot(const HuodongPagerMediator& m) {
        if (!m.dots()) return -1;
        for (std::size_t i = 0; i < m.dots()->marks().size(); ++i)
            if (m.dots()->marks()[i]->currentFrame() == 2) return static_cast<int>(i);
        return -1;
    }
    // Reads the latest floating text without clearing it, so an old text still answers if nothing
    // new was shown.
    std::string lastFlow() const { return flows->texts.empty() ? std::string() : flows->texts.back(); }
    std::shared_ptr<Item_HuodongIcon> icon(const HuodongNewWindow& window, int index) {
        return std::dynamic_pointer_cast<Item_HuodongIcon>(window._iconScroll->getRealyItemByIndex(index));
    }

    std::unique_ptr<nettest::FakeExchanges> exchanges;
    net::TimerModel* clock = nullptr;
    models::HuodongControlModel* events = nullptr;
    models::HuoDongModel* stamina = nullptr;
};

// A plain TEST, because measuring the art needs neither the shell nor a player.
TEST(HuodongArtTest, TheHubsArrowsLieBesideTheIconsAndOffThePages) {
    // Over the pages they would cover the rows' first characters and their item labels.
    const auto art = rt::ClipLibrary::create("WindowHuodongNew");
    for (const char* arrow : {"btn_left", "btn_right"})
        for (const char* area : {"pos_huodong", "pos_scroll_v_touxiang"}) {
            // Both rectangles are measured in the coordinates of the whole window, otherwise they
            // could not be compared.
            const rt::Rectangle a = art->getChildByName(area)->getBounds(art.get());
            const rt::Rectangle b = art->getChildByName(arrow)->getBounds(art.get());
            // Apart means separated along at least one axis, and touching edges count as apart: an
            // area from y 100 with height 50 and an arrow at y 150 pass.
            const bool apart = b.y >= a.y + a.height || b.y + b.height <= a.y || b.x >= a.x + a.width ||
                               b.x + b.width <= a.x;
            EXPECT_TRUE(apart) << arrow << " over " << area;
        }
}

TEST_F(HuodongTest, TheHubAsksOnceAndBuildsAPagePerMappedTypeOnSuccessOnly) {
    auto window = openHub();
    EXPECT_EQ(window->uiStatus()->s, true);
    EXPECT_EQ(window->uiStatus()->t, false);
    EXPECT_EQ(window->uiStatus()->u, true);
    ASSERT_EQ(sent(), std::vector<std::string>{"GetHuodongListHandler"});
    EXPECT_TRUE(hub()->pages().empty());
    // The refusal must leave the hub open but empty. The reopening below then has to ask again
    // rather than reuse anything.
    answer(0, -3);
    EXPECT_TRUE(hub()->pages().empty()) << "a refused list builds nothing";
    window->close();

    window = openHub();
    ASSERT_EQ(sent().size(), 2u);
    // The points event has no page class: no page, icon or dot, the others close up.
    answerList({switchOf(12)});
    auto* m = hub();
    // Three table rows but two pages. It is an ASSERT because the next lines index into the list.
    ASSERT_EQ(m->pages().size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<Item_New_Tili>(m->pages()[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<Item_New_Canbai>(m->pages()[1]));
    EXPECT_EQ(dynamic_cast<IHuodongItem&>(*m->pages()[1]).type(), "canbai");
    ASSERT_EQ(m->shownEntries().size(), 2u);
    EXPECT_EQ(m->dots()->marks().size(), 2u);
    EXPECT_EQ(markedDot(*m), 0);
    EXPECT_EQ(m->currentIndex(), 0);
    // The first of two pages is showing, so there is only somewhere to go on the right.
    EXPECT_FALSE(window->_btn_left->visible());
    EXPECT_TRUE(window->_btn_right->visible());
    ASSERT_TRUE(icon(*window, 1));
    EXPECT_EQ(icon(*window, 1)->nameText()->text(), "参拜");
    EXPECT_TRUE(icon(*window, 0)->selected());
}

TEST_F(HuodongTest, ArrowsAndIconsTurnThePagesAndTheDotsAndStripFollow) {
    auto window = openHub();
    answerList({});
    auto* m = hub();
    tabBarSlidOff();
    tap(*window->_btn_right->container());
    EXPECT_EQ(m->currentIndex(), 1);
    EXPECT_EQ(markedDot(*m), 1);
    EXPECT_TRUE(window->_btn_left->visible());
    EXPECT_FALSE(window->_btn_right->visible());
    EXPECT_TRUE(icon(*window, 1)->selected());
    EXPECT_FALSE(icon(*window, 0)->selected());
    // Calls the handler directly with an entry. Entries and pages share one order, so entry 0
    // leads to page 0.
    m->onClickIcon(m->shownEntries()[0]);
    EXPECT_EQ(m->currentIndex(), 0);
    EXPECT_EQ(markedDot(*m), 0);
    EXPECT_TRUE(icon(*window, 0)->selected());
    EXPECT_FALSE(icon(*window, 0)->enable()) << "the strip never selects by itself";
    // A cell's tap reaches the hub.
    rt::MouseEvent click(rt::MouseEvent::CLICK);
    icon(*window, 1)->dispatchEvent(click);
    EXPECT_EQ(m->currentIndex(), 1);
    // Without an open hub a cell's tap does nothing.
    const auto entry = m->shownEntries()[0];
    window->close();
    // This cell belongs to no strip but carries a real entry, so the open hub is the only thing
    // its tap lacks. No window owns it, hence the destory() call at the end.
    auto loose = std::make_shared<Item_HuodongIcon>();
    loose->loadData(entry);
    rt::MouseEvent again(rt::MouseEvent::CLICK);
    loose->dispatchEvent(again);
    EXPECT_FALSE(hub());
    loose->destory();
}

TEST_F(HuodongTest, OnePageOrNoneHidesBothArrowsAndTheEndArrowsChangeNothing) {
    // Sends the click event straight to the button's container, so a hidden arrow can be pressed
    // as well.
    const auto click = [](ui::Button& button) {
        core::QorEvent event(core::QorEvent::BUTTON_CLICK);
        button.container()->dispatchEvent(event);
    };
    // Two pages: the hidden arrow at either end, pressed all the same, stays on its page.
    auto window = openHub();
    answerList({});
    auto* m = hub();
    tabBarSlidOff();
    click(*window->_btn_left);
    EXPECT_EQ(m->currentIndex(), 0);
    EXPECT_EQ(markedDot(*m), 0);
    EXPECT_FALSE(window->_btn_left->visible());
    tap(*window->_btn_right->container());
    // The tap before this reached the last page, so one more step right must be ignored rather
    // than wrap round to page 0.
    click(*window->_btn_right);
    EXPECT_EQ(m->currentIndex(), 1);
    EXPECT_EQ(markedDot(*m), 1);
    EXPECT_FALSE(window->_btn_right->visible());
    EXPECT_TRUE(window->_btn_left->visible());
    window->close();
    frames(1);

    struct Case {
        const char* what;
        const char* rows;
        std::size_t pages;
    };
    for (const Case& c : {Case{"one page", R"(<node id="1" priority="1" type="tili" name="领取体力"/>)", 1},
                          Case{"no page", R"(<node id="12" priority="3" type="jifen" name="积分"/>)", 0}}) {
        SCOPED_TRACE(c.what);
        // The smaller table has to be in place before the list reply, as the pages are built from
        // it then.
        table("huodong", c.rows);
        window = openHub();
        // In the first case the switch names an event that has no row, in the second one that has
        // a row but no page class. Neither may add a page.
        answerList({switchOf(12)});
        m = hub();
        ASSERT_TRUE(m);
        EXPECT_EQ(m->pages().size(), c.pages);
        EXPECT_EQ(m->dots()->marks().size(), c.pages);
        EXPECT_FALSE(window->_btn_left->visible());
        EXPECT_FALSE(window->_btn_right->visible());
        click(*window->_btn_left);
        click(*window->_btn_right);
        // With no pages at all the index still stays at 0.
        EXPECT_EQ(m->currentIndex(), 0);
        EXPECT_FALSE(window->_btn_left->visible());
        EXPECT_FALSE(window->_btn_right->visible());
        window->close();
        frames(1);
    }
}

TEST_F(HuodongTest, ALaterListRebuildsThePagesAndClosingDestroysThem) {
    auto window = openHub();
    answerList({});
    // The copied list keeps the earlier pages alive after the hub drops them, so their state can
    // still be checked.
    const auto first = hub()->pages();
    const auto dots = hub()->dots();
    // Asks for the list again while the hub stays open, which makes the reply rebuild the pages in
    // place.
    net::C2SEmitter::requestHuodongInfo(false);
    answerList({});
    ASSERT_EQ(hub()->pages().size(), 2u);
    EXPECT_NE(hub()->pages()[0], first[0]);
    EXPECT_EQ(first[0]->numChildren(), 0) << "the earlier pages are destroyed";
    EXPECT_TRUE(dots->marks().empty());
    // An earlier page hears no second any more.
    at(12, 30, 1);
    clock->secondTimer_SN.dispatch();
    // Copied again, since hub() gives null once the window has closed.
    const auto built = hub()->pages();
    window->close();
    frames(1);
    for (const auto& page : built) EXPECT_EQ(page->numChildren(), 0);
    EXPECT_FALSE(hub());
}

TEST_F(HuodongTest, TheStaminaPageEnablesItsWindowsAndExplainsEveryRefusal) {
    auto window = openHub();
    answerList({});
    auto page = std::dynamic_pointer_cast<Item_HuodongTili_HuodongWindow>(hub()->pages()[0]);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->tiliText()->text(), "50");
    // The table writes the period with a tilde, and the page shows it with a hyphen.
    EXPECT_EQ(page->time1Text()->text(), "12:00-14:00");
    EXPECT_TRUE(page->lingqu1()->isEnabled());
    EXPECT_FALSE(page->lingqu2()->isEnabled());
    // A disabled button still reports its tap.
    tap(*page->lingqu2()->container());
    EXPECT_EQ(lastFlow(), "尚未开始");
    msg::UserS2C full = shellPlayer();
    full.currentTili = 100;
    full.tiliLimit = 100;
    playerReply(full);
    // The same button said a moment ago that its time had not come. Full stamina is therefore
    // reported ahead of the time.
    tap(*page->lingqu2()->container());
    EXPECT_EQ(lastFlow(), "体力已满，不能领取");
    full.currentTili = 20;
    playerReply(full);
    // Counted just before the tap, so this number is also the index of the claim request.
    const std::size_t before = exchanges->size();
    tap(*page->lingqu1()->container());
    ASSERT_EQ(exchanges->size(), before + 1);
    EXPECT_EQ(sent().back(), "Lingquhandler");
    answer(before, 1, [](msg::VossaS2CProto& r) {
        msg::HuodongS2C used;
        // One claim used reaches the limit of 1 from the const table.
        used.linquNoonCount = 1;
        r.huodong = used;
    });
    EXPECT_EQ(lastFlow(), "领取体力成功");
    // The next second shows the used window.
    at(12, 30, 2);
    clock->secondTimer_SN.dispatch();
    EXPECT_FALSE(page->lingqu1()->isEnabled());
    tap(*page->lingqu1()->container());
    EXPECT_EQ(lastFlow(), "已经领取");
    // The refused tap must not have sent a second claim.
    EXPECT_EQ(exchanges->size(), before + 1);
}

TEST_F(HuodongTest, TheWorshipPageShowsItsRowAndAnswersTheReply) {
    auto window = openHub();
    answerList({});
    auto page = std::dynamic_pointer_cast<Item_Huodong_CanbaiWindow>(hub()->pages()[1]);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->descText()->text(), "连续参拜3天");
    // Days counted so far over the days the current row asks for.
    EXPECT_EQ(page->timeText()->text(), "2/3");
    ASSERT_TRUE(std::dynamic_pointer_cast<JiangliMc>(page->itemPlace()->child()));
    EXPECT_TRUE(page->chongxing()->isEnabled());
    // The worship page is the second one, so it is brought into view and given 30 frames to settle
    // before its button is tapped.
    hub()->onClickIcon(hub()->shownEntries()[1]);
    frames(30);
    const std::size_t before = exchanges->size();
    tap(*page->chongxing()->container());
    ASSERT_EQ(exchanges->size(), before + 1);
    EXPECT_EQ(sent().back(), "CanBaihandler");
    const double now = clock->serverTime();
    answer(before, 1, [now](msg::VossaS2CProto& r) {
        msg::HuodongS2C done;
        // Three days meet row 1's demand, which opens the reward window. The time stamp is the
        // current server time, so today's worship counts as done and the button goes off.
        done.canbaiDay = 3;
        done.canbaiTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(now));
        r.huodong = done;
    });
    auto reward = WM::getCurrentOpenedWindowByClass<CommonRewardWindow>();
    ASSERT_TRUE(reward) << "the row's days reached";
    // The pointer form of any_cast gives null for another type instead of throwing, so the next
    // line can check both the type and the pack itself.
    const auto* pack = std::any_cast<std::shared_ptr<models::RewardsPackData>>(&reward->_params.value());
    ASSERT_TRUE(pack && *pack);
    EXPECT_EQ((*pack)->bonus_money, 1000);
    EXPECT_EQ((*pack)->itemPairs(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1005, 1}}));
    reward->close();
    EXPECT_EQ(page->timeText()->text(), "3/3");
    EXPECT_FALSE(page->chongxing()->isEnabled());
    tap(*page->chongxing()->container());
    EXPECT_EQ(lastFlow(), "已经参拜过了");

    // The next row, one day counted: the money text; a refusal: its text.
    net::C2SEmitter::canbai();
    answer(exchanges->size() - 1, 1, [](msg::VossaS2CProto& r) {
        msg::HuodongS2C next;
        // Row 2 with 1 of 5 days falls short, so its 2000 copper is only announced as text and no
        // reward window opens.
        next.canbaiXid = 2;
        next.canbaiDay = 1;
        r.huodong = next;
    });
    EXPECT_EQ(lastFlow(), "获得2000铜钱");
    EXPECT_EQ(page->descText()->text(), "连续参拜5天");
    EXPECT_FALSE(WM::getCurrentOpenedWindowByClass<CommonRewardWindow>());
    net::C2SEmitter::canbai();
    answer(exchanges->size() - 1, -16);
    // The money text came in between, so this is a new message and not the one left from the tap
    // above.
    EXPECT_EQ(lastFlow(), "已经参拜过了");
}

TEST_F(HuodongTest, TheOlderWindowShowsBothPagesWithoutARequestAndItsMusic) {
    // Gives the window some earlier music to return to when it closes.
    core::Music::play("bg");
    // Compared by count rather than with zero, so the check covers just what opening this window
    // sends.
    const std::size_t before = exchanges->size();
    auto window = WM::getWindowByClass<HuodongWindow>();
    window->open();
    frames(1);
    auto* m = lightmvc::Context::getInjectInstance<MDI_Huodong>();
    ASSERT_TRUE(m);
    ASSERT_EQ(m->pages().size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<Item_HuodongTili_HuodongWindow>(m->pages()[0]));
    EXPECT_EQ(m->dots()->marks().size(), 2u);
    EXPECT_EQ(exchanges->size(), before);
    EXPECT_EQ(core::Music::curBackMusic, "huodong");
    tap(*window->_btn_right->container());
    EXPECT_EQ(m->currentIndex(), 1);
    tap(*window->_btn_close->container());
    EXPECT_EQ(core::Music::curBackMusic, "bg");
    EXPECT_FALSE(lightmvc::Context::getInjectInstance<MDI_Huodong>());
}

}  // namespace
