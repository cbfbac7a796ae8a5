/*
 * Builds the tables, models and server messages that tests of equipment, skills, mounts and stats
 * stand on. SetUp runs the card fixture, parses the tables, maps three models and then fetches
 * their injected instances; TearDown unmaps in reverse before the base fixture ends. A test enters
 * with one initial message and later changes the state through replies that carry a single list
 * each. The message builders only fill structs, so nothing reaches a model until enterWith or a
 * reply helper sends it.
 */
#include "GrowthFixture.h"

#include <utility>

#include "lightmvc/Context.h"
#include "models/EquipModel.h"
#include "models/SkillModel.h"
#include "models/ZuoqiModel.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/TableSource.h"
#include "xmldata/XMLDataManager.h"

namespace models::test {

namespace {

using xmldata::XMLDataManager;
using Row = xmldata::test::Row;
using Table = xmldata::test::FixtureTable;

// A card row with its stats: atk, atk_up; the other stats are fixed.
Row kapai(int id, int base, int star, int atk, int atkUp) {
    // Each cell is text, numbers included, so the row goes through the same parsing as any other
    // table text. Card 101 gets the name card101, which makes a wrong lookup easy to see in a
    // failed test.
    return {{"id", std::to_string(id)},
            {"base_card", std::to_string(base)},
            {"star", std::to_string(star)},
            {"lv_max", "20"},
            {"atk", std::to_string(atk)},
            {"atk_up", std::to_string(atkUp)},
            {"hp", "1000"},
            {"hp_up", "50"},
            {"def", "50"},
            {"def_up", "5"},
            {"speed", "10"},
            {"speed_up", "1"},
            {"name", "card" + std::to_string(id)}};
}

// Each parseXml call fills one table, named by its second argument. The values are chosen together
// with the defaults of Init, so a change to a price or level here can turn a passing check in a
// test into a failing one.
void growthTables() {
    // Cards 101 and 102 share base card 101 at three and four stars. Card 777 starts at attack
    // 2147483647, the largest signed 32-bit value, with a step of 1, so a single step of growth no
    // longer fits in that type. Cards 201 and 301 have a step of 0 and keep their attack at any
    // level.
    XMLDataManager::parseXml(
        Table({kapai(101, 101, 3, 100, 12), kapai(102, 101, 4, 120, 10), kapai(201, 201, 3, 199, 0),
               kapai(301, 301, 2, 500, 0), kapai(501, 501, 1, 80, 8), kapai(777, 777, 1, 2147483647, 1)}),
        "kapai");
    // 201 is in bonds 1 and 3, 301 in 2 and 3, 101 in 1 and 2.
    XMLDataManager::parseXml(
        Table({{{"id", "1"}, {"name", "甲"}, {"kapai_id", "[101,201]"}, {"atk", "0.15"}},
               {{"id", "2"}, {"name", "乙"}, {"kapai_id", "[301,101]"}, {"atk", "0.1"}},
               {{"id", "3"}, {"name", "丙"}, {"kapai_id", "[201,301]"}, {"atk", "0.1"}}}),
        "jiban");
    // A piece carries one stat only: stat names both the base column and, with _up added, the step
    // column. With "atk", "20", "5" the row gets atk=20 and atk_up=5 and has no hp, def or speed
    // column.
    const auto equip = [](const char* id, const char* type, const char* star, const char* stat,
                          const char* base, const char* up) {
        return Row{{"id", id},     {"type", type},
                   {"star", star}, {"name", std::string("equip") + id},
                   {stat, base},   {std::string(stat) + "_up", up}};
    };
    // 2001 and 2004 share type wuqi and the step 5 but differ in star (3 and 5) and base attack
    // (20 and 40), so a test can tell two pieces of one type apart. The other types have one piece
    // each.
    XMLDataManager::parseXml(
        Table({equip("2001", "wuqi", "3", "atk", "20", "5"), equip("2002", "yishan", "5", "hp", "100", "10"),
               equip("2003", "shoushi", "2", "def", "30", "3"), equip("2004", "wuqi", "5", "atk", "40", "5"),
               equip("2009", "xiezi", "1", "speed", "5", "1")}),
        "equip");
    // The star columns are equal in all rows, and only the price, need_lv and description vary.
    // Mind that star5 is written as a whole number while its neighbours have decimals.
    const auto enhance = [](const char* id, const char* money, const char* needLv) {
        return Row{{"id", id},           {"money_price", money},
                   {"sell_price", "50"}, {"star1", "1.0"},
                   {"star2", "1.5"},     {"star3", "2.5"},
                   {"star4", "3.0"},     {"star5", "4"},
                   {"need_lv", needLv},  {"desc", std::string("Lv") + id}};
    };
    // need_lv does not rise with the id: it runs 1, 6, 1. The default level of 5 in Init lies
    // below the middle value only, so row 2 is the one to use for a level that is not reached.
    XMLDataManager::parseXml(
        Table({enhance("1", "100", "1"), enhance("2", "200", "6"), enhance("3", "300", "1")}),
        "equipEnhance");
    // Only ids 3 and 5 have rows, so a lookup with 1, 2 or 4 finds nothing in this table.
    XMLDataManager::parseXml(Table({{{"id", "3"},
                                     {"shangxian", "10"},
                                     {"shangxian_up", "5"},
                                     {"cost_cash", "20"},
                                     {"cost_shi", "2"}},
                                    {{"id", "5"},
                                     {"shangxian", "20"},
                                     {"shangxian_up", "5"},
                                     {"cost_cash", "80"},
                                     {"cost_shi", "4"}}}),
                             "xilian");
    // The ids of this table are names, and the values mix whole numbers with fractions.
    // skill_unlock_lv3 is 10.9 where its two neighbours are whole, so reading it as an integer and
    // reading it as a fraction give different thresholds.
    XMLDataManager::parseXml(Table({{{"id", "zuoqi_jiesuo"}, {"value", "5"}},
                                    {{"id", "tili_item_limit"}, {"value", "3"}},
                                    {{"id", "yongqi_limit"}, {"value", "5"}},
                                    {{"id", "vip_yongqi"}, {"value", "6"}},
                                    {{"id", "FubenCishu"}, {"value", "10"}},
                                    {{"id", "yuanbaoshuItemId"}, {"value", "8"}},
                                    {{"id", "hecheng_exp_percent"}, {"value", "0.35"}},
                                    {{"id", "xilianshi_id"}, {"value", "1004"}},
                                    {{"id", "jinghuadan_id"}, {"value", "1005"}},
                                    {{"id", "xilian_beishu"}, {"value", "3.7"}},
                                    {{"id", "skill_exp_percent"}, {"value", "0.5"}},
                                    {{"id", "skill_unlock_lv1"}, {"value", "1"}},
                                    {{"id", "skill_unlock_lv2"}, {"value", "5"}},
                                    {{"id", "skill_unlock_lv3"}, {"value", "10.9"}}}),
                             "const");
    // The description holds the letter n twice, so replacing just the first one gives a different
    // text from replacing both. All skills name the same three fragments, 5001 to 5003.
    const auto skill = [](const char* id, const char* type) {
        return Row{{"id", id},
                   {"name", std::string("skill") + id},
                   {"desc", "伤害n点，再加n"},
                   {"view_effect", "10"},
                   {"view_effect_up", "5"},
                   {"suipian1", "5001"},
                   {"suipian2", "5002"},
                   {"suipian3", "5003"},
                   {"base_pro", "20"},
                   {"type", type},
                   {"sell_price", "100"}};
    };
    // 1003 is the only row whose type is exp; the other three are attack skills.
    XMLDataManager::parseXml(Table({skill("1001", "attack"), skill("1002", "attack"), skill("1003", "exp"),
                                    skill("1004", "attack")}),
                             "skill");
    // The rows end at id 3, so there is no entry for a step beyond it.
    XMLDataManager::parseXml(Table({{{"id", "1"}, {"need_pro", "100"}, {"desc", "一"}},
                                    {{"id", "2"}, {"need_pro", "200"}, {"desc", "二"}},
                                    {{"id", "3"}, {"need_pro", "300"}, {"desc", "三"}}}),
                             "skill_upgrade");
    // Works like the equipment row: stat picks the two stat columns. wuxing is a list written as
    // text, such as [1,3].
    const auto pet = [](const char* id, const char* stat, const char* base, const char* up,
                        const char* wuxing) {
        return Row{
            {"id", id},   {"name", std::string("pet") + id}, {"desc", "提升n%属性"}, {"wuxing", wuxing},
            {stat, base}, {std::string(stat) + "_up", up},   {"fangsheng_num", "5"}};
    };
    // Only pet 1 has a step other than 0, so the others keep their base value at any level. Pets 1
    // and 2 both list 3 in wuxing. The base of pet 4, 0.005, is half a percent and would vanish if
    // it were cut to whole percents.
    XMLDataManager::parseXml(
        Table({pet("1", "atk", "0.05", "0.01", "[1,3]"), pet("2", "atk", "0.1", "0", "[3]"),
               pet("3", "hp", "0.2", "0", "[0]"), pet("4", "def", "0.005", "0", "[2]")}),
        "pet");
    // Row 2 costs 2000, above the default money of 1000 in Init, while rows 1 and 3 cost 100 and
    // 300. Going through all three takes 2 + 3 + 4 = 9 of item 7001.
    XMLDataManager::parseXml(
        Table(
            {{{"id", "1"}, {"item_id", "7001"}, {"item_num", "2"}, {"money_price", "100"}, {"desc", "一"}},
             {{"id", "2"}, {"item_id", "7001"}, {"item_num", "3"}, {"money_price", "2000"}, {"desc", "二"}},
             {{"id", "3"}, {"item_id", "7001"}, {"item_num", "4"}, {"money_price", "300"}, {"desc", "三"}}}),
        "pet_upgrade");
}

}  // namespace

// The tables are parsed before the models are mapped and fetched, so a model that reads rows on
// creation finds them. The base comes first because the card models have to be mapped before these
// three.
void GrowthFixture::SetUp() {
    CardFixture::SetUp();
    growthTables();
    auto& map = lightmvc::Context::getInsance().modelMap();
    map.map<EquipModel>();
    map.map<SkillModel>();
    map.map<ZuoqiModel>();
    // These are plain pointers that the fixture never deletes, for use between SetUp and TearDown
    // only.
    equips = lightmvc::Context::getInjectInstance<EquipModel>();
    skills = lightmvc::Context::getInjectInstance<SkillModel>();
    zuoqi = lightmvc::Context::getInjectInstance<ZuoqiModel>();
}

void GrowthFixture::TearDown() {
    auto& map = lightmvc::Context::getInsance().modelMap();
    map.unmap<ZuoqiModel>();
    map.unmap<SkillModel>();
    map.unmap<EquipModel>();
    CardFixture::TearDown();
}

// Takes Init by value so that its lists can be moved into the message. The user record is always
// sent, with a VIP level of 0.
void GrowthFixture::enterWith(Init in) {
    msg::VossaS2CProto init{};
    msg::UserS2C u{};
    u.userLevel = in.level;
    u.vipLevel = 0;
    u.userMoney = in.money;
    u.userCash = in.cash;
    init.user = u;
    // The card list is set even when it is empty. The lists below are set only when they hold
    // something, so leaving out pets gives a message without that field rather than one with an
    // empty list.
    init.cards.emplace(std::move(in.cards));
    if (!in.equips.empty()) init.equips.emplace(std::move(in.equips));
    if (!in.skills.empty()) init.skills.emplace(std::move(in.skills));
    if (!in.pets.empty()) init.pets.emplace(std::move(in.pets));
    if (!in.items.empty()) init.items.emplace(std::move(in.items));
    // Asks whether a line-up was given at all, not what its text holds.
    if (in.lineUp) init.chuzhen = lineUp(in.lineUp);
    initReply(init);
}

// Starts from the equip builder of the card fixture and sets the level afterwards, so the level
// passed here wins over the one set there.
msg::EquipS2C GrowthFixture::piece(std::int32_t id, std::int32_t xid, std::int32_t level, double cardId,
                                   std::int32_t modifyType) {
    msg::EquipS2C e = equip(id, xid, cardId, modifyType);
    e.level = level;
    return e;
}

// The skill builder is given no xid, so xid, level and exp are filled in after it returns.
// Experience starts at 0.
msg::SkillS2C GrowthFixture::skillOf(std::int32_t id, std::int32_t xid, std::int32_t level, double cardId,
                                     std::int32_t posId, std::int32_t modifyType) {
    msg::SkillS2C s = skill(id, cardId, posId, modifyType);
    s.xid = xid;
    s.level = level;
    s.exp = 0;
    return s;
}

// The rate is fixed at 0.5; a test that needs another one changes it on the returned message.
msg::PetS2C GrowthFixture::pet(std::int32_t id, std::int32_t xid, std::int32_t level, std::int32_t posId,
                               std::int32_t modifyType) {
    msg::PetS2C p;
    p.id = id;
    p.xid = xid;
    p.level = level;
    p.posId = posId;
    p.modifyType = modifyType;
    p.rate = 0.5;
    return p;
}

msg::ItemS2C GrowthFixture::item(std::int32_t xid, std::int32_t num) {
    msg::ItemS2C i;
    i.xid = xid;
    i.num = num;
    return i;
}

// The list is sent as present even when it is empty, unlike in enterWith. A test can therefore
// send an empty list on purpose. The two helpers below work the same way.
void GrowthFixture::equipsReply(std::vector<msg::EquipS2C> list) {
    msg::VossaS2CProto r{};
    r.equips.emplace(std::move(list));
    reply(r);
}

void GrowthFixture::skillsReply(std::vector<msg::SkillS2C> list) {
    msg::VossaS2CProto r{};
    r.skills.emplace(std::move(list));
    reply(r);
}

void GrowthFixture::petsReply(std::vector<msg::PetS2C> list) {
    msg::VossaS2CProto r{};
    r.pets.emplace(std::move(list));
    reply(r);
}

}  // namespace models::test
