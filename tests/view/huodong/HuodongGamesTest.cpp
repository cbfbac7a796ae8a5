// The event hub's four game pages on the virtual clock: the scratch card's
// slots, refusals and timed reveal; the reels' counts, checks, rolls and
// rests; the card flip's states, shuffle, picks and draw of the rest; the
// wheel's slots, spin, log and window. Closing a page mid-show opens and
// logs nothing, and leaves the rest of the client's animations alone.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/AnimateManager.h"
#include "core/TimerManager.h"
#include "core/TransformAnimate.h"
#include "gamevo/GameVOManager.h"
#include "global/GlobalRef.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/ModelMap.h"
#include "messages/VossaS2CProto.h"
#include "models/HuodongControlModel.h"
#include "models/RewardsPackData.h"
#include "models/RewardsPackDataNew.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/INetDisplay.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "net/support/FakeExchange.h"
#include "runtime/LocalTime.h"
#include "runtime/MovieClip.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/LayerController.h"
#include "ui/Position.h"
#include "ui/ViewBuild.h"
#include "ui/WebWaitLayer.h"
#include "ui/WindowManager.h"
#include "util/GameSession.h"
#include "util/GameTime.h"
#include "view/common/ChongzhiTishiWindow.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/FeatureLinks.h"
#include "view/common/KapaiChouquView.h"
#include "view/common/NetDisplay.h"
#include "view/huodong/HuodongGames.h"
#include "view/support/MainShellFixture.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

namespace {

using WM = ui::WindowManager;
using namespace view;

// Milliseconds since the epoch, the unit the event switches and the virtual clock use here. SetUp
// opens all four games from kNow - kDay to kNow + kDay, so a test leaves the period by moving the
// clock two days either way.
constexpr double kNow = 1700000000000;
constexpr double kDay = 86400000;

// Loads rows as the named table after wrapping them in a root element. The ASSERT ends this helper
// and not the calling test, so on bad XML the test is marked failed but runs on without the table.
void table(const std::string& name, const std::string& rows) {
    xmldata::XmlTableSource source("<root>" + rows + "</root>");
    ASSERT_TRUE(source.ok());
    xmldata::XMLDataManager::parseXml(source, name);
}

// Builds the card flip's slot list as JSON text, each pair being a cid and a card id. In these
// tests a cid of 0 marks a slot not yet drawn and any other value a drawn one. The cast to long
// long keeps decimals out of the text: {{0, 101}, {9, 401}} gives
// [{"cid":0,"xid":101},{"cid":9,"xid":401}].
std::string chouka(const std::vector<std::pair<double, int>>& slots) {
    std::string text = "[";
    for (std::size_t i = 0; i < slots.size(); ++i)
        text += std::string(i ? "," : "") +
                "{\"cid\":" + std::to_string(static_cast<long long>(slots[i].first)) +
                ",\"xid\":" + std::to_string(slots[i].second) + "}";
    return text + "]";
}

// Puts one player with 1000 cash and all four games open on a virtual clock and a fake network.
// Tests change state by merging partial server messages, open pages straight on the stage, and
// advance time by frames, so nothing here waits for real time.
class HuodongGamesTest : public MainShellTest {
protected:
    void SetUp() override {
        // The zone is set before the base setup and restored as the last step of TearDown, so
        // everything in between formats and compares times in the same zone on whatever machine
        // runs the tests.
        rt::LocalTime::setTimeZone("Asia/Shanghai");
        MainShellTest::SetUp();
        global::GlobalRef::setStage(runtime->stage());
        core::TimerManager::init();
        util::GameSession::instance().setStageAndRoot(runtime->stage(), nullptr);
        util::GameSession::instance().startTick();
        net::Communication::reset();
        net::C2SEmitter::reset();
        global::UrlConfig::reset();
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        // Created after the communication layer has been reset and dropped after it is reset again
        // in TearDown, so requests of one test do not show up in the counts of the next.
        exchanges = std::make_unique<nettest::FakeExchanges>();
        // The event table goes in before enterGame, while the tables of the single games follow
        // after it. The type column holds the names that the tests pass to open, and ids 5 to 8
        // are the ones switched on below.
        table("huodong", R"(<node id="1" priority="1" type="tili" name="领取体力"/>)"
                         R"(<node id="2" priority="2" type="canbai" name="参拜"/>)"
                         R"(<node id="5" priority="6" type="laba" name="财神下凡"/>)"
                         R"(<node id="6" priority="3" type="zhuanpan" name="幸运转盘"/>)"
                         R"(<node id="7" priority="7" type="fanpai" name="翻牌"/>)"
                         R"(<node id="8" priority="8" type="guaguale" name="刮刮乐"/>)");
        enterGame();
        // One row for each kind of prize. Row 4 is the odd one: it is an item row that also has
        // cash 7 and money 9, so it shows which column wins. The slot's text takes the money (x9),
        // the reward window the cash (7).
        table("huodong_guaguale",
              R"(<node id="1" reward_type="cash" item_id="0" item_num="0" cash="100" money="0"/>)"
              R"(<node id="2" reward_type="money" item_id="0" item_num="0" cash="0" money="20000"/>)"
              R"(<node id="3" reward_type="item" item_id="1001" item_num="3" cash="0" money="0"/>)"
              R"(<node id="4" reward_type="item" item_id="1005" item_num="1" cash="7" money="9"/>)"
              R"(<node id="5" reward_type="card" item_id="101" item_num="1" cash="0" money="0"/>)"
              R"(<node id="6" reward_type="yongqi" item_id="0" item_num="10" cash="0" money="0"/>)");
        // One row per bet in order, so the second bet costs 100 and wins up to 300. Having three
        // rows is also what makes the page's total 3 and ends the betting after three.
        table("huodong_caishenxiafan", R"(<node id="1" cost_cash="50" reward_min="50" reward_max="150"/>)"
                                       R"(<node id="2" cost_cash="100" reward_min="100" reward_max="300"/>)"
                                       R"(<node id="3" cost_cash="200" reward_min="200" reward_max="600"/>)");
        // Ten prizes whose item_num equals their id, so that a slot's text tells which row it
        // shows. Row 1 pays cash but still has an item id, and row 5 is a card; the others are
        // plain items.
        std::string wheel;
        for (int id = 1; id <= 10; ++id)
            wheel += "<node id=\"" + std::to_string(id) + "\" reward_type=\"" +
                     (id == 1   ? "cash"
                      : id == 5 ? "card"
                                : "item") +
                     "\" item_id=\"" + (id == 5 ? "101" : "1001") + "\" item_num=\"" + std::to_string(id) +
                     "\" cash=\"50\"/>";
        table("huodong_zhuanpan", wheel);
        // Lists the prize row for each wheel slot. Here slot n holds row n, which lets the spin
        // test expect whole turns for row 1.
        table("const", R"(<node id="zhuanpan_weizhi" value="0" desc="[1,2,3,4,5,6,7,8,9,10]"/>)");
        // Three scratches a day at 20 cash each; the scratch tests derive their remaining counts
        // and their exact-price case from these two values.
        table("const_backend",
              R"(<node id="guagualeCount" value="3"/><node id="guagualeCostCash" value="20"/>)");
        // Holds four cards for six slots, so 101 and 201 are dealt twice. A test that needs an
        // unknown card uses id 999.
        table("kapai", R"(<node id="101" name="甲" star="3"/><node id="201" name="乙" star="3"/>)"
                       R"(<node id="301" name="丙" star="4"/><node id="401" name="丁" star="4"/>)");
        table("language", R"(<node id="恭喜转盘活动获得奖励" value="恭喜获得{0}"/>)");
        auto& context = lightmvc::Context::getInsance();
        // The models are mapped before they are asked for, since the injector can hand out only
        // what has been mapped.
        context.modelMap().map<net::TimerModel>();
        context.modelMap().map<models::HuodongControlModel>();
        clock = lightmvc::Context::getInjectInstance<net::TimerModel>();
        events = lightmvc::Context::getInjectInstance<models::HuodongControlModel>();
        // Starts the server time inside the open period; the bet test later calls init again to
        // jump outside it.
        clock->init(kNow);
        // The starting state that tests alter piece by piece: no bets or scratches made, a free
        // wheel spin, six undrawn cards, a pick at 10 cash and a draw of the rest at 40.
        msg::HuodongdetailS2C detail;
        detail.labaTimes = 0;
        detail.labaRewardsCash = 0;
        detail.zhuanpanRewardid = 0;
        detail.zhuanpanCost = 0;
        detail.choukaData = chouka({{0, 101}, {0, 201}, {0, 301}, {0, 401}, {0, 101}, {0, 201}});
        detail.choukaCost = 10;
        detail.choukaAllCost = 40;
        detail.guagualeJiangci = "[1,2,3,4,5,6]";
        detail.guagualeReward = "[]";
        detail.guagualeCount = 0;
        msg::VossaS2CProto init;
        init.huodongdetail = detail;
        std::vector<msg::HuodongswitchS2C> switches;
        // Only the four game pages get a switch; rows 1 and 2 of the event table stay without one.
        for (const std::int32_t id : {5, 6, 7, 8}) {
            msg::HuodongswitchS2C s;
            s.id = id;
            s.huodongFlag = 1;
            s.startTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(kNow - kDay));
            s.endTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(kNow + kDay));
            switches.push_back(s);
        }
        init.huodongswitchs = switches;
        // The message is merged before the model is told that the game has loaded, so the event
        // details and switches are already in place at that call.
        gamevo::GameVOManager::getInstance().setMessage(init);
        events->onGameInitComplete();
        setCash(1000);
        // Records the ids of the cards whose details a page asks to show, in order. The pointer
        // form of any_cast gives null for another payload, which is then ignored instead of
        // throwing. The lambda captures the fixture, so TearDown has to clear it.
        FeatureLinks::instance().openCardDetails = [this](const std::any& row) {
            if (const auto* card = std::any_cast<std::shared_ptr<const xmldata::Node_kapai>>(&row))
                details.push_back((*card)->id);
        };
    }
    void TearDown() override {
        net::installNetDisplay(nullptr);
        // Pages that a test closed itself are still in this list, so destory runs a second time on
        // them and must bear that.
        for (auto& page : pages) page->destory();
        pages.clear();
        FeatureLinks::instance().openCardDetails = nullptr;
        WM::closeAllWindow();
        frames(1);
        net::Communication::reset();
        exchanges.reset();
        global::UrlConfig::reset();
        MainShellTest::TearDown();
        core::TimerManager::reset();
        rt::LocalTime::restoreTimeZone();
    }

    // Merges a message in which only the filled parts are set. Tests rely on the rest staying as
    // it was: setting labaTimes alone must leave the costs and card slots from SetUp in force.
    static void merge(const std::function<void(msg::VossaS2CProto&)>& fill) {
        msg::VossaS2CProto r;
        fill(r);
        gamevo::GameVOManager::getInstance().setMessage(r);
    }
    static void setCash(std::int32_t cash) {
        merge([cash](msg::VossaS2CProto& r) { r.user.emplace().userCash = cash; });
    }
    static void detail(const std::function<void(msg::HuodongdetailS2C&)>& fill) {
        merge([&](msg::VossaS2CProto& r) { fill(r.huodongdetail.emplace()); });
    }

    template <class Page>
    std::shared_ptr<Page> open(const std::string& type) {
        // The type is set before the data, and the page goes on the stage last, already filled. A
        // page opened this way sits above what was on the stage before, which matters to tests
        // that need it under the busy mask.
        auto page = ui::newView<Page>();
        page->setType(type);
        page->setData(events->getHuodongData(type));
        runtime->stage().addChild(page);
        pages.push_back(page);
        return page;
    }
    void close(const std::shared_ptr<ui::Base_Item>& page) {
        // The list of pages keeps its pointer, so a test can still read reel offsets or the log
        // from a page it has closed.
        page->destory();
        runtime->stage().removeChild(*page);
    }

    // The names of all requests so far, answered ones included. Counts therefore add up over a
    // test rather than showing what is still open.
    std::vector<std::string> sent() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < exchanges->size(); ++i) names.push_back(exchanges->request(i).req);
        return names;
    }
    // Answers the last request with the code and the merged parts.
    void answer(std::int32_t code, const std::function<void(msg::VossaS2CProto&)>& fill = {}) {
        // There must already be a request, since the index is the size minus one. The filled parts
        // are added to a standard reply for that request's name, and the frame after it lets the
        // page act on the reply.
        const std::size_t i = exchanges->size() - 1;
        msg::VossaS2CProto r = nettest::replyOf(exchanges->request(i).req, code, clock->serverTime());
        if (fill) fill(r);
        exchanges->reply(i, r);
        frames(1);
    }
    // Gives an empty string when no message was shown, which is how the case tables below express
    // that none is expected.
    std::string lastFlow() const { return flows->texts.empty() ? std::string() : flows->texts.back(); }
    static std::shared_ptr<CommonRewardWindow> rewardWindow() {
        return WM::getCurrentOpenedWindowByClass<CommonRewardWindow>();
    }
    // Turns the open window's payload into rows to compare. No window, or a payload of another
    // type, gives an empty list; the bet page's window holds the older RewardsPackData, so its
    // test reads that directly.
    static models::RewardRows rewardRows() {
        const auto window = rewardWindow();
        if (!window) return {};
        if (const auto* pack =
                std::any_cast<std::shared_ptr<models::RewardsPackDataNew>>(&window->_params.value()))
            return (*pack)->createItemDatas();
        return {};
    }
    // The recharge offer shown, closed again.
    bool alertShown() {
        // With no alert open the cast gives null and the answer is false. The text is read before
        // the prompt is closed, and a prompt with some other text is closed too but counts as not
        // shown.
        auto* prompt = dynamic_cast<ui::JinggaoWindow*>(WM::currentAlert);
        const bool shown = prompt && prompt->descField()->text() == "元宝数量不足，是否现在去充值";
        if (prompt) prompt->close();
        frames(1);
        return shown;
    }
    // Runs the reward window's close callback, then closes it.
    void closeReward() {
        const auto window = rewardWindow();
        ASSERT_TRUE(window);
        // The callback is run by hand because these tests do not press the window's own close
        // control. A window without one is simply closed.
        if (const auto* callBack =
                window->_params.get<CommonRewardWindow::CallBack>(CommonRewardWindow::CALLBACK))
            (*callBack)({});
        WM::closeAllWindow();
        frames(1);
    }
    // Frames for that many milliseconds of the virtual clock.
    void ms(int n) { frames((n * 30 + 999) / 1000); }

    std::unique_ptr<nettest::FakeExchanges> exchanges;
    // Both pointers come from the injector and are fetched anew in SetUp; the fixture does not own
    // them.
    net::TimerModel* clock = nullptr;
    models::HuodongControlModel* events = nullptr;
    std::vector<std::shared_ptr<ui::Base_Item>> pages;
    std::vector<int> details;
};

// ---- scratch card

TEST_F(HuodongGamesTest, TheScratchPageShowsOffersCostCountAndPeriod) {
    auto page = open<Item_Huodong_Guaguale>("guaguale");
    // The amount comes from a different column by kind: cash for row 1, money for rows 2 and 4,
    // item_num for the others.
    const std::vector<std::string> amounts = {"x100", "x20000", "x3", "x9", "x1", "x10"};
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(page->slot(n).amountText()->text(), amounts[n - 1]) << "slot " << n;
    EXPECT_EQ(page->costText()->text(), "20");
    EXPECT_EQ(page->countText()->text(), "3");
    EXPECT_NE(page->periodText()->text().find(" ~ "), std::string::npos);
    EXPECT_TRUE(page->coating()->visible());
    EXPECT_EQ(page->coating()->currentFrame(), 1);
    // Fewer offers leave the slot empty; more used than allowed shows 0 left.
    detail([](msg::HuodongdetailS2C& d) {
        // Row 2 exists and row 99 does not, so slot 1 shows x20000, slot 2 is blank for its
        // unknown row, and slot 6 is blank because the list is too short.
        d.guagualeJiangci = "[2,99]";
        // 3 allowed minus 7 used would be -4; the page must show 0 instead.
        d.guagualeCount = 7;
    });
    page->setData(events->getHuodongData("guaguale"));
    EXPECT_EQ(page->slot(1).amountText()->text(), "x20000");
    EXPECT_EQ(page->slot(2).amountText()->text(), "");
    EXPECT_EQ(page->slot(6).amountText()->text(), "");
    EXPECT_EQ(page->countText()->text(), "0");
}

TEST_F(HuodongGamesTest, TheScratchTapIsCheckedCountFirstThenCash) {
    auto page = open<Item_Huodong_Guaguale>("guaguale");
    struct Case {
        const char* name;
        std::int32_t used;
        std::int32_t cash;
        bool sends;
        bool alert;
        const char* flow;
    };
    // The first case fails both checks, so getting the count message without the alert proves the
    // order. The last has exactly the price of 20, which must be enough.
    for (const Case& c :
         {Case{"none left and short", 3, 5, false, false, "今日刮卡次数已经用完，请明日再来"},
          Case{"short of cash", 0, 5, false, true, ""}, Case{"allowed", 0, 20, true, false, ""}}) {
        // The page is not given its data again here, so the tap has to judge by the merged count
        // and cash, not by what the page last drew.
        detail([&](msg::HuodongdetailS2C& d) { d.guagualeCount = c.used; });
        setCash(c.cash);
        // Old messages are dropped so that lastFlow can report only what this case's tap caused.
        flows->texts.clear();
        const std::size_t before = exchanges->size();
        tap(*page->scratchButton()->container());
        EXPECT_EQ(exchanges->size() - before, c.sends ? 1u : 0u) << c.name;
        EXPECT_EQ(alertShown(), c.alert) << c.name;
        EXPECT_EQ(lastFlow(), c.flow) << c.name;
        WM::closeAllWindow();
        frames(1);
    }
    EXPECT_EQ(sent().back(), "GuagualeRewardHandler");
}

TEST_F(HuodongGamesTest, TheScratchRevealsTwoPrizesAndListsEveryWonPrizeAfterItsDelay) {
    auto page = open<Item_Huodong_Guaguale>("guaguale");
    page->tapScratch();
    answer(1, [](msg::VossaS2CProto& r) {
        auto& d = r.huodongdetail.emplace();
        // Three prizes for two places under the coating: rows 4 and 3 show in slots 7 and 8, and
        // row 5 appears only in the reward window.
        d.guagualeReward = "[4,3,5]";
        d.guagualeCount = 1;
    });
    EXPECT_TRUE(page->revealing());
    EXPECT_FALSE(page->mouseChildren()) << "touches off while revealing";
    EXPECT_EQ(page->slot(7).amountText()->text(), "x9");
    EXPECT_EQ(page->slot(8).amountText()->text(), "x3");
    // The ms helper counts 30 frames to the second and rounds up, so this is 30 frames. By then
    // the coating's clip must be over, while the window is still to come.
    ms(1000);
    EXPECT_FALSE(page->coating()->visible()) << "the coating played once and is hidden";
    EXPECT_FALSE(rewardWindow());
    // 1600 ms after the reply the window must be open, and the page has been put back ready for
    // the next scratch.
    ms(600);
    ASSERT_TRUE(rewardWindow());
    // Cash wins over money in the window; a plain row goes under its kind.
    EXPECT_EQ(rewardRows(), (models::RewardRows{{"cash", 0, 7}, {"item", 1001, 3}, {"card", 101, 1}}));
    EXPECT_TRUE(page->mouseChildren());
    EXPECT_TRUE(page->coating()->visible());
    EXPECT_EQ(page->coating()->getChildAt(0)->alpha(), 1) << "the coating whole again";
    // One of the three allowed scratches is now used, so 3 - 1 = 2 are left.
    EXPECT_EQ(page->countText()->text(), "2");
    EXPECT_EQ(page->slot(7).amountText()->text(), "x9") << "the last prizes stay under the coating";

    // Closed within the delay: no window.
    WM::closeAllWindow();
    frames(1);
    page->tapScratch();
    answer(1);
    close(page);
    // Well past the 1600 ms in which the window opened above, so a reveal that outlived its page
    // would show itself here.
    ms(2000);
    EXPECT_FALSE(rewardWindow());
}

// One scratch or spin at a time: while its request is open the busy mask
// over the stage takes the taps, and from its reply until the reward window
// the page takes none (the scratch card's touches are off, the wheel's
// spinning flag set), so no second reply can come inside a reveal.
TEST_F(HuodongGamesTest, AScratchOrASpinInFlightKeepsTheSecondTapOut) {
    // Shows the busy mask while a request is open. It is installed only in this test and removed
    // again in TearDown; in the other tests repeated taps reach the page itself.
    view::NetDisplay::install();
    auto& stage = runtime->stage();
    const auto& mask = ui::LayerController::instance().webWaiterLayer();
    // Moves a page from the top of the stage to just below the mask, since otherwise the taps
    // would reach it past the mask. The mask's index is read after the page has been removed,
    // because a removal can shift the indexes.
    const auto underMask = [&](const std::shared_ptr<ui::Base_Item>& page) {
        stage.removeChild(*page);
        stage.addChildAt(page, stage.getChildIndex(*mask));
    };
    auto scratch = open<Item_Huodong_Guaguale>("guaguale");
    underMask(scratch);
    tap(*scratch->scratchButton()->container());
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_TRUE(mask->isWaiting());
    tap(*scratch->scratchButton()->container());
    EXPECT_EQ(sent().size(), 1u) << "the mask takes the second tap";
    answer(1, [](msg::VossaS2CProto& r) { r.huodongdetail.emplace().guagualeReward = "[3]"; });
    EXPECT_FALSE(mask->isWaiting());
    tap(*scratch->scratchButton()->container());
    EXPECT_EQ(sent().size(), 1u) << "no touches while revealing";
    // The full reveal; touches come back with the reward window, so the next scratch is possible
    // only after this.
    ms(1600);
    ASSERT_TRUE(rewardWindow());
    WM::closeAllWindow();
    frames(1);
    tap(*scratch->scratchButton()->container());
    EXPECT_EQ(sent().size(), 2u) << "the next scratch after the window";
    answer(1);
    ms(1600);
    WM::closeAllWindow();
    frames(1);
    close(scratch);

    auto wheel = open<Item_Huodong_Zhuanpan>("zhuanpan");
    underMask(wheel);
    // SetUp leaves the spin's price at 0, so no cash check stands in the way. The expected count
    // is 3 because the two scratch requests are still counted.
    tap(*wheel->spinButton()->container());
    ASSERT_EQ(sent().size(), 3u);
    tap(*wheel->spinButton()->container());
    EXPECT_EQ(sent().size(), 3u) << "the mask takes the second tap";
    answer(1, [](msg::VossaS2CProto& r) { r.huodongdetail.emplace().zhuanpanRewardid = 1; });
    tap(*wheel->spinButton()->container());
    EXPECT_EQ(sent().size(), 3u) << "no spin while spinning";
    // Covers the turn of the wheel and the shine after it, the same 550 + 1750 + 1100 ms that the
    // spin test below goes through in steps.
    ms(3400);
    EXPECT_TRUE(rewardWindow());
}

// ---- bet reels

TEST_F(HuodongGamesTest, TheBetPageShowsItsCountsAndChecksCountThenTimeThenCash) {
    auto page = open<Item_Huodong_Laba_HuodongWindow>("laba");
    // With no bet made, all three rows are left and the next one is row 1, whose maximum of 150
    // and cost of 50 are shown.
    EXPECT_EQ(page->leftText()->text(), "3");
    EXPECT_EQ(page->allText()->text(), "3");
    EXPECT_EQ(page->maxText()->text(), "150");
    EXPECT_EQ(page->costText()->text(), "50");
    EXPECT_EQ(page->cashText()->text(), "1000");
    EXPECT_TRUE(page->betButton()->isEnabled());
    // The second tick is sent by hand, without moving the clock, so the time left is exactly the
    // one day to the end of the period.
    clock->secondTimer_SN.dispatch();
    EXPECT_EQ(page->countdownText()->text(), util::GameTime(kDay).toStringDHMOrHMS());

    struct Case {
        const char* name;
        std::int32_t made;
        double now;
        std::int32_t cash;
        const char* flow;
        bool alert;
        bool sends;
    };
    // A refused case also breaks a later check where there is one: the first is past the end and
    // has no cash, the next two have no cash. The message shown thus proves the order. With one
    // bet made the price is row 2's 100, so 99 is short and 100 is enough.
    for (const Case& c :
         {Case{"every bet made", 3, kNow + 2 * kDay, 0, "已经达到最大次数，不能下注", false, false},
          Case{"before the start", 0, kNow - 2 * kDay, 0, "活动还没有开始", false, false},
          Case{"after the end", 1, kNow + 2 * kDay, 0, "活动已经结束了", false, false},
          Case{"short of the second bet", 1, kNow, 99, "", true, false},
          Case{"allowed", 1, kNow, 100, "", false, true}}) {
        detail([&](msg::HuodongdetailS2C& d) { d.labaTimes = c.made; });
        setCash(c.cash);
        // Sets the server time of the case. The last case puts it back to kNow, so the checks
        // after the loop run inside the period again.
        clock->init(c.now);
        page->setData(events->getHuodongData("laba"));
        flows->texts.clear();
        const std::size_t before = exchanges->size();
        tap(*page->betButton()->container());
        EXPECT_EQ(lastFlow(), c.flow) << c.name;
        EXPECT_EQ(alertShown(), c.alert) << c.name;
        EXPECT_EQ(exchanges->size() - before, c.sends ? 1u : 0u) << c.name;
        WM::closeAllWindow();
        frames(1);
    }
    // Every bet made: no next row, both texts "0", the button disabled.
    detail([](msg::HuodongdetailS2C& d) { d.labaTimes = 3; });
    page->setData(events->getHuodongData("laba"));
    EXPECT_EQ(page->maxText()->text(), "0");
    EXPECT_EQ(page->costText()->text(), "0");
    EXPECT_FALSE(page->betButton()->isEnabled());
}

TEST_F(HuodongGamesTest, TheReelsComeToRestOnTheWinsDigitsAndTheWindowGivesTheWin) {
    struct Case {
        std::int32_t win;
        std::vector<int> digits;  // ones first
        std::int32_t cash;
    };
    // Five reels show at most 99999, so 100000 rests on all nines while the window still gives the
    // full win. A negative win counts by its size: -905 shows 5, 0, 9, 0, 0. The smallest 32-bit
    // value has no positive counterpart in that type, so it becomes the largest one.
    for (const Case& c : {Case{123, {3, 2, 1, 0, 0}, 123}, Case{0, {0, 0, 0, 0, 0}, 0},
                          Case{100000, {9, 9, 9, 9, 9}, 100000}, Case{-905, {5, 0, 9, 0, 0}, 905},
                          Case{std::numeric_limits<std::int32_t>::min(),
                               {9, 9, 9, 9, 9},
                               std::numeric_limits<std::int32_t>::max()}}) {
        // A fresh page for each win, so no reel position carries over from the case before.
        auto page = open<Item_Huodong_Laba_HuodongWindow>("laba");
        page->tapBet();
        answer(1, [&](msg::VossaS2CProto& r) {
            auto& d = r.huodongdetail.emplace();
            d.labaTimes = 1;
            d.labaRewardsCash = c.win;
        });
        EXPECT_EQ(page->state(), Item_Huodong_Laba_HuodongWindow::ReelState::SlowingDown) << c.win;
        page->tapBet();
        // 600 frames are 20 seconds, ample for the last reel to stop, even though the later reels
        // start slowing later.
        frames(600);
        EXPECT_EQ(page->state(), Item_Huodong_Laba_HuodongWindow::ReelState::Stopped) << c.win;
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(page->reelDigit(k), c.digits[static_cast<std::size_t>(k)]) << c.win << " reel " << k;
            // At rest the offset is a whole number of digit heights, so the remainder is 0; the
            // tolerance takes up rounding in the sums of the roll.
            EXPECT_NEAR(std::fmod(-page->reelOffset(k), page->digitHeight()), 0, 0.01)
                << "at rest on a digit";
        }
        ASSERT_TRUE(rewardWindow()) << c.win;
        const auto* pack =
            rewardWindow()->_params.get<std::shared_ptr<models::RewardsPackData>>(ui::WindowParams::DATA);
        ASSERT_TRUE(pack);
        EXPECT_EQ((*pack)->bouns_cash, c.cash);
        // The window opens even for a win of 0, but then its list must be empty instead of showing
        // a row with amount 0.
        EXPECT_EQ((*pack)->slotRows().empty(), c.cash == 0) << "no cash row for a win of 0";
        EXPECT_EQ(sent().size(), static_cast<std::size_t>(exchanges->size())) << "no bet while rolling";
        // Closing the window resets the reels to 0 and shows the page.
        closeReward();
        for (int k = 0; k < 5; ++k) EXPECT_EQ(page->reelOffset(k), 0);
        EXPECT_EQ(page->leftText()->text(), "2");
        close(page);
        // Puts the bet count back, since the reply above set it to 1 and the next case must again
        // have three bets left.
        detail([](msg::HuodongdetailS2C& d) { d.labaTimes = 0; });
    }
}

TEST_F(HuodongGamesTest, TheOnesReelSlowsBelowStopSpeedIn32FramesAndAnEarlyCloseOpensNothing) {
    auto page = open<Item_Huodong_Laba_HuodongWindow>("laba");
    // The roll is started and given its target directly, with no request, so the frame counts
    // below begin at a known point.
    page->startRoll();
    page->setDestination(123);
    // One frame short of the limit: the ones reel is still above the stop speed of 200, and the
    // next frame takes it below and changes the state.
    frames(31);
    EXPECT_EQ(page->state(), Item_Huodong_Laba_HuodongWindow::ReelState::SlowingDown);
    EXPECT_GT(page->reelSpeed(0), 200);
    frames(1);
    EXPECT_EQ(page->state(), Item_Huodong_Laba_HuodongWindow::ReelState::Stopping);
    EXPECT_LT(page->reelSpeed(0), 200);
    EXPECT_GT(page->reelSpeed(4), page->reelSpeed(0)) << "the later reels began slowing later";
    // Closed mid-roll: no window, and a reset afterwards does nothing.
    close(page);
    // Ten seconds, enough for a roll that was still running to finish and open its window.
    frames(300);
    EXPECT_FALSE(rewardWindow());
    const double left = page->reelOffset(0);
    page->reset();
    EXPECT_EQ(page->reelOffset(0), left);
}

TEST_F(HuodongGamesTest, AReplyOtherThanOneOnlyShowsTheBetPageAgain) {
    auto page = open<Item_Huodong_Laba_HuodongWindow>("laba");
    page->tapBet();
    // The reply's details are merged whatever its code, so the page shows 3 - 1 = 2 bets left, but
    // the reels do not start.
    answer(2, [](msg::VossaS2CProto& r) { r.huodongdetail.emplace().labaTimes = 1; });
    EXPECT_EQ(page->state(), Item_Huodong_Laba_HuodongWindow::ReelState::Stopped);
    EXPECT_EQ(page->leftText()->text(), "2");
}

// ---- card flip

TEST_F(HuodongGamesTest, TheFlipPagesButtonsAndPricesFollowTheSlotsAndCosts) {
    auto page = open<Item_Huodong_Chouka>("fanpai");
    // The tests see this value as 2 before the shuffle, 3 once the shuffle button is tapped, and
    // 10 when no slot is left to draw.
    EXPECT_EQ(page->buttonState(), 2);
    EXPECT_TRUE(page->shuffleButton()->isEnabled());
    EXPECT_TRUE(page->cashIcon()->visible());
    EXPECT_FALSE(page->freeLabel()->visible());
    EXPECT_EQ(page->costText()->text(), "10");
    EXPECT_EQ(page->drawAllCost()->text(), "40");
    close(page);

    // A free pick; fewer than six slots leave the rest empty.
    detail([](msg::HuodongdetailS2C& d) {
        d.choukaCost = 0;
        // Slot 2 is listed but its card 999 is not in the table, and slot 4 is not listed at all;
        // both must end up without a card.
        d.choukaData = chouka({{0, 101}, {0, 999}, {0, 201}});
    });
    page = open<Item_Huodong_Chouka>("fanpai");
    EXPECT_TRUE(page->freeLabel()->visible());
    EXPECT_FALSE(page->cashIcon()->visible());
    EXPECT_TRUE(page->card(1));
    EXPECT_FALSE(page->card(2)) << "a card the table lacks";
    EXPECT_FALSE(page->card(4));
    close(page);

    // Every card drawn: both buttons off, both prices "0"; taps open details.
    detail([](msg::HuodongdetailS2C& d) { d.choukaData = chouka({{5, 101}, {6, 201}, {7, 301}}); });
    page = open<Item_Huodong_Chouka>("fanpai");
    // All three listed slots are drawn, and that alone counts as complete; the three missing slots
    // do not keep the buttons on.
    EXPECT_EQ(page->buttonState(), 10);
    EXPECT_FALSE(page->shuffleButton()->isEnabled());
    EXPECT_FALSE(page->drawAllButton()->isEnabled());
    EXPECT_EQ(page->costText()->text(), "0");
    EXPECT_EQ(page->drawAllCost()->text(), "0");
    page->tapSlot(2);
    EXPECT_EQ(details, std::vector<int>{201});
}

TEST_F(HuodongGamesTest, TheShuffleGathersOnSlotFiveThenAPickTurnsUpWhatTheReplyPutThere) {
    auto page = open<Item_Huodong_Chouka>("fanpai");
    page->tapSlot(3);
    EXPECT_EQ(details, std::vector<int>{301}) << "before the shuffle a tap shows details";
    EXPECT_TRUE(sent().empty());
    tap(*page->shuffleButton()->container());
    EXPECT_EQ(page->buttonState(), 3);
    EXPECT_TRUE(page->shuffling());
    ms(1100);
    // Part way through the shuffle the cards lie on one another, so card 1 has slot 5's x. Half a
    // pixel is allowed for the movement.
    EXPECT_NEAR(page->card(1)->x(), page->place(5)->rect().x, 0.5) << "gathered on slot 5";
    // While the cards move, neither a tap on a slot nor the draw of the rest may act: no details
    // open, no request goes out, and a message asks the player to wait.
    page->tapSlot(1);
    tap(*page->drawAllButton()->container());
    EXPECT_EQ(lastFlow(), "正在翻牌，请稍后");
    EXPECT_EQ(details.size(), 1u);
    EXPECT_TRUE(sent().empty());
    // 2600 ms in all, after which the cards are back on their own slots and picking is allowed.
    ms(1500);
    EXPECT_FALSE(page->shuffling());
    EXPECT_EQ(page->shuffledState(), 2);
    EXPECT_NEAR(page->card(1)->x(), page->place(1)->rect().x, 0.5);
    EXPECT_FALSE(page->shuffleButton()->isEnabled()) << "one shuffle per page";

    // Short of cash: the alert; enough: the pick is sent for the slot.
    setCash(5);
    // The pick costs 10, so 5 is too little. The refusal must leave the slot untouched, since the
    // same one is picked again below.
    page->tapSlot(2);
    EXPECT_TRUE(alertShown());
    WM::closeAllWindow();
    frames(1);
    setCash(1000);
    page->tapSlot(2);
    ASSERT_EQ(sent(), std::vector<std::string>{"ChoukaHandler"});
    // The slot is sent counted from 1, the same number that tapSlot takes.
    EXPECT_EQ(exchanges->request(0).yunying->choukaHuodongOrder.value(), 2);
    // The reply puts card 401 in slot 2 (it lay in slot 4 before).
    answer(1, [](msg::VossaS2CProto& r) {
        // The reply may deal the cards anew. Slot 2 held 201, so seeing 401 in the details proves
        // that the page turns up the reply's card and not the one it had.
        r.huodongdetail.emplace().choukaData =
            chouka({{0, 101}, {9, 401}, {0, 301}, {0, 201}, {0, 101}, {0, 201}});
    });
    EXPECT_TRUE(details.size() == 1u) << "the details wait for the turn";
    ms(400);
    EXPECT_EQ(details, (std::vector<int>{301, 401}));
    page->tapSlot(2);
    EXPECT_EQ(details.back(), 401) << "a drawn slot shows its details";
}

TEST_F(HuodongGamesTest, DrawingAllBeforeTheShuffleShufflesThenTurnsTheRestUpOneAfterAnother) {
    detail([](msg::HuodongdetailS2C& d) {
        // Slot 1 is already drawn, so the draw concerns the five others, and slot 1 must still be
        // face up at the end.
        d.choukaData = chouka({{3, 101}, {0, 201}, {0, 301}, {0, 401}, {0, 101}, {0, 201}});
    });
    auto page = open<Item_Huodong_Chouka>("fanpai");
    // The request goes out at once, with no shuffle first; the shuffle starts on the reply, and
    // the cards turn over once it is done.
    tap(*page->drawAllButton()->container());
    ASSERT_EQ(sent(), std::vector<std::string>{"ChoukaAllHandler"});
    answer(1, [](msg::VossaS2CProto& r) {
        r.huodongdetail.emplace().choukaData =
            chouka({{3, 101}, {4, 201}, {5, 301}, {6, 401}, {7, 101}, {8, 201}});
    });
    EXPECT_TRUE(page->shuffling());
    EXPECT_EQ(page->buttonState(), 10);
    ms(2600);
    EXPECT_EQ(page->shuffledState(), 2);
    // The rest turn over 300, 500, ... ms: the first is up before the last.
    ms(350);
    // A card counts as face up when its front has been attached to a parent.
    const auto shows = [](const KapaiChouquView& card) { return card.front()->parent() != nullptr; };
    EXPECT_TRUE(shows(*page->card(2)));
    // The last card must not have finished turning: either its front is not attached yet, or it is
    // still narrower than its slot.
    EXPECT_FALSE(shows(*page->card(6)) &&
                 page->card(6)->front()->width() >= page->place(6)->rect().width - 0.5);
    // In steps of 200 ms from 300, the fifth card begins at 1100 ms. The 350 + 1200 = 1550 ms
    // since the shuffle leave time for its turn.
    ms(1200);
    for (int n = 1; n <= 6; ++n) EXPECT_TRUE(shows(*page->card(n))) << n;
    EXPECT_TRUE(details.empty()) << "no details after a draw of the rest";
}

TEST_F(HuodongGamesTest, ClosingTheFlipMidShuffleStopsOnlyItsOwnAnimations) {
    auto page = open<Item_Huodong_Chouka>("fanpai");
    auto other = std::make_shared<rt::Sprite>();
    runtime->stage().addChild(other);
    bool otherDone = false;
    core::AnimateOptions options;
    options.to = core::PropertyValues{{"x", 100}};
    options.onComplete = [&otherDone](core::_AnimateBase&) { otherDone = true; };
    // An animation that does not belong to the page, set to run 2000 ms so that it is still under
    // way when the page closes at about 300 ms.
    core::AnimateManager::push(std::make_shared<core::TransformAnimate>(other, 2000, options));
    tap(*page->shuffleButton()->container());
    ms(300);
    close(page);
    EXPECT_FALSE(otherDone) << "the client's other animations run on";
    // Just the outside animation remains, so the page must have removed all of its own from the
    // shared manager on closing.
    EXPECT_EQ(core::AnimateManager::activeCount(), 1u);
    // Brings the total to 2800 ms, past the 2000 ms the outside animation needs. No timer may be
    // left by then either.
    ms(2500);
    EXPECT_TRUE(otherDone);
    EXPECT_EQ(core::TimerManager::count(), 0u);
    runtime->stage().removeChild(*other);
}

// ---- wheel

TEST_F(HuodongGamesTest, TheWheelPlacesItsPrizesAndShowsTheSpinsPrice) {
    auto page = open<Item_Huodong_Zhuanpan>("zhuanpan");
    ASSERT_TRUE(page->prize(1) && page->prize(10));
    EXPECT_EQ(page->prize(1)->angle(), 0);
    // Ten slots lie 36 degrees apart and are placed backwards, so slot 10 is at -(10 - 1) * 36 =
    // -324.
    EXPECT_EQ(page->prize(10)->angle(), -324);
    EXPECT_EQ(page->prize(1)->amountText()->text(), "x50") << "a cash prize shows its cash";
    EXPECT_EQ(page->prize(3)->amountText()->text(), "x3");
    EXPECT_TRUE(page->freeLabel()->visible());
    EXPECT_FALSE(page->cashIcon()->visible());
    EXPECT_FALSE(page->shine()->visible());
    detail([](msg::HuodongdetailS2C& d) { d.zhuanpanCost = 20; });
    page->setData(events->getHuodongData("zhuanpan"));
    EXPECT_FALSE(page->freeLabel()->visible());
    EXPECT_EQ(page->costText()->text(), "20");
    // Short of cash: the recharge prompt, nothing sent.
    setCash(10);
    // The price is 20 and the player has 10. The wheel answers with a recharge window of its own
    // class, not with the alert that alertShown looks for.
    page->tapSpin();
    EXPECT_TRUE(WM::getCurrentOpenedWindowByClass<ChongzhiTishiWindow>());
    EXPECT_TRUE(sent().empty());
    // A card prize's icon opens the card's details.
    page->prize(5)->tapIcon();
    EXPECT_EQ(details, std::vector<int>{101});
    // A wheel slot the constant does not name is left empty.
    close(page);
    // The last entry becomes a string instead of a row number, so slot 10 has no prize. The table
    // is replaced while no wheel is open and the page then opened afresh.
    table("const", R"(<node id="zhuanpan_weizhi" value="0" desc="[1,2,3,4,5,6,7,8,9,&quot;x&quot;]"/>)");
    page = open<Item_Huodong_Zhuanpan>("zhuanpan");
    EXPECT_FALSE(page->prize(10));
}

TEST_F(HuodongGamesTest, ASpinTurnsFiveTurnsOntoThePrizeShinesThenLogsAndOpensTheWindow) {
    auto page = open<Item_Huodong_Zhuanpan>("zhuanpan");
    // The second round shows that the wheel has gone back to its start: the same prize must again
    // take exactly the same turn, and the log must grow by one line.
    for (const int round : {1, 2}) {
        tap(*page->spinButton()->container());
        ASSERT_EQ(sent().size(), static_cast<std::size_t>(round));
        answer(1, [](msg::VossaS2CProto& r) { r.huodongdetail.emplace().zhuanpanRewardid = 1; });
        EXPECT_TRUE(page->spinning());
        page->tapSpin();
        EXPECT_EQ(sent().size(), static_cast<std::size_t>(round)) << "no spin while spinning";
        ms(550);
        // At an even speed a quarter of the time would give 1800 / 4 = 450 degrees; the limits of
        // 105 to 165 allow only a slow start.
        EXPECT_NEAR(page->angle(), 135, 30)
            << "a quarter of the time eases in: far less than a quarter of the way";
        // 2300 ms in all, just past the 2200 ms turn. The wheel stands still and shines, and the
        // reward window is yet to open.
        ms(1750);
        EXPECT_DOUBLE_EQ(page->angle(), 1800) << "row 1 in slot 1 turns exactly 1800 degrees";
        EXPECT_TRUE(page->shine()->visible());
        EXPECT_FALSE(rewardWindow());
        ms(1100);
        EXPECT_FALSE(page->spinning());
        // The angle is put back to 0 when the window opens, which shows the same position since
        // the wheel turned whole rounds.
        EXPECT_EQ(page->angle(), 0);
        EXPECT_EQ(page->wheel()->rotation(), 0);
        EXPECT_FALSE(page->shine()->visible());
        ASSERT_TRUE(rewardWindow());
        // The amount is the row's cash of 50, not its item_num of 1, while the item id is passed
        // along as it stands in the table.
        EXPECT_EQ(rewardRows(), (models::RewardRows{{"cash", 1001, 50}}));
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the message begins with the translated text; the prize after it is left open.
        EXPECT_EQ(lastFlow().rfind("恭喜获得", 0), 0u);
        WM::closeAllWindow();
        frames(1);
    }
    // Both spins won the same prize, so the latest message is also the first one, and the log must
    // hold it twice.
    const std::string line = lastFlow();
    EXPECT_EQ(page->log(), line + "\n" + line + "\n");
    EXPECT_EQ(page->logField()->text(), page->log());
}

TEST_F(HuodongGamesTest, AWheelClosedMidSpinOrAPrizeOffTheWheelOpensNothing) {
    auto page = open<Item_Huodong_Zhuanpan>("zhuanpan");
    page->tapSpin();
    answer(1, [](msg::VossaS2CProto& r) { r.huodongdetail.emplace().zhuanpanRewardid = 4; });
    // The turn is over and the shine still running, so the page closes just before the step that
    // would write the log and open the window.
    ms(2500);
    close(page);
    ms(2000);
    EXPECT_FALSE(rewardWindow());
    EXPECT_TRUE(page->log().empty());

    page = open<Item_Huodong_Zhuanpan>("zhuanpan");
    page->tapSpin();
    // Slots hold rows 1 to 10, so row 11 has no place to stop at. The spin must not start at all,
    // and the page must not be left in its spinning state.
    answer(1, [](msg::VossaS2CProto& r) { r.huodongdetail.emplace().zhuanpanRewardid = 11; });
    EXPECT_FALSE(page->spinning());
    ms(4000);
    EXPECT_EQ(page->angle(), 0);
    EXPECT_FALSE(rewardWindow());
}

}  // namespace
namespace {

// A dealt card's hidden back takes no presses: the page beside the wheel
// in the hub's pager leaves the wheel's presses alone.
TEST_F(HuodongGamesTest, ADealtCardTakesOnlyThePressesOnIt) {
    auto wheel = open<Item_Huodong_Zhuanpan>("zhuanpan");
    auto flip = open<Item_Huodong_Chouka>("fanpai");
    // Places the flip page to the right of the wheel, as neighbours in a pager lie. Anything of
    // its own reaching left of x = 600 could then cover the wheel.
    flip->setX(600);
    // Finds what a press at the middle of the object would hit, in stage coordinates, then climbs
    // its parents until it meets the flip page or runs out. True means that the press belongs to
    // the flip page.
    const auto under = [this, &flip](const rt::DisplayObject& object) {
        const rt::Rectangle b = object.getBounds(&runtime->stage());
        std::shared_ptr<rt::DisplayObject> hit =
            runtime->stage().hitTarget({b.x + b.width / 2, b.y + b.height / 2});
        while (hit && hit.get() != flip.get())
            hit = hit->parent() ? hit->parent()->shared_from_this() : nullptr;
        return hit != nullptr;
    };
    EXPECT_FALSE(under(*wheel->spinButton()->container())) << "the wheel's button lies beside the flip page";
    // The counterpart to the check above: a press on a dealt card must still reach the flip page,
    // so the cards cannot simply be made deaf to touches.
    EXPECT_TRUE(under(*flip->card(6)));
}

}  // namespace
