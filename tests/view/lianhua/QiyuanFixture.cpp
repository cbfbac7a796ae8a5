/*
 * Prepares tables, models and a player for the wish and element-conversion tests. SetUp lays its
 * own rows over the base fixture's tables, while enterWith maps the models and mediators and
 * brings the player in. A test can therefore replace a table between the two, before the models
 * exist. After that, reply answers a recorded request and runs one frame, and TearDown unmaps the
 * two models again.
 */
#include "view/lianhua/QiyuanFixture.h"

#include <string>
#include <utility>

#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "models/AttrChangeModel.h"
#include "models/QiyuanModel.h"
#include "net/support/FakeExchange.h"
#include "ui/CommonChooseKapaiWindow.h"
#include "ui/MDI_CommonKapaiChoose.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/MDI_CommonReward.h"
#include "view/lianhua/QiyuanMediators.h"
#include "view/lianhua/QiyuanWindows.h"
#include "view/lianhua/ShuxinMediators.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/LanguageTables.h"

namespace {

using Row = std::vector<std::pair<std::string, std::string>>;

// Makes one card row. The promote id points to the next form and 0 ends the chain, so 101 leads to
// 102 and 103, all three sharing base 101. The stats are the same for every row; the level cap is
// 30 unless given, as with 202.
Row kapai(int id, int base, int star, const char* name, int promote, int lvMax = 30) {
    return {{"id", std::to_string(id)},
            {"base_card", std::to_string(base)},
            {"promote_id", std::to_string(promote)},
            {"star", std::to_string(star)},
            {"name", name},
            {"lv_init", "1"},
            {"lv_max", std::to_string(lvMax)},
            {"atk", "100"},
            {"atk_up", "10"},
            {"def", "50"},
            {"def_up", "5"},
            {"hp", "1000"},
            {"hp_up", "50"},
            {"speed", "10"},
            {"speed_up", "1"},
            {"kapai", "kapai_" + std::to_string(id)},
            {"kapai_touxiang", "touxiang_" + std::to_string(id)},
            {"kapai_touxiangkuang", "touxiangkuang_1"},
            {"kapai_dikuang", "dikuang_1"}};
}

// The effect is JSON text whose key is a card id: {"101":30} ties the item to card 101.
Row item(int id, const char* name, const char* tag, const char* effect = "") {
    return {{"id", std::to_string(id)},
            {"name", name},
            {"icon", "item_" + std::to_string(id)},
            {"star", "3"},
            {"tag", tag},
            {"effect", effect}};
}

}  // namespace

void QiyuanTest::SetUp() {
    // The base runs first because the constants it leaves behind are read back and extended
    // further down.
    MeirenTest::SetUp();
    // Covers a chain of three forms, one of two, and three cards that stand alone, so relations
    // can be checked along an evolution as well as for cards without a fragment.
    parseTable("kapai", {kapai(101, 101, 3, "貂蝉", 102), kapai(102, 101, 4, "貂蝉·觉醒", 103),
                         kapai(103, 101, 5, "貂蝉·神", 0), kapai(201, 201, 3, "小乔", 202),
                         kapai(202, 201, 4, "小乔·觉醒", 0, 10), kapai(601, 601, 4, "黄月英", 0),
                         kapai(701, 701, 5, "蔡文姬", 0), kapai(801, 801, 6, "神将", 0)});
    // 3203 names card 999, which has no row above, and 1001 carries another tag. Neither may
    // produce a relation between card and fragment.
    parseTable("item",
               {item(1006, "祈愿石", "qiyuan"), item(3201, "貂蝉碎片", "card_suipian", R"({"101":30})"),
                item(3202, "小乔碎片", "card_suipian", R"({"201":20})"),
                item(3203, "无名碎片", "card_suipian", R"({"999":5})"), item(1001, "经验丹", "exp")});
    // Indexed by slot id minus 1, so slot 4 takes vip[3], which is 4. Slot 5 has a limit of 6 and
    // is switched off as well, which lets a test tell a closed slot from one waiting for a higher
    // VIP level.
    const int vip[10] = {0, 0, 2, 4, 6, 0, 0, 8, 10, 0};
    std::vector<Row> slots;
    for (int id = 1; id <= 10; ++id)
        slots.push_back({{"id", std::to_string(id)},
                         {"weight", "10"},
                         {"vip_limit", std::to_string(vip[id - 1])},
                         {"kaiqi", id == 5 || id == 10 ? "0" : "1"}});
    parseTable("qiyuan", std::move(slots));
    std::vector<Row> elements;
    const char* names[] = {"无", "金", "木", "水", "火", "土"};
    // Starts at 0 because the first name stands for no element; the five real ones follow as 1 to
    // 5, and the id doubles as the index into the names.
    for (int id = 0; id <= 5; ++id)
        elements.push_back(
            {{"id", std::to_string(id)}, {"desc", names[id]}, {"image", "wuxing_" + std::to_string(id)}});
    parseTable("wuxing", std::move(elements));
    // The shell's constants and the wishes'.
    std::vector<Row> constants;
    // The present rows are copied out as text before the table is parsed again, so the new list
    // holds them along with the wish constants. Parsing the three new rows alone would not hand
    // the old ones over.
    for (const auto& row : *xmldata::XMLDataManager::Node_constArray)
        constants.push_back({{"id", row->id}, {"value", std::to_string(row->value)}});
    // The first entry spells out std::pair because it fixes the element type; the braced entries
    // after it could not be deduced on their own.
    for (const auto& [id, value] :
         {std::pair{"qiyuanshi_id", "1006"}, {"qiyuan_yici", "1"}, {"qiyuan_wuci", "5"}})
        constants.push_back({{"id", id}, {"value", value}});
    parseTable("const", std::move(constants));
    parseTable("const_backend", {{{"id", "zhuanhuan_cost"}, {"value", "50"}},
                                 {{"id", "max_zhuanhua"}, {"value", "0.6"}},
                                 {{"id", "qita_shuxing"}, {"value", "0.05"}},
                                 {{"id", "wuxing_tongshuxing"}, {"value", "4"}},
                                 {{"id", "wuxing_butongshuxing"}, {"value", "3"}},
                                 {{"id", "sixing_tongshuxing"}, {"value", "2"}},
                                 {{"id", "sixing_butongshuxing"}, {"value", "1.5"}}});
    // The {0} is filled in when the text is shown: slot 9, with its limit of 10, gives
    // "VIP10开启此祈愿位".
    parseTable("language", {{{"id", "祈愿vip关闭提示"}, {"value", "VIP{0}开启此祈愿位"}},
                            {{"id", "转换属性加卡提示"}, {"value", "放入卡牌提高{0}属性几率"}}});
}

void QiyuanTest::TearDown() {
    auto& map = lightmvc::Context::getInsance().modelMap();
    // Undoes the two map calls of enterWith, so the next test maps its models again instead of
    // meeting these.
    map.unmap<models::QiyuanModel>();
    map.unmap<models::AttrChangeModel>();
    MeirenTest::TearDown();
}

// Cards 1 and 2 are forms of one base card, as are 3 and 4, while 5 to 7 belong to no fragment.
// The elements repeat across different base cards, which gives pairs that match in one respect and
// differ in the other.
std::vector<msg::CardS2C> QiyuanTest::wishCards() {
    auto at = [](double id, std::int32_t xid, std::int32_t level, std::int32_t element) {
        msg::CardS2C c = card(id, xid, level);
        c.wuxing = element;
        return c;
    };
    return {at(1, 101, 12, 1), at(2, 102, 5, 1), at(3, 201, 3, 2), at(4, 202, 20, 3),
            at(5, 601, 10, 1), at(6, 701, 8, 2), at(7, 801, 1, 3)};
}

// Maps first, enters second, merges last. The models have to be there before the entry data
// arrives, and the mediators before a window opens.
void QiyuanTest::enterWith(std::vector<msg::CardS2C> cards, std::int32_t vip, std::int32_t cash,
                           std::optional<std::int32_t> stones) {
    auto& context = lightmvc::Context::getInsance();
    context.modelMap().map<models::QiyuanModel>();
    context.modelMap().map<models::AttrChangeModel>();
    auto& mediators = context.mediatorMap();
    mediators.map<view::QiyuanWindow, view::MDI_Qiyuan>();
    mediators.map<view::ChooseQiyuanKapaiWindow, view::MDI_ChooseQiyuan>();
    mediators.map<view::ShuxinZhuanhuanWindow, view::MDI_Shuxinzhuanhuan>();
    mediators.map<ui::CommonChooseKapaiWindow, ui::MDI_CommonKapaiChoose>();
    mediators.map<view::CommonRewardWindow, view::MDI_CommonReward>();
    Entry entry;
    entry.cards = std::move(cards);
    entry.lineUp = R"({"1":"1","5":"2"})";
    // Level 30 reaches both door levels seen in the furnace tests, 25 for the wishes and 30 for
    // the conversion.
    entry.level = 30;
    enter(std::move(entry));
    msg::VossaS2CProto extra;
    msg::UserS2C user;
    user.vipLevel = vip;
    user.userCash = cash;
    extra.user = user;
    // No value leaves the stone out of the player's items altogether, while 0 would add a record
    // with a count of 0. The stone check is tested for both.
    if (stones) {
        msg::ItemS2C stone;
        stone.xid = 1006;
        stone.num = *stones;
        extra.items.emplace().push_back(stone);
    }
    merge(extra);
}

// A part left as nullopt stays absent in the record, so a wish result can carry hit slots and
// pieces without saying anything about the pinned fragments.
msg::QiyuanS2C QiyuanTest::record(std::optional<std::string> stats, std::optional<std::string> posids,
                                  std::optional<std::string> suipians) {
    msg::QiyuanS2C part;
    part.qiyuanStats = std::move(stats);
    part.selectPosids = std::move(posids);
    part.selectSuipians = std::move(suipians);
    return part;
}

// The index counts requests in the order sent, from 0. Four parts are copied into the answer,
// namely wishes, items, cards and user; another part set by a test would not get through. The
// frame at the end lets the windows react before the test looks.
void QiyuanTest::reply(std::size_t i, std::int32_t code, msg::VossaS2CProto parts) {
    msg::VossaS2CProto r = nettest::replyOf(exchanges->request(i).req, code);
    r.qiyuan = parts.qiyuan;
    r.items = parts.items;
    r.cards = parts.cards;
    r.user = parts.user;
    exchanges->reply(i, r);
    frames(1);
}

// Dereferences the mapped model directly, so enterWith has to come first. The same holds for
// attrChange.
models::QiyuanModel& QiyuanTest::qiyuan() const {
    return *lightmvc::Context::getInjectInstance<models::QiyuanModel>();
}

models::AttrChangeModel& QiyuanTest::attrChange() const {
    return *lightmvc::Context::getInjectInstance<models::AttrChangeModel>();
}
