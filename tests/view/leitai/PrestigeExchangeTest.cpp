// The prestige exchange: the goods in their order with their counts and
// buttons, the purchase's refusals in their order, the reward of the row
// that the reply's own request bought, and the prestige shown.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "models/CardModel.h"
#include "models/RewardsPackData.h"
#include "models/ShengwangModel.h"
#include "ui/BarStatus.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/FeatureLinks.h"
#include "view/leitai/ArenaFixture.h"
#include "view/leitai/ShengwangDuihuanWindow.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/XMLDataManager.h"

namespace {

using WM = ui::WindowManager;
using view::Item_ShengwangDuihuan;

// Declared ahead because the reward test calls it before its definition further down.
std::string joined(const models::RewardsPackData::IdField& field);

class PrestigeExchangeTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        // The rows cover five kinds of goods, and their prices and limits are what the expected
        // orders and refusals below rest on.
        xmldata::XMLDataManager::parseXml(
            xmldata::test::FixtureTable({row(1, "item", 1001, 500, 0), row(2, "item", 1001, 2000, 3),
                                         row(3, "card", 101, 20000, 1), row(4, "pet", 7, 300, 2),
                                         row(5, "chongzhi", 3, 100, 1)}),
            "shengwang");
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<models::CardModel>();
        context.modelMap().map<models::ShengwangModel>();
        context.mediatorMap().map<view::ShengwangDuihuanWindow, view::MDI_ShengwangDuihuan>();
    }
    void TearDown() override {
        view::FeatureLinks::reset();
        // The lookup can give null, so the model is cleaned up only when there is one, and before
        // the base class tears its own state down.
        if (auto* model = lightmvc::Context::getInjectInstance<models::ShengwangModel>()) model->destory();
        ArenaTest::TearDown();
    }
    // The count is 4 in each row, which is the "4" the reward test expects, and the id is part of
    // the name so that a caption tells which row it came from.
    static xmldata::test::Row row(int id, const char* type, int itemId, int price, int limit) {
        return {{"id", std::to_string(id)},
                {"name", "货物" + std::to_string(id)},
                {"desc", "说明"},
                {"item_type", type},
                {"item_id", std::to_string(itemId)},
                {"item_num", "4"},
                {"price", std::to_string(price)},
                {"limit", std::to_string(limit)}};
    }
    // Enters with the prestige, the counts and a VIP level (9 has no row: no card capacity).
    void enterWith(std::int32_t shengwang, std::string counts, std::int32_t vip = 1) {
        // The order matters: the player enters first, the prestige and counts are stored next, and
        // only then is the window fetched and opened, so it opens on the values of this test.
        enter(3, 100, vip);
        msg::VossaS2CProto r;
        r.user.emplace().userShengwang = shengwang;
        r.limitbuy.emplace().shengwangBuyItems = std::move(counts);
        gamevo::GameVOManager::getInstance().setMessage(r);
        window = WM::getWindowByClass<view::ShengwangDuihuanWindow>();
        window->open();
        frames(2);
    }
    // The index is a place in the shown list, not a goods id. Sold-out goods move to the end, so
    // the same index can mean another row after a purchase. A place that holds no row of this type
    // gives null.
    std::shared_ptr<Item_ShengwangDuihuan> item(int index) const {
        return std::dynamic_pointer_cast<Item_ShengwangDuihuan>(
            window->_scrollController->getRealyItemByIndex(index));
    }
    std::vector<int> shownIds() const {
        std::vector<int> ids;
        for (int i = 0; i < window->_scrollController->getItemLength(); ++i)
            if (const auto row = item(i); row && row->goods()) ids.push_back(row->goods()->id);
        return ids;
    }
    std::shared_ptr<view::ShengwangDuihuanWindow> window;
};

TEST_F(PrestigeExchangeTest, GoodsForSaleComeFirstAndLimitedOnesShowTheirCounts) {
    // Goods 2 has 3 of 3 bought and is sold out, while goods 4 has 1 of 2 and can still be bought.
    // That gives 1, 3, 4, 5 in table order and then 2.
    enterWith(3000, R"({"2":3,"4":1})");
    EXPECT_TRUE(window->uiStatus() && window->uiStatus()->s && !window->uiStatus()->t &&
                window->uiStatus()->u);
    EXPECT_EQ(window->_fnt_num->text(), "3000");
    EXPECT_EQ(shownIds(), (std::vector<int>{1, 3, 4, 5, 2}));
    // Goods 1 has limit 0, which means no limit: no count is shown and the button stays enabled.
    const auto free = item(0);
    EXPECT_FALSE(free->limitText()->visible());
    EXPECT_TRUE(free->goumaiButton()->isEnabled());
    EXPECT_EQ(free->costText()->text(), "500");
    const auto full = item(4);
    EXPECT_TRUE(full->limitText()->visible());
    EXPECT_EQ(full->limitText()->text(), "3/3");
    EXPECT_FALSE(full->goumaiButton()->isEnabled());
    EXPECT_EQ(item(2)->limitText()->text(), "1/2");
    // A gift pack shows its row's name; a missing pack row leaves the icon place empty.
    EXPECT_EQ(item(3)->nameText()->text(), "货物5");
}

TEST_F(PrestigeExchangeTest, APurchaseIsRefusedByLimitThenCardBagThenPrestige) {
    // The shown order is again 1, 3, 4, 5, 2. With 400 prestige, goods 2 (2000), 3 (20000) and 1
    // (500) are too dear, so the first two taps prove that the limit and the card bag are tested
    // before the prestige.
    enterWith(400, R"({"2":3})", 9);
    // Entering may already have sent requests, so the count is taken here. It must not change
    // through the three refusals, and it is also the index of the purchase that follows.
    const std::size_t before = exchanges->size();
    tap(*item(4)->goumaiButton()->container());
    EXPECT_EQ(flows->texts.back(), "购买次数超过上限");
    // The card good with a full bag: the alert, though prestige is short too.
    tap(*item(1)->goumaiButton()->container());
    const auto alert = WM::getCurrentOpenedWindowByClass<ui::JinggaoWindow>();
    ASSERT_TRUE(alert);
    alert->close();
    frames(1);
    tap(*item(0)->goumaiButton()->container());
    EXPECT_EQ(flows->texts.back(), "声望不足");
    EXPECT_EQ(exchanges->size(), before);
    // Goods 4 costs 300 of the 400 prestige and has none of its 2 bought, so this is the one
    // purchase that goes out.
    tap(*item(2)->goumaiButton()->container());
    ASSERT_EQ(exchanges->size(), before + 1);
    EXPECT_EQ(exchanges->request(before).req, "ShengwangBuyHandler");
    EXPECT_EQ(exchanges->request(before).shengwang->buyXid.value(), 4);
    EXPECT_EQ(lightmvc::Context::getInjectInstance<models::ShengwangModel>()->cacheBuyXid, 4);
}

TEST_F(PrestigeExchangeTest, TheRewardIsTheRowOfTheRepliesOwnRequestAfterTheListIsShownAgain) {
    // With nothing bought the list keeps the table's order, so places 1 and 3 are goods 2 and 4.
    enterWith(5000, "{}");
    tap(*item(1)->goumaiButton()->container());  // row 2, limit 3
    tap(*item(3)->goumaiButton()->container());  // row 4, the mount
    // Both purchases are still unanswered here. The model's cacheBuyXid is overwritten by the
    // second one, so a reward taken from it would be the mount instead of the item of goods 2.
    ASSERT_EQ(exchanges->size(), 2u);
    msg::VossaS2CProto r = nettest::replyOf("ShengwangBuyHandler", 1, kArenaNow);
    // The reply makes goods 2 sold out and moves it to the end, so place 1 now holds goods 3. A
    // reward looked up by place would therefore be wrong as well. The prestige falls by the price,
    // 5000 - 2000 = 3000.
    r.limitbuy.emplace().shengwangBuyItems = R"({"2":3})";
    r.user.emplace().userShengwang = 3000;
    exchanges->reply(0, r);
    frames(1);
    EXPECT_EQ(shownIds().back(), 2);
    EXPECT_EQ(window->_fnt_num->text(), "3000");
    const auto reward = WM::getCurrentOpenedWindowByClass<view::CommonRewardWindow>();
    ASSERT_TRUE(reward);
    const auto* pack = reward->_params.get<std::shared_ptr<models::RewardsPackData>>(ui::WindowParams::DATA);
    ASSERT_TRUE(pack && *pack);
    EXPECT_EQ(joined((*pack)->bouns_item_id), "1001");
    EXPECT_EQ(joined((*pack)->bouns_item_num), "4");
    // A mount id other than 0 would mean that the reward came from goods 4, the later purchase.
    EXPECT_EQ((*pack)->bouns_pet_id, 0);
    // The first reward has to be gone, or the last check would find it and not a window opened by
    // the second reply.
    reward->close();
    frames(1);
    // The code is 0 here where the first reply had 1, and no reward may appear.
    exchanges->reply(1, nettest::replyOf("ShengwangBuyHandler", 0, kArenaNow));
    frames(1);
    EXPECT_FALSE(WM::getCurrentOpenedWindowByClass<view::CommonRewardWindow>());
}

// The pieces are joined without a separator, so the text suits fields with a single id or count. A
// field without pieces gives an empty text.
std::string joined(const models::RewardsPackData::IdField& field) {
    std::string text;
    for (const auto& piece : field.pieces()) text += piece;
    return text;
}

TEST_F(PrestigeExchangeTest, TheBundleFollowsTheKindOfTheRow) {
    struct Case {
        const char* type;
        const char* bundle;  // item id x count, card, mount, skill, equipment
    };
    // The count of 2 is used by the item kind alone: a card gives "0x0 9 0 0 0", with its id in
    // the card place and the count dropped. A recharge pack and an unknown kind leave the whole
    // bundle at zero.
    const Case cases[] = {{"item", "9x2 0 0 0 0"},  {"card", "0x0 9 0 0 0"},  {"pet", "0x0 0 9 0 0"},
                          {"skill", "0x0 0 0 9 0"}, {"equip", "0x0 0 0 0 9"}, {"chongzhi", "0x0 0 0 0 0"},
                          {"other", "0x0 0 0 0 0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        xmldata::Node_shengwang goods;
        goods.item_type = c.type;
        goods.item_id = 9;
        goods.item_num = 2;
        const auto pack = view::MDI_ShengwangDuihuan::rewardOf(goods);
        EXPECT_EQ(joined(pack->bouns_item_id) + "x" + joined(pack->bouns_item_num) + " " +
                      std::to_string(pack->bouns_kapai_id) + " " + std::to_string(pack->bouns_pet_id) + " " +
                      std::to_string(pack->bouns_skill_id) + " " + std::to_string(pack->bouns_equip_id),
                  c.bundle);
    }
}

TEST_F(PrestigeExchangeTest, OnlyACardsPortraitOpensItsDetails) {
    std::vector<std::any> opened;
    // The hook keeps a reference to the local vector, so it must not be called once the test body
    // ends. TearDown resets the links.
    view::FeatureLinks::instance().openCardDetails = [&](const std::any& row) { opened.push_back(row); };
    enterWith(100, "{}");
    const auto card = item(2);
    ASSERT_EQ(card->goods()->item_type, "card");
    ASSERT_TRUE(card->itemPlace()->child());
    tap(*card->itemPlace()->child());
    ASSERT_EQ(opened.size(), 1u);
    // The pointer form of any_cast gives null for another type instead of throwing. The type has
    // to match exactly, down to the const inside the shared pointer.
    const auto* row = std::any_cast<std::shared_ptr<const xmldata::Node_kapai>>(&opened[0]);
    ASSERT_TRUE(row && *row);
    EXPECT_EQ((*row)->id, 101);
    // The item's place may have no icon, so it is tapped only if there is one. The count stays at
    // 1 because only the card's tap opened details.
    if (const auto icon = item(0)->itemPlace()->child()) tap(*icon);
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
