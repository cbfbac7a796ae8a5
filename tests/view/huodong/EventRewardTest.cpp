// The events' rewards over the shell: the level-race and recharge-reward
// pages (the claim checks in order with both ends of the period, the slots
// with the card in the fourth, a recycled row emptied, the reward of the
// reply's own tier), the travelling merchant (the model's checks and price,
// the window's replies) and the growth plan (the buy and claim checks, the
// rows rebuilt on a claimed list, the reward of the last claimed row).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gamevo/GameVOManager.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "messages/VossaS2CProto.h"
#include "models/GrowthModel.h"
#include "models/HuodongControlModel.h"
#include "models/RewardsPackData.h"
#include "models/RewardsPackDataNew.h"
#include "models/ShoujiModel.h"
#include "net/C2SEmitter.h"
#include "net/Communication.h"
#include "net/TimerModel.h"
#include "net/support/FakeExchange.h"
#include "ui/Base_Item.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/ScrollController.h"
#include "ui/ScrollControllerMax.h"
#include "ui/ViewBuild.h"
#include "ui/WindowManager.h"
#include "view/common/ChongzhiTishiWindow.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/JiangliMc.h"
#include "view/huodong/GrowthPlanWindow.h"
#include "view/huodong/HuodongTierPages.h"
#include "view/huodong/MDI_GrowthPlan.h"
#include "view/huodong/MDI_shoujiDuihuan.h"
#include "view/huodong/ShoujiDuihuanWindow.h"
#include "view/support/MainShellFixture.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

namespace {

using WM = ui::WindowManager;
using namespace view;

// Times are in milliseconds, and the period lasts 86400000 ms, which is 24 hours. Tests use kStart
// - 1 and kEnd + 1 as the nearest moments outside it.
constexpr double kStart = 1700000000000;
constexpr double kEnd = kStart + 86400000;

// Replaces a table with the given node elements, wrapped in a root. ASSERT_TRUE returns from this
// helper alone, so after malformed rows the test records a failure but its caller carries on
// without the table.
void table(const std::string& name, const std::string& rows) {
    xmldata::XmlTableSource source("<root>" + rows + "</root>");
    ASSERT_TRUE(source.ok());
    xmldata::XMLDataManager::parseXml(source, name);
}

// An event that is switched on and runs from kStart to kEnd. The tiers, the recharge event and the
// merchant share this one period, so moving the clock moves them all in or out together.
msg::HuodongswitchS2C switchOf(std::int32_t id) {
    msg::HuodongswitchS2C s;
    s.id = id;
    s.huodongFlag = 1;
    s.startTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(kStart));
    s.endTime = proto::UInt64::fromValue(static_cast<std::uint64_t>(kEnd));
    return s;
}

class EventRewardTest : public MainShellTest {
protected:
    // Order matters: the network state is reset before the fake exchanges are made, the tables are
    // in place before enterGame(), and the models are mapped and the first message stored before
    // they are told that the game is ready. The clock is set last.
    void SetUp() override {
        MainShellTest::SetUp();
        net::Communication::reset();
        net::C2SEmitter::reset();
        global::UrlConfig::reset();
        global::UrlConfig::WebAddress address;
        address.serverUrl = "http://game.test/";
        global::UrlConfig::storeWebAddress(address);
        exchanges = std::make_unique<nettest::FakeExchanges>();
        table("huodong",
              R"(<node id="3" priority="5" type="chongji" name="冲级" icon="huodong_chongji"/>)"
              R"(<node id="4" priority="4" type="chongzhi" name="充值" icon="huodong_chongzhi"/>)"
              R"(<node id="10" priority="9" type="shouji" name="西域富商" icon="huodong_shouji"/>)");
        // Level 10 is reachable with the player used in the claim test, level 20 is not. Items and
        // numbers pair by index, so tier 1 gives 1001 x5 and 1002 x1.
        table("huodong_lv", R"(<node id="1" lv="10" item_id="[1001,1002]" item_num="[5,1]"/>)"
                            R"(<node id="2" lv="20" item_id="[1001]" item_num="[10]"/>)");
        // Tier 2 has four items and a card, five rewards for a row of four slots, while tier 1 has
        // one item and no card. Loading tier 1 into tier 2's row therefore leaves slots to be
        // emptied.
        table(
            "huodong_chongzhi",
            R"(<node id="1" chongzhi_cash="100" item_id="[1001]" item_num="[5]" kapai_id="0" kapai_num="0"/>)"
            R"(<node id="2" chongzhi_cash="500" item_id="[1001,1002,1005,1006]" item_num="[1,2,3,4]")"
            R"( kapai_id="202" kapai_num="1"/>)");
        // The two plans return 100 and 200 cash, and the window's total of 300元宝 is their sum.
        table("jihua",
              R"(<node id="1" cash="100" name="计划1" lv_limit="10" desc="十级" icon="jihua_1"/>)"
              R"(<node id="2" cash="200" name="计划2" lv_limit="20" desc="二十级" icon="jihua_2"/>)");
        // shouji_wupin is the cash price of one missing piece: with 15 of 20 held, row 2 costs 5 x
        // 10 = 50 to fill up. Row 3 has active 0, so it must not appear in the merchant's list.
        table("huodong_shouji_duihuan",
              R"(<node id="1" shouji_id="5001" shouji_name="丝绸" shouji_num="10" duihuan_id="1005")"
              R"( duihuan_type="item" duihuan_name="进化丹" duihuan_num="1" shouji_wupin="10" active="1"/>)"
              R"(<node id="2" shouji_id="5002" shouji_name="香料" shouji_num="20" duihuan_id="0")"
              R"( duihuan_type="money" duihuan_name="铜钱" duihuan_num="500" shouji_wupin="10" active="1"/>)"
              R"(<node id="3" shouji_id="5001" shouji_name="丝绸" shouji_num="5" duihuan_id="0")"
              R"( duihuan_type="money" duihuan_name="铜钱" duihuan_num="50" shouji_wupin="2" active="0"/>)");
        table("huodong_shouji_npc", R"(<node id="1" desc="客官看看吧"/>)");
        enterGame();
        // Each {0} takes the limit that was not met, so a level 20 tier answers 未到20级 and the 500
        // tier 未充500.
        table("language", R"(<node id="冲到等级" value="冲到{0}级"/>)"
                          R"(<node id="等级没有达到要求，不能领取冲级奖励" value="未到{0}级"/>)"
                          R"(<node id="充值没有达到要求，不能领取充值奖励" value="未充{0}"/>)"
                          R"(<node id="收集不足提示" value="{0}不足"/>)"
                          R"(<node id="需要vip等级购买成长计划" value="需VIP{0}"/>)"
                          R"(<node id="达到等级才能领取成长计划" value="需{0}级"/>)"
                          R"(<node id="cash" value="元宝"/>)");
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<net::TimerModel>();
        context.modelMap().map<models::HuodongControlModel>();
        context.modelMap().map<models::ShoujiModel>();
        context.modelMap().map<models::GrowthModel>();
        // Fetched after the mappings above, since injection needs the class to be mapped. The
        // tests then act on the same instances that the pages and windows use.
        clock = lightmvc::Context::getInjectInstance<net::TimerModel>();
        events = lightmvc::Context::getInjectInstance<models::HuodongControlModel>();
        merchant = lightmvc::Context::getInjectInstance<models::ShoujiModel>();
        growth = lightmvc::Context::getInjectInstance<models::GrowthModel>();
        context.mediatorMap().map<GrowthPlanWindow, MDI_GrowthPlan>();
        context.mediatorMap().map<ShoujiDuihuanWindow, MDI_shoujiDuihuan>();
        msg::VossaS2CProto init;
        init.huodongswitchs = std::vector<msg::HuodongswitchS2C>{switchOf(3), switchOf(4), switchOf(10)};
        msg::HuodongdetailS2C detail;
        detail.levelRewardList = "[]";
        detail.chongzhiRewardList = "[]";
        // What counts for the event is the growth since it began: 900 - 400 = 500, exactly the
        // second tier's need.
        detail.chongzhiStart = 400;
        detail.chongzhiCur = 900;
        detail.collectSupplyNum = 0;
        init.huodongdetail = detail;
        msg::ChengzhangS2C plan;
        plan.hasGoumai = 0;
        plan.lingquMsg = "[]";
        init.chengzhang = plan;
        gamevo::GameVOManager::getInstance().setMessage(init);
        // Called by hand and after setMessage(), because the models were mapped after enterGame()
        // and read the stored message when they start.
        events->onGameInitComplete();
        merchant->onGameInitComplete();
        growth->onGameInitComplete();
        // One second into the period, which leaves 23:59:59 on the merchant's countdown.
        clock->init(kStart + 1000);
    }
    // Windows are closed, with a frame to finish, while the models and exchanges still exist.
    // Communication is reset before the fake exchanges are destroyed, so it is not left holding on
    // to them.
    void TearDown() override {
        WM::closeAllWindow();
        frames(1);
        net::Communication::reset();
        exchanges.reset();
        global::UrlConfig::reset();
        MainShellTest::TearDown();
    }
    // Request names in the order they were sent, as a fresh copy on each call. Nothing clears the
    // list during a test, so an index into it stays valid.
    std::vector<std::string> sent() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < exchanges->size(); ++i) names.push_back(exchanges->request(i).req);
        return names;
    }
    // Answers request i, counted from the start of the test, with a reply built for that request's
    // own name, so a reply can't reach the wrong handler by mistake. fill adds the changed state
    // before the reply is delivered, and the frame afterwards lets the views react.
    void answer(std::size_t i, std::int32_t code, const std::function<void(msg::VossaS2CProto&)>& fill = {}) {
        msg::VossaS2CProto r = nettest::replyOf(exchanges->request(i).req, code, clock->serverTime());
        if (fill) fill(r);
        exchanges->reply(i, r);
        frames(1);
    }
    // Starts from the shell's own player and changes three fields, so the rest of the player keeps
    // its usual values.
    void setPlayer(std::int32_t level, std::int32_t vip, std::int32_t cash) {
        msg::UserS2C user = shellPlayer();
        user.userLevel = level;
        user.vipLevel = vip;
        user.userCash = cash;
        playerReply(user);
    }
    // Pairs are item id and number held.
    void setItems(std::vector<std::pair<std::int32_t, std::int32_t>> held) {
        msg::VossaS2CProto r;
        auto& items = r.items.emplace();
        for (const auto& [xid, num] : held) items.push_back(msg::ItemS2C{.xid = xid, .num = num});
        gamevo::GameVOManager::getInstance().setMessage(r);
    }
    std::string lastFlow() const { return flows->texts.empty() ? std::string() : flows->texts.back(); }
    // any_cast matches the exact stored type, so this returns null for a window opened with
    // another kind of pack, such as the merchant's RewardsPackDataNew, as well as when no window
    // is open.
    static std::shared_ptr<models::RewardsPackData> shownPack() {
        const auto reward = WM::getCurrentOpenedWindowByClass<CommonRewardWindow>();
        if (!reward) return nullptr;
        const auto* pack = std::any_cast<std::shared_ptr<models::RewardsPackData>>(&reward->_params.value());
        return pack ? *pack : nullptr;
    }
    template <class Row>
    static std::shared_ptr<Row> rowOf(const HuodongTierPage& page, int index) {
        // Null if the row at this index is of another class; indexes start at 0, so index 1 is the
        // tier with id 2.
        return std::dynamic_pointer_cast<Row>(page.list()->getRealyItemByIndex(index));
    }

    std::unique_ptr<nettest::FakeExchanges> exchanges;
    net::TimerModel* clock = nullptr;
    models::HuodongControlModel* events = nullptr;
    models::ShoujiModel* merchant = nullptr;
    models::GrowthModel* growth = nullptr;
};

TEST_F(EventRewardTest, ATierClaimIsCheckedInOrderWithBothEndsOfThePeriodInside) {
    setPlayer(10, 0, 0);
    auto page = ui::newView<Item_Huodong_ChongZhi_HuodongWindow>();
    auto level = ui::newView<Item_Huodong_Chongji_HuodongWindow>();
    // Held across the whole test: the later page->fill() is expected to update this same row.
    const auto tier500 = rowOf<Item_Chongzhi_ChongzhiHuodongItem>(*page, 1);
    const auto tier10 = rowOf<Item_Chongji_ChongjiHuodongItem>(*level, 0);
    const auto tier20 = rowOf<Item_Chongji_ChongjiHuodongItem>(*level, 1);
    ASSERT_TRUE(tier500 && tier10 && tier20);
    struct Case {
        // The moment at which the claim is tapped, in server milliseconds.
        double now;
        std::int32_t cur;
        const char* flow;  // empty: sent
    };
    // 400 when the event began: 900 reaches 500 exactly; 899 does not.
    for (const Case& c : {Case{kStart - 1, 900, "活动还没有开始"}, Case{kEnd + 1, 900, "活动已经结束了"},
                          Case{kStart, 899, "未充500"}, Case{kStart, 900, ""}, Case{kEnd, 900, ""}}) {
        clock->init(c.now);
        msg::VossaS2CProto r;
        // The message sets chongzhiCur alone; the start value of 400 from SetUp has to survive it,
        // or the 899 case would not be refused.
        r.huodongdetail.emplace().chongzhiCur = c.cur;
        gamevo::GameVOManager::getInstance().setMessage(r);
        flows->texts.clear();
        // The count is taken afresh because the last two cases each send a request. Neither is
        // answered, so the tier is still unclaimed when the second one is tapped.
        const std::size_t before = exchanges->size();
        tier500->tapLingqu();
        if (*c.flow) {
            EXPECT_EQ(lastFlow(), c.flow) << c.now << " " << c.cur;
            EXPECT_EQ(exchanges->size(), before);
        } else {
            ASSERT_EQ(exchanges->size(), before + 1) << c.now;
            // The request carries the tier's table id, 2, and not its index in the list, 1.
            EXPECT_EQ(exchanges->request(before).yunying->payHuodongRewardId.value(), 2);
            EXPECT_EQ(events->cacheChongzhiLinquId, 2);
        }
    }
    // The level test reads the level now: level 10 reaches tier 10, not tier 20.
    tier10->tapLingqu();
    EXPECT_EQ(sent().back(), "OpenServerLvHandler");
    tier20->tapLingqu();
    EXPECT_EQ(lastFlow(), "未到20级");

    // Claimed: the disabled button answers first, even after the end.
    msg::VossaS2CProto claimed;
    claimed.huodongdetail.emplace().chongzhiRewardList = "[2]";
    gamevo::GameVOManager::getInstance().setMessage(claimed);
    // The page was made directly and not opened as a window, so the test fills it itself to bring
    // the claimed list to the buttons.
    page->fill();
    EXPECT_FALSE(tier500->lingqu()->isEnabled());
    // Past the end both refusals apply, claimed and ended. The text shows which check runs first.
    clock->init(kEnd + 5000);
    const std::size_t before = exchanges->size();
    tier500->tapLingqu();
    EXPECT_EQ(lastFlow(), "活动奖励已经领取过了");
    EXPECT_EQ(exchanges->size(), before);
    page->destory();
    level->destory();
}

TEST_F(EventRewardTest, RowsShowTheCardInTheFourthSlotAndARecycledRowIsEmptied) {
    auto page = ui::newView<Item_Huodong_ChongZhi_HuodongWindow>();
    const auto row = rowOf<Item_Chongzhi_ChongzhiHuodongItem>(*page, 1);
    ASSERT_TRUE(row);
    // Slots are numbered from 1. The tier's fourth item, 1006 x4, gives way to the card 202 x1;
    // the first three keep their items.
    const auto fourth = std::dynamic_pointer_cast<JiangliMc>(row->slotIcon(4));
    ASSERT_TRUE(fourth);
    const auto* shown = std::any_cast<models::RewardRow>(&fourth->data());
    ASSERT_TRUE(shown);
    EXPECT_EQ(*shown, (models::RewardRow{"card", 202, 1})) << "the card, not the fourth item";
    EXPECT_TRUE(row->slotIcon(3));
    // The row object is reused for tier 1, as a scrolling list would do. That tier fills slot 1,
    // so icons left in slots 2 to 4 could come only from the previous data.
    row->loadData(std::any(xmldata::XMLDataManager::getHuodong_chongzhiById(1)));
    EXPECT_TRUE(row->slotIcon(1));
    for (int i = 2; i <= 4; ++i) EXPECT_FALSE(row->slotIcon(i)) << "slot " << i;
    page->destory();
}

TEST_F(EventRewardTest, AClaimsRewardIsTheTierOfItsOwnRequestAndOnlyItsPageAnswers) {
    // Both pages are alive at once, so a reply to the recharge claim reaches a moment when the
    // level page could react too.
    auto page = ui::newView<Item_Huodong_ChongZhi_HuodongWindow>();
    auto level = ui::newView<Item_Huodong_Chongji_HuodongWindow>();
    rowOf<Item_Chongzhi_ChongzhiHuodongItem>(*page, 1)->tapLingqu();
    ASSERT_EQ(sent(), std::vector<std::string>{"OpenServerPayHandler"});
    // Another claim's id cached meanwhile: the reply still names tier 2.
    events->cacheChongzhiLinquId = 1;
    answer(0, 1, [](msg::VossaS2CProto& r) { r.huodongdetail.emplace().chongzhiRewardList = "[2]"; });
    const auto pack = shownPack();
    ASSERT_TRUE(pack);
    // The pack has all four items, including 1006 x4, which the row had no slot for, and the card
    // is held apart from them in its own field.
    EXPECT_EQ(pack->itemPairs(), (std::vector<std::pair<std::int32_t, std::int32_t>>{
                                     {1001, 1}, {1002, 2}, {1005, 3}, {1006, 4}}));
    EXPECT_EQ(pack->bouns_kapai_id, 202);
    // The test does not call fill() here: the reply with code 1 must have refilled the page.
    EXPECT_FALSE(rowOf<Item_Chongzhi_ChongzhiHuodongItem>(*page, 1)->lingqu()->isEnabled());
    WM::closeAllWindow();
    frames(1);
    // A refused claim opens nothing.
    net::C2SEmitter::GetLevelReward_Huodong(1);
    answer(1, -16);
    EXPECT_FALSE(WM::getCurrentOpenedWindowByClass<CommonRewardWindow>());
    // A positive code other than 1 is no claim: no reward, and the rows are not filled again.
    net::C2SEmitter::GetChongzhiReward_Huodong(1);
    // The reply lists tier 1 as claimed as well, so a refill would disable row 0. The button
    // staying enabled is the proof that no refill took place.
    answer(2, 2, [](msg::VossaS2CProto& r) { r.huodongdetail.emplace().chongzhiRewardList = "[1,2]"; });
    EXPECT_FALSE(WM::getCurrentOpenedWindowByClass<CommonRewardWindow>());
    EXPECT_TRUE(rowOf<Item_Chongzhi_ChongzhiHuodongItem>(*page, 0)->lingqu()->isEnabled());
    page->destory();
    level->destory();
}

// Works on the model without a window. The same two rows are kept while cash, fill-ups used and
// time change around them, so the checks must read the current state and not a copy made when the
// rows were built.
TEST_F(EventRewardTest, TheMerchantsChecksAndPriceFollowTheBagTheFillUpsAndTheCash) {
    setPlayer(10, 0, 50);
    // Silk has 12 of the 10 needed, spice 15 of 20. The surplus must not turn into a negative
    // price.
    setItems({{5001, 12}, {5002, 15}});
    clock->init(kEnd);
    merchant->initSeller();
    EXPECT_TRUE(merchant->sellerIsActive()) << "at its end the merchant is still in town";
    EXPECT_EQ(merchant->sellerLeaveTime(), kEnd);
    const auto rows = merchant->getShoujiItemData();
    ASSERT_EQ(rows.size(), 2u) << "the inactive row is left out";
    EXPECT_EQ(rows[0]->collect_num, 12);
    EXPECT_EQ(rows[0]->calcBuqiUseCash(), 0) << "12 of 10 costs nothing";
    EXPECT_TRUE(models::ShoujiModel::couldDuihuan(*rows[0]).success);
    EXPECT_EQ(merchant->couldBuqi(*rows[0]).desc, "已经收集");
    // Five pieces missing at 10 each make 50, exactly the cash the player has.
    EXPECT_EQ(rows[1]->calcBuqiUseCash(), 50);
    EXPECT_EQ(models::ShoujiModel::couldDuihuan(*rows[1]).desc, "香料不足");
    EXPECT_TRUE(merchant->couldBuqi(*rows[1]).success) << "cash equal to the price";
    setPlayer(10, 0, 49);
    // One cash less gives a code of its own, which lets the caller offer a recharge instead of a
    // plain text.
    EXPECT_EQ(merchant->couldBuqi(*rows[1]).code, models::JudgeResult::CD_CashNotEnough);
    msg::VossaS2CProto used;
    // Ten fill-ups used leave 0; with none used the window shows 10.
    used.huodongdetail.emplace().collectSupplyNum = 10;
    gamevo::GameVOManager::getInstance().setMessage(used);
    EXPECT_EQ(merchant->getBuqiCount(), 0);
    // Silk is already complete, and it was refused for that a moment ago. Now the daily count
    // answers first.
    EXPECT_EQ(merchant->couldBuqi(*rows[0]).desc, "今日补齐次数已经用完") << "before the full set";
    clock->init(kEnd + 1);
    EXPECT_FALSE(merchant->sellerIsActive());
}

TEST_F(EventRewardTest, TheMerchantsWindowSendsRefusesAndAnswersItsReplies) {
    // 40 cash against a fill-up price of 50 for the spice, so the fill-up must lead to the
    // recharge prompt and send nothing.
    setPlayer(10, 0, 40);
    setItems({{5001, 10}, {5002, 15}});
    merchant->initSeller();
    // initSeller() has run by now, so the window opens on a merchant whose rows and times are set.
    auto window = WM::getWindowByClass<ShoujiDuihuanWindow>();
    window->open();
    frames(1);
    EXPECT_EQ(window->_fnt_talk->text(), "客官看看吧");
    EXPECT_EQ(window->_fnt_buqi_num->text(), "10");
    EXPECT_EQ(window->_fnt_time->text(), "23:59:59");
    auto silk = std::dynamic_pointer_cast<Item_shoujiDuihuan>(window->_scr_duihuan->getRealyItemByIndex(0));
    auto spice = std::dynamic_pointer_cast<Item_shoujiDuihuan>(window->_scr_duihuan->getRealyItemByIndex(1));
    ASSERT_TRUE(silk && spice);
    EXPECT_TRUE(silk->_btn_exchange->isEnabled());
    EXPECT_FALSE(spice->_btn_exchange->isEnabled());
    EXPECT_EQ(spice->_fnt_exchange_num->text(), "15/20");
    // The tap method is called directly, so even the disabled button answers with its reason.
    spice->tapExchange();
    EXPECT_EQ(lastFlow(), "香料不足");
    spice->tapBuqi();
    EXPECT_TRUE(WM::getCurrentOpenedWindowByClass<ChongzhiTishiWindow>()) << "50 cash short";
    EXPECT_TRUE(exchanges->size() == 0);
    silk->tapExchange();
    ASSERT_EQ(sent(), std::vector<std::string>{"CollectExchangeHandler"});
    // The reply brings the bag down to 0 silk, which the refilled row must show.
    answer(0, 1, [](msg::VossaS2CProto& r) { r.items = std::vector<msg::ItemS2C>{{.xid = 5001, .num = 0}}; });
    EXPECT_EQ(lastFlow(), "兑换成功");
    const auto reward = WM::getCurrentOpenedWindowByClass<CommonRewardWindow>();
    ASSERT_TRUE(reward);
    // The merchant uses the newer pack type, which shownPack() does not match, so the cast is made
    // here.
    const auto* pack = std::any_cast<std::shared_ptr<models::RewardsPackDataNew>>(&reward->_params.value());
    ASSERT_TRUE(pack && *pack);
    EXPECT_EQ((*pack)->createItemDatas(), (models::RewardRows{{"item", 1005, 1}}));
    // Fetched again, because the refill may have put other row objects in the list.
    silk = std::dynamic_pointer_cast<Item_shoujiDuihuan>(window->_scr_duihuan->getRealyItemByIndex(0));
    EXPECT_EQ(silk->_fnt_exchange_num->text(), "0/10") << "refilled from the bag";
    // A success naming no row: the text and the refill, no window.
    reward->close();
    frames(1);
    // No row of the table has id 99, so there is no reward to look up although the server reports
    // success.
    net::C2SEmitter::shoujiDuihuanItem(99);
    answer(1, 1);
    EXPECT_EQ(lastFlow(), "兑换成功");
    EXPECT_FALSE(WM::getCurrentOpenedWindowByClass<CommonRewardWindow>());
    window->close();
    frames(1);
}

TEST_F(EventRewardTest, TheGrowthPlansBuyAndClaimChecksRunInOrder) {
    // Level 19 lies between the two plans' limits of 10 and 20, and VIP 1 is one below what buying
    // needs.
    setPlayer(19, 1, 1000);
    auto window = WM::getWindowByClass<GrowthPlanWindow>();
    window->open();
    frames(1);
    auto* mediator = lightmvc::Context::getInjectInstance<MDI_GrowthPlan>();
    ASSERT_TRUE(mediator);
    EXPECT_EQ(window->_fnt_fanhuan_cash->text(), "300元宝");
    EXPECT_EQ(window->_fnt_cash->text(), "1000");
    // Looks the row up on each call, so it follows both the rebuilt rows and the reopened window,
    // as window is captured by reference.
    auto row = [&](int i) {
        return std::dynamic_pointer_cast<Item_GrowthPlanWindow>(window->_scroll->getRealyItemByIndex(i));
    };
    ASSERT_TRUE(row(0) && row(1));
    row(0)->tapLingqu();
    EXPECT_EQ(lastFlow(), "尚未购买成长计划，不能领取");
    mediator->tapGoumai();
    EXPECT_EQ(lastFlow(), "需VIP2");
    // VIP 2 is now enough, so 999 cash, one short of the price, is what stops the purchase; with
    // 1000 it is sent.
    setPlayer(19, 2, 999);
    mediator->tapGoumai();
    EXPECT_TRUE(exchanges->size() == 0) << "short cash asks to recharge";
    setPlayer(19, 2, 1000);
    mediator->tapGoumai();
    ASSERT_EQ(sent(), std::vector<std::string>{"BuyChengzhangJihuaHandler"});
    answer(0, 1, [](msg::VossaS2CProto& r) { r.chengzhang.emplace().hasGoumai = 1; });
    EXPECT_EQ(lastFlow(), "购买成长计划成功");
    EXPECT_FALSE(window->_btn_goumai->isEnabled());
    mediator->tapGoumai();
    EXPECT_EQ(lastFlow(), "已经购买过成长计划");

    // Claims are open after the purchase, but level 19 misses the limit of 20 for the second row
    // and meets the 10 of the first.
    row(1)->tapLingqu();
    EXPECT_EQ(lastFlow(), "需20级");
    row(0)->tapLingqu();
    ASSERT_EQ(sent().back(), "LingquChengzhangJihuaHandler");
    EXPECT_EQ(growth->cacheXmlId, 1);
    // The reply names the claimed plan by its table id. The reward itself is not in the reply; its
    // 100 cash is the value in row 1 of the table.
    answer(1, 1, [](msg::VossaS2CProto& r) { r.chengzhang.emplace().lingquMsg = "[1]"; });
    const auto pack = shownPack();
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->bouns_cash, 100);
    EXPECT_FALSE(row(0)->_btn_lingqu->isEnabled()) << "the claimed list rebuilt the rows";
    // The total covers both plans and does not shrink when one has been claimed.
    EXPECT_EQ(window->_fnt_fanhuan_cash->text(), "300元宝");
    WM::closeAllWindow();
    frames(1);
    // The window is fetched and opened again, so the refusal below must come from the claimed list
    // kept after the reply and not from the state of the old rows.
    window = WM::getWindowByClass<GrowthPlanWindow>();
    window->open();
    frames(1);
    row(0)->tapLingqu();
    EXPECT_EQ(lastFlow(), "已经领取过，不能再次领取");
}

}  // namespace
