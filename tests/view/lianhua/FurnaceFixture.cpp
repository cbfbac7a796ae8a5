/*
 * Fills the tables, mappings, clock and player that tests of the furnace and the mystery shop
 * start from. SetUp builds on the heroine fixture, adds rows that refer to one another by id, and
 * maps the windows to their mediators. A test then calls enterWith, which enters the standard
 * player and merges the currencies, items and shop record on top. After the test has caused a
 * request, reply answers it by its index and runs a frame. The clock and the shop model live from
 * SetUp to TearDown.
 */
#include "view/lianhua/FurnaceFixture.h"

#include <utility>

#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "models/ShenmiShangdianModel.h"
#include "net/TimerModel.h"
#include "net/support/FakeExchange.h"
#include "ui/JinggaoWindow.h"
#include "ui/WindowManager.h"
#include "view/lianhua/LianhuaMediators.h"
#include "view/lianhua/LianhuaWindows.h"
#include "view/lianhua/ShenmiShangdian.h"

namespace {

using Row = std::vector<std::pair<std::string, std::string>>;

// The battle values are the same for each card, so cards differ only in stars, name, souls, fee
// and tag. Each card is its own base card, and the portrait frame follows the stars: 3 stars give
// touxiangkuang_3.
Row kapai(int id, int star, const char* name, int hun, int fee, const char* tag = "") {
    return {{"id", std::to_string(id)},
            {"base_card", std::to_string(id)},
            {"star", std::to_string(star)},
            {"name", name},
            {"tag", tag},
            {"lv_init", "1"},
            {"lv_max", "60"},
            {"atk", "100"},
            {"atk_up", "10"},
            {"def", "50"},
            {"def_up", "5"},
            {"hp", "1000"},
            {"hp_up", "50"},
            {"speed", "10"},
            {"speed_up", "1"},
            {"hun", std::to_string(hun)},
            {"lianhua", std::to_string(fee)},
            {"kapai_touxiang", "touxiang_" + std::to_string(id)},
            {"kapai_touxiangkuang", "touxiangkuang_" + std::to_string(star)}};
}

}  // namespace

void FurnaceTest::SetUp() {
    MeirenTest::SetUp();
    // Cards 901 and 902 have neither souls nor a fee, and they are the only ones with a tag.
    parseTable("kapai",
               {kapai(101, 3, "貂蝉", 10, 300), kapai(102, 4, "貂蝉·觉醒", 20, 400),
                kapai(201, 3, "小乔", 8, 200), kapai(301, 2, "大乔", 5, 100), kapai(401, 5, "甄姬", 50, 1000),
                kapai(901, 1, "女仆", 0, 0, "nvpu"), kapai(902, 5, "进化石", 0, 0, "jinhua")});
    parseTable("item",
               {{{"id", "1001"}, {"name", "经验丹"}, {"icon", "item_1001"}, {"star", "2"}, {"tag", "exp"}},
                {{"id", "3201"},
                 {"name", "貂蝉碎片"},
                 {"desc", "貂蝉的碎片"},
                 {"icon", "item_3201"},
                 {"star", "3"},
                 {"tag", "card_suipian"},
                 {"effect", R"({"101":30})"}},
                {{"id", "3203"},
                 {"name", "大乔碎片"},
                 {"desc", "大乔的碎片"},
                 {"icon", "item_3203"},
                 {"star", "2"},
                 {"tag", "card_suipian"},
                 {"effect", R"({"301":10})"}}});
    // This mount and the pack below are the targets of goods 3 and 6.
    parseTable("pet", {{{"id", "1"}, {"name", "赤兔"}, {"icon", "pet_icon_1"}, {"star", "4"}}});
    parseTable("chongzhilibao", {{{"id", "2"}, {"name", "累充礼包"}, {"image", "chongzhilibao_2"}}});
    // The item_type tells which table item_id belongs to, so id 1 in goods 3 is the mount and not
    // an item. The price_type is also a key of the language table, where the currency's name is
    // found.
    parseTable("shenmishangdian", {{{"id", "1"},
                                    {"name", "经验丹"},
                                    {"item_type", "item"},
                                    {"item_id", "1001"},
                                    {"price_type", "hun"},
                                    {"price", "100"}},
                                   {{"id", "2"},
                                    {"name", "大乔"},
                                    {"item_type", "card"},
                                    {"item_id", "301"},
                                    {"price_type", "hun"},
                                    {"price", "500"}},
                                   {{"id", "3"},
                                    {"name", "赤兔"},
                                    {"item_type", "pet"},
                                    {"item_id", "1"},
                                    {"price_type", "cash"},
                                    {"price", "300"}},
                                   {{"id", "6"},
                                    {"name", "累充礼包"},
                                    {"item_type", "chongzhi"},
                                    {"item_id", "2"},
                                    {"price_type", "cash"},
                                    {"price", "100"}}});
    // The numbers in braces are places to fill in. The purchase question, given 300, the text for
    // cash and 赤兔, reads 是否花费300元宝购买赤兔？
    parseTable("language", {{{"id", "炼化炉没有开启"}, {"value", "炼化炉{0}级开启"}},
                            {{"id", "炼化成功"}, {"value", "炼化成功，获得{0}魂"}},
                            {{"id", "祈愿功能等级提示"}, {"value", "祈愿{0}级开启"}},
                            {{"id", "属性转换等级提示"}, {"value", "属性转换{0}级开启"}},
                            {{"id", "购买道具"}, {"value", "是否花费{0}{1}购买{2}？"}},
                            {{"id", "cash"}, {"value", "元宝"}},
                            {{"id", "hun"}, {"value", "魂"}}});
    auto& mediators = lightmvc::Context::getInsance().mediatorMap();
    mediators.map<view::LianhuaWindow, view::MDI_Lianhua>();
    mediators.map<view::ChooseLianhuaWindow, view::MDI_ChooseLianhua>();
    mediators.map<view::ShenmiShangdianWindow, view::MDI_ShenmiShangdian>();
    lightmvc::Context::getInsance().modelMap().map<models::ShenmiShangdianModel>();
    clockAt(1000000);
}

void FurnaceTest::TearDown() {
    // The shop model is unmapped and the clock dropped before the base class takes down what they
    // were added to.
    lightmvc::Context::getInsance().modelMap().unmap<models::ShenmiShangdianModel>();
    clock.reset();
    MeirenTest::TearDown();
}

void FurnaceTest::clockAt(double ms) {
    // The clock is created once and then only set again, so a pointer to it stays valid when a
    // test moves the time.
    if (!clock) clock = std::make_unique<net::TimerModel>();
    clock->init(ms);
}

msg::ItemS2C FurnaceTest::item(std::int32_t xid, std::int32_t num) {
    msg::ItemS2C i;
    i.xid = xid;
    i.num = num;
    return i;
}

// Both lists are passed on as the text the server would send; nothing is parsed or checked here.
msg::ShenmishangdianS2C FurnaceTest::shop(double refreshTime, const std::string& goods,
                                          const std::string& bought) {
    msg::ShenmishangdianS2C s;
    s.refreshTime = refreshTime;
    s.goumaiItems = goods;
    s.buyItems = bought;
    return s;
}

void FurnaceTest::enterWith(Player player) {
    Entry entry = standard();
    // The level goes in with the entry itself, while the currencies follow in a second message
    // that leaves the level unset.
    entry.level = player.level;
    enter(std::move(entry));
    msg::VossaS2CProto extra;
    msg::UserS2C user;
    user.userMoney = player.money;
    user.userCash = player.cash;
    user.userHun = player.hun;
    extra.user = user;
    // An empty list is left out of the message altogether, which is not the same as sending an
    // empty one. The shop's record is likewise sent only if the player has one.
    if (!player.items.empty()) extra.items.emplace(std::move(player.items));
    if (player.shop) extra.shenmishangdian = player.shop;
    merge(extra);
}

void FurnaceTest::reply(std::size_t i, std::int32_t code, msg::VossaS2CProto parts) {
    // The handler's name is taken from the request, so a reply cannot be given for the wrong one.
    // Only the four parts below are copied; anything else set in parts is dropped, and a new part
    // needs its own line here.
    msg::VossaS2CProto r = nettest::replyOf(exchanges->request(i).req, code);
    r.user = parts.user;
    r.items = parts.items;
    r.cards = parts.cards;
    r.shenmishangdian = parts.shenmishangdian;
    exchanges->reply(i, r);
    frames(1);
}

ui::JinggaoWindow* FurnaceTest::alert() {
    // Gives null when no alert is open or when the current one is of another type. The pointer is
    // not owned by the caller.
    return dynamic_cast<ui::JinggaoWindow*>(ui::WindowManager::currentAlert);
}

models::ShenmiShangdianModel& FurnaceTest::shopModel() const {
    // The lookup is dereferenced without a check, so this may be called only between SetUp and
    // TearDown, while the model is mapped.
    return *lightmvc::Context::getInjectInstance<models::ShenmiShangdianModel>();
}
