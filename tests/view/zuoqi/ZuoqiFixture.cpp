/*
 * Builds the tables and the player that the mount tests start from, then feeds server data into
 * the running session. SetUp comes first and fills the tables, and enterWith follows it to map the
 * mediators, enter the player and merge the record, pills and mounts. Later changes arrive either
 * unasked through mergePets or as the answer to a recorded request through reply. The model
 * accessors return the instances shared through the Context, so tests and windows see the same
 * state.
 */
#include "view/zuoqi/ZuoqiFixture.h"

#include <utility>

#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "models/UserModel.h"
#include "models/ZuoqiModel.h"
#include "net/support/FakeExchange.h"
#include "ui/JinggaoWindow.h"
#include "ui/WindowManager.h"
#include "view/zuoqi/ZuoqiMediators.h"
#include "view/zuoqi/ZuoqiWindows.h"

void ZuoqiTest::SetUp() {
    MeirenTest::SetUp();
    // A kind fills just its own bonus column and the step per level, so the column present decides
    // which attribute is shown. The n in the description stands for the percentage at the mount's
    // level: 赤兔 at level 2 has 0.05 + 0.01 and reads 6%.
    parseTable("pet", {{{"id", "1"},
                        {"name", "赤兔"},
                        {"image", "pet_1"},
                        {"icon", "pet_icon_1"},
                        {"star", "4"},
                        {"desc", "金、火属性卡牌攻击提高n%"},
                        {"wuxing", "[1,4]"},
                        {"atk", "0.05"},
                        {"atk_up", "0.01"},
                        {"fangsheng_num", "5"}},
                       {{"id", "2"},
                        {"name", "白马"},
                        {"image", "pet_2"},
                        {"icon", "pet_icon_2"},
                        {"star", "3"},
                        {"desc", "木、水、土属性卡牌生命提高n%"},
                        {"wuxing", "[2,3,5]"},
                        {"hp", "0.08"},
                        {"hp_up", "0.01"},
                        {"fangsheng_num", "3"}},
                       {{"id", "3"},
                        {"name", "的卢"},
                        {"image", "pet_3"},
                        {"icon", "pet_icon_3"},
                        {"star", "5"},
                        {"desc", "所有属性卡牌防御提高n%"},
                        {"wuxing", "[1,2,3,4,5]"},
                        {"def", "0.06"},
                        {"def_up", "0.01"},
                        {"fangsheng_num", "8"}},
                       {{"id", "4"},
                        {"name", "绝影"},
                        {"image", "pet_4"},
                        {"icon", "pet_icon_4"},
                        {"star", "2"},
                        {"desc", "土属性卡牌速度提高n%"},
                        {"wuxing", "[5]"},
                        {"speed", "0.04"},
                        {"speed_up", "0.005"},
                        {"fangsheng_num", "2"}}});
    std::vector<Row> levels;
    // A row holds the price of leaving its level, so going from 2 to 3 costs 2000 copper and 2
    // pills against a base of 200. Level 10 is the last row, and the tests count on it being the
    // top.
    for (int level = 1; level <= 10; ++level)
        levels.push_back({{"id", std::to_string(level)},
                          {"desc", std::to_string(level) + "级"},
                          {"money_price", std::to_string(1000 * level)},
                          {"item_id", "3101"},
                          {"item_num", std::to_string(level)},
                          {"base", std::to_string(100 * level)}});
    parseTable("pet_upgrade", std::move(levels));
    // A cash price of 0 makes a slot level-only: it sorts behind the priced ones while locked and
    // shows no unlock button.
    parseTable("shoulan", {{{"id", "1"}, {"level", "5"}, {"cash", "0"}},
                           {{"id", "2"}, {"level", "15"}, {"cash", "0"}},
                           {{"id", "3"}, {"level", "25"}, {"cash", "100"}},
                           {{"id", "4"}, {"level", "35"}, {"cash", "300"}}});
    std::vector<Row> elements;
    for (int id = 0; id <= 5; ++id)
        elements.push_back(
            {{"id", std::to_string(id)}, {"desc", "五行"}, {"image", "wuxing_" + std::to_string(id)}});
    parseTable("wuxing", std::move(elements));
    parseTable(
        "item",
        {{{"id", "3101"}, {"name", "兽魂丹"}, {"icon", "item_3101"}, {"star", "3"}, {"tag", "shouhun"}}});
    // The id is the key without the placeholders, and the value holds them. With slot 3's price
    // the first text becomes 确定花费100元宝解锁栏位？.
    parseTable("language", {{{"id", "确定花费元宝解锁栏位"}, {"value", "确定花费{0}元宝解锁栏位？"}},
                            {{"id", "需要达到级解锁"}, {"value", "需要达到{0}级解锁"}},
                            {{"id", "放生坐骑"}, {"value", "确定放生{0}？可获得{1}个兽魂丹"}},
                            {{"id", "放生成功，获得"}, {"value", "放生成功，获得{0}个兽魂丹"}}});
}

// The id names the single mount and xid its kind, so two mounts may share an xid. A posId of 0
// means it stands in no slot. modifyType is 0 here; a test that wants the mount deleted sets it to
// -1 on the result.
msg::PetS2C ZuoqiTest::pet(std::int32_t id, std::int32_t xid, std::int32_t level, std::int32_t posId,
                           double rate) {
    msg::PetS2C p;
    p.id = id;
    p.xid = xid;
    p.level = level;
    p.posId = posId;
    p.rate = rate;
    p.modifyType = 0;
    return p;
}

std::vector<msg::PetS2C> ZuoqiTest::standardPets() {
    // Mount 3 is of kind 4, so a lookup that mixes up id and kind would find 的卢 or nothing instead
    // of 绝影.
    return {pet(1, 1, 2, 1, 0.3), pet(2, 2, 1, 0, 0), pet(3, 4, 3, 0, 0.5)};
}

void ZuoqiTest::enterWith(std::vector<msg::PetS2C> pets, std::int32_t level, std::int32_t cash,
                          const std::string& open, std::int32_t pills, std::int32_t money) {
    auto& mediators = lightmvc::Context::getInsance().mediatorMap();
    // The mappings are in place before the player enters, and so before a test opens one of these
    // windows and asks for its mediator.
    mediators.map<view::ShoulanWindow, view::MDI_Shoulan>();
    mediators.map<view::ZuoqiChakanWindow, view::MDI_ZuoqiChakan>();
    mediators.map<view::ZuoqiChooseWindow, view::MDI_ZuoqiChoose>();
    mediators.map<view::ZuoqiLevelUpWindow, view::MDI_ZuoqiLevelUp>();
    Entry entry = standard();
    // The level goes in with the entry, while cash, copper, open slots, pills and mounts follow in
    // the merge below, once the player is in.
    entry.level = level;
    enter(std::move(entry));
    msg::VossaS2CProto extra;
    msg::UserS2C user;
    user.userCash = cash;
    user.userMoney = money;
    user.jieshuoLanwei = open;
    extra.user = user;
    msg::ItemS2C pill;
    pill.xid = 3101;
    pill.num = pills;
    extra.items.emplace().push_back(pill);
    // An empty list leaves the pets part out of the message altogether, rather than sending a part
    // without entries.
    if (!pets.empty()) extra.pets.emplace(std::move(pets));
    merge(extra);
}

// Acts like data the server sends unasked. A known id updates its mount in place and a new id adds
// one.
void ZuoqiTest::mergePets(std::vector<msg::PetS2C> pets) {
    msg::VossaS2CProto r;
    r.pets.emplace(std::move(pets));
    merge(r);
}

void ZuoqiTest::reply(std::size_t i, std::int32_t code, msg::VossaS2CProto parts) {
    // The answer is built from the recorded request, so i must be the index of one already sent,
    // counted from 0. Just the user, items and pets of parts are taken over; anything else set
    // there is dropped. The frame afterwards lets the windows react before the test looks.
    msg::VossaS2CProto r = nettest::replyOf(exchanges->request(i).req, code);
    r.user = parts.user;
    r.items = parts.items;
    r.pets = parts.pets;
    exchanges->reply(i, r);
    frames(1);
}

// Null when no dialog is on show or when it is of another class. The dialog belongs to the window
// system, so tests ask again after each step instead of keeping the pointer.
ui::JinggaoWindow* ZuoqiTest::alert() {
    // The recharge prompt is opened outside the registry: the dialog on show.
    return dynamic_cast<ui::JinggaoWindow*>(ui::WindowManager::currentAlert);
}

models::ZuoqiModel& ZuoqiTest::zuoqi() const {
    return *lightmvc::Context::getInjectInstance<models::ZuoqiModel>();
}

models::UserModel& ZuoqiTest::user() const {
    return *lightmvc::Context::getInjectInstance<models::UserModel>();
}
