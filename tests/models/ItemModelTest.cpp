/*
 * Checks how the item model turns held records and table rows into lists and verdicts: the bag,
 * card fragments, forging recipes, skills to compose, and whether an item can be used. The fixture
 * creates the model, then sends an initial reply with twelve records and 4999 money. Tests send
 * further replies that change single records while the rest stay. Many queries are static and read
 * shared state, so they depend on those replies rather than on the model object.
 */
#include "models/ItemModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelFixture.h"
#include "models/SkillModel.h"
#include "xmldata/XMLDataManager.h"

namespace {

using models::ItemModel;
using models::JudgeResult;
using xmldata::XMLDataManager;

msg::ItemS2C item(std::int32_t xid, std::int32_t num) {
    msg::ItemS2C i;
    i.xid = xid;
    i.num = num;
    return i;
}

msg::VossaS2CProto itemsReply(std::vector<msg::ItemS2C> items) {
    msg::VossaS2CProto r;
    r.items = std::move(items);
    return r;
}

template <class List>
std::vector<std::int32_t> ids(const List& list) {
    std::vector<std::int32_t> out;
    for (const auto& entry : list) {
        // Held items are named by xid and table rows by id. The choice is made at compile time, so
        // a list whose entries have no xid still compiles.
        if constexpr (requires { entry->xid; })
            out.push_back(entry->xid);
        else
            out.push_back(entry->id);
    }
    return out;
}

class ItemModelTest : public models::test::ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        model = std::make_unique<ItemModel>();
        // The records come unsorted so that the order of the lists is the model's own work. 1001
        // has a count of 0: its record exists, but nothing is held.
        msg::VossaS2CProto init = itemsReply({item(4001, 3), item(3002, 2), item(1001, 0), item(3001, 1),
                                              item(1003, 4), item(5001, 1), item(6001, 10), item(6002, 1),
                                              item(6003, 1), item(1101, 1), item(4002, 1), item(3101, 1)});
        msg::UserS2C u;
        // One short of the 5000 that recipe 2001 needs, so a single coin decides the forging
        // check.
        u.userMoney = 4999;
        init.user = u;
        initReply(init);
    }
    void TearDown() override {
        // The model is taken down before the base fixture so that it never outlives the state it
        // listens to.
        model->destory();
        model.reset();
        ModelFixture::TearDown();
    }
    // Callers dereference the result directly; the pointer lives until the end of that expression,
    // long enough for the call it is passed to.
    std::shared_ptr<const xmldata::Node_equipDazao> recipe(int id) {
        return XMLDataManager::getEquipDazaoById(id);
    }

    std::unique_ptr<ItemModel> model;
};

// Of the card fragments, 6001 needs 10 and has 10, so it can be composed. 6002 has just one and
// moves behind it despite the higher id.
TEST_F(ItemModelTest, BagListsHeldItemsInWeightedOrder) {
    // Gift packs, props, materials, the rest; the higher id first within a type.
    EXPECT_EQ(ids(model->itemArrray()),
              (std::vector<std::int32_t>{3001, 3101, 3002, 1101, 1003, 4002, 4001, 6003, 6002, 6001, 5001}));
    // Neither kind of fragment shows in the bag window.
    EXPECT_EQ(ids(model->baoguoShowItemArray()),
              (std::vector<std::int32_t>{3001, 3101, 3002, 1101, 1003, 4002, 4001}));
    // Composable card fragments first (an empty effect needs none), bag order kept within each group.
    EXPECT_EQ(ids(model->cardsuipianArray()), (std::vector<std::int32_t>{6003, 6001, 6002}));

    const auto held = model->getItemDataByXid(4001);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->num, 3);
    EXPECT_EQ(held->name, "铁");
    EXPECT_EQ(held->type, "cailiao");
    EXPECT_TRUE(held->price_type.empty());

    // A used-up record is in no list, yet counts as bought and reads 0.
    EXPECT_EQ(model->getItemDataByXid(1001), nullptr);
    // Bought means that a record exists, whatever its count. 1001 has one with 0, while 7777 has
    // none at all.
    EXPECT_TRUE(ItemModel::checkVipItemIsAreadyBuy(1001));
    EXPECT_EQ(ItemModel::getItemNumByItemId(1001), 0);
    EXPECT_FALSE(ItemModel::checkVipItemIsAreadyBuy(7777));
}

TEST_F(ItemModelTest, ListsRebuildOncePerItemChangeAndOnlyWhenRead) {
    int notices = 0;
    model->modelUpdata_SN.add([&] { ++notices; });
    // The references are kept to show later that a rebuild refills the same lists, so callers may
    // hold on to them.
    const ItemModel::ItemList& bag = model->itemArrray();
    const ItemModel::DazaoList& weapons = model->getDazhaData("wuqi");
    model->getShowSkillXmlArray();
    // Reading three different lists costs one rebuild, so they are all filled together on the
    // first read.
    EXPECT_EQ(model->rebuildCount(), 1);
    model->itemArrray();
    model->getDazhaData("yishan");
    EXPECT_EQ(model->rebuildCount(), 1);

    // A reply without items costs nothing.
    msg::UserS2C cash;
    cash.userCash = 5;
    msg::VossaS2CProto other;
    other.user = cash;
    reply(other);
    EXPECT_EQ(notices, 0);

    reply(itemsReply({item(4001, 0), item(4003, 1)}));
    // The signal goes out at once, but the rebuild waits: the count stays at 1 until a list is
    // read again.
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(model->rebuildCount(), 1);
    // The model's own lists are refilled in place.
    EXPECT_EQ(&model->itemArrray(), &bag);
    EXPECT_EQ(model->rebuildCount(), 2);
    EXPECT_EQ(model->getItemDataByXid(4001), nullptr);
    EXPECT_EQ(&model->getDazhaData("wuqi"), &weapons);
    EXPECT_EQ(model->rebuildCount(), 2);
}

TEST_F(ItemModelTest, ForgeListsOnceOneMaterialIsHeldButForgesOnlyWithAll) {
    // Recipe 2001 is listed although one of its materials, 4003, is missing. The list shows what
    // has been started, and couldDazhao decides what can be finished.
    EXPECT_EQ(ids(model->getDazhaData("wuqi")), (std::vector<std::int32_t>{2001}));
    EXPECT_EQ(ids(model->getDazhaData("yishan")), (std::vector<std::int32_t>{2002}));
    EXPECT_EQ(ids(model->getDazhaData("shoushi")), (std::vector<std::int32_t>{2003}));
    // A recipe of another type is listed nowhere.
    EXPECT_TRUE(model->getDazhaData("xiezi").empty());

    // Two of three materials held.
    JudgeResult r = ItemModel::couldDazhao(*recipe(2001));
    EXPECT_EQ(r.code, JudgeResult::CD_CailiaoNotEnough);
    EXPECT_EQ(*r.desc, "打造材料不足");
    reply(itemsReply({item(4003, 1)}));
    // The money was short in the first check too, yet that one reported the materials. Materials
    // are therefore judged before money, and the second message appears only once 4003 is held.
    r = ItemModel::couldDazhao(*recipe(2001));
    EXPECT_EQ(r.code, JudgeResult::CD_UserMoneyNotEnough);
    EXPECT_EQ(*r.desc, "打造铜币不足");
    msg::UserS2C rich;
    rich.userMoney = 5000;
    msg::VossaS2CProto money;
    money.user = rich;
    reply(money);
    EXPECT_TRUE(ItemModel::couldDazhao(*recipe(2001)).success);
}

TEST_F(ItemModelTest, ComposeListOffersSkillsFromId1000ComposableFirst) {
    // Fragment 5001 alone: 1001 to 1003 offered, none composable, descending id.
    EXPECT_EQ(ids(model->getShowSkillXmlArray()), (std::vector<std::int32_t>{1003, 1002, 1001}));
    // With all three fragment kinds held, 1003 and 1001 can be composed and move ahead of 1002.
    // Within each group the higher id still comes first.
    reply(itemsReply({item(5002, 1), item(5003, 2)}));
    // 1002's third fragment is never held; 999 is never offered.
    EXPECT_EQ(ids(model->getShowSkillXmlArray()), (std::vector<std::int32_t>{1003, 1001, 1002}));
    const JudgeResult r = models::SkillModel::couldHecheng(*XMLDataManager::getSkillById(1002));
    EXPECT_EQ(r.code, JudgeResult::CD_CailiaoNotEnough);
    EXPECT_EQ(*r.desc, "打造碎片不足");
    // Being offered and being composable are separate: 999 passes this check although the list
    // leaves it out.
    EXPECT_TRUE(models::SkillModel::couldHecheng(*XMLDataManager::getSkillById(999)).success);
}

TEST_F(ItemModelTest, UseChecksAndRecordQueries) {
    struct Case {
        std::int32_t xid;
        bool success;
        std::int32_t code;
    };
    // The codes tell two refusals apart: an item that is held but not used this way, and one that
    // is not held. A count of 0 and a missing record give the same code. No case brings a text, so
    // a caller has only the code to go by.
    const Case cases[] = {
        {3001, true, 0},                              // gift pack
        {3002, true, 0},                              // experience pill
        {1101, true, 0},                              // war-flag item
        {1003, false, JudgeResult::CD_OtherHanlder},  // stamina potion: its own window
        {4001, false, JudgeResult::CD_OtherHanlder},
        {1001, false, JudgeResult::CD_HasntItem},  // used up
        {7777, false, JudgeResult::CD_HasntItem},  // never held
    };
    for (const Case& c : cases) {
        const JudgeResult r = ItemModel::couldUseItem(c.xid);
        EXPECT_EQ(r.success, c.success) << c.xid;
        EXPECT_EQ(r.code, c.code) << c.xid;
        EXPECT_FALSE(r.desc.has_value()) << c.xid;
    }

    const ItemModel::EffectObj fragment = ItemModel::getEffectObj(6001);
    EXPECT_EQ(fragment.cardId, 101);
    EXPECT_EQ(fragment.needSuipianNum, 10);
    // An empty effect, an item of another type and an unknown id all give zeros instead of an
    // error, so a card id of 0 means there is nothing to compose.
    for (std::int32_t xid : {6003, 4001, 7777}) {
        EXPECT_EQ(ItemModel::getEffectObj(xid).cardId, 0) << xid;
        EXPECT_EQ(ItemModel::getEffectObj(xid).needSuipianNum, 0) << xid;
    }

    // One box is held but no key, so it cannot be opened; the counts tell the caller which of the
    // two is missing.
    const ItemModel::BoxState box = ItemModel::boxCanOpen(3101, 3102);
    EXPECT_EQ(box.box, 1);
    EXPECT_EQ(box.key, 0);
    EXPECT_FALSE(box.could);

    EXPECT_EQ(ItemModel::getJinhuadan(), nullptr);
    // Without any record even a need of 0 is refused. With 2 held, a need of 2 passes and 3 does
    // not.
    EXPECT_FALSE(ItemModel::zhuanShengdanCouldJinhua(0));
    reply(itemsReply({item(1005, 2), item(1004, 6)}));
    EXPECT_TRUE(ItemModel::zhuanShengdanCouldJinhua(2));
    EXPECT_FALSE(ItemModel::zhuanShengdanCouldJinhua(3));
    EXPECT_EQ(ItemModel::getLianhuashiNum(), 6);
    EXPECT_EQ(ids(ItemModel::getQizhiXMlList()), (std::vector<std::int32_t>{1101}));
}

TEST_F(ItemModelTest, ListsWorkBeforeInitialisation) {
    // Throws away what the fixture's initial reply stored, so the new model starts with no data.
    // Its lists must then come back empty rather than fail.
    gamevo::GameVOManager::getInstance().reset();
    ItemModel early;
    EXPECT_TRUE(early.itemArrray().empty());
    EXPECT_TRUE(early.getDazhaData("wuqi").empty());
    early.destory();
}

}  // namespace
