/*
 * Fills the shared table registry with small hand-written rows and puts the process-wide stores
 * back to a known state around each model test. SetUp clears session, timer events, dispatcher,
 * value objects, guide state and registry, then loads the tables; TearDown drops the clock and
 * clears most of the same state again. Between the two, a test feeds data through initReply or
 * reply, which both merge a message into the value-object store, and may swap a table with
 * loadRows. The tables refer to one another by id, so changing an id in one can change what a test
 * finds through another.
 */
#include "ModelFixture.h"

#include <string>
#include <utility>
#include <vector>

#include "gamevo/GameVOManager.h"
#include "global/PlayerGuideManager.h"
#include "net/S2CHanlder.h"
#include "util/GameSession.h"
#include "xmldata/FixtureTable.h"
#include "xmldata/TableSource.h"
#include "xmldata/XMLDataManager.h"

namespace models::test {

namespace {

using xmldata::XMLDataManager;
using xmldata::test::FixtureTable;
using xmldata::test::Row;

// Each constant is one row whose value is text, so whole numbers and fractions such as 0.5 sit
// side by side. Tests elsewhere work out their expected results from these rows: vip_songhua 2, 5
// and 8 with the rates 0.5, 0.6 and 0.8 give the flower bonus tiers in the maid tests, so a change
// here moves those numbers too.
void constRows() {
    FixtureTable table{
        {{"id", "zuoqi_jiesuo"}, {"value", "5"}},         {{"id", "tili_item_limit"}, {"value", "3"}},
        {{"id", "yongqi_limit"}, {"value", "5"}},         {{"id", "yongqi_lingqu_cishu"}, {"value", "10"}},
        {{"id", "vip_yongqi"}, {"value", "6"}},           {{"id", "FubenCishu"}, {"value", "10"}},
        {{"id", "vip_tongqianshu"}, {"value", "4"}},      {{"id", "yuanbaoshu_cash"}, {"value", "20"}},
        {{"id", "yuanbaoshuItemId"}, {"value", "8"}},     {{"id", "chanmian_time_unit"}, {"value", "60"}},
        {{"id", "vip_songhua"}, {"value", "2"}},          {{"id", "vip_songhua1"}, {"value", "5"}},
        {{"id", "vip_songhua2"}, {"value", "8"}},         {{"id", "vip_songhua_beilv"}, {"value", "0.5"}},
        {{"id", "vip_songhua_beilv1"}, {"value", "0.6"}}, {{"id", "vip_songhua_beilv2"}, {"value", "0.8"}},
        {{"id", "xilianshi_id"}, {"value", "1004"}},      {{"id", "jinghuadan_id"}, {"value", "1005"}},
    };
    XMLDataManager::parseXml(table, "const");
}

// Derives every column from the level, so an expected value can be worked out without looking it
// up: level 4 gives exp 400, chikashu 24, friend 14, yaoqianshu 1400 and two slots. There is no
// row for level 0 or above 10.
void levelRows() {
    // Level 1 to 10: two line-up slots up to level 4, three from 5, four from 10.
    std::vector<Row> rows;
    for (int level = 1; level <= 10; ++level) {
        // The highest threshold is tested first, because level 10 also satisfies the test for 5
        // and would otherwise get three slots.
        const int chuzhen = level >= 10 ? 4 : level >= 5 ? 3 : 2;
        rows.push_back({{"id", std::to_string(level)},
                        {"exp", std::to_string(level * 100)},
                        {"chikashu", std::to_string(20 + level)},
                        {"friend", std::to_string(10 + level)},
                        {"yaoqianshu", std::to_string(1000 + level * 100)},
                        {"chuzhen", std::to_string(chuzhen)}});
    }
    XMLDataManager::parseXml(FixtureTable(std::move(rows)), "level");
}

}  // namespace

// Writes straight into the static registry and needs no fixture object. SetUp runs it for every
// test, so a table that a test has replaced is back in its usual form for the next one.
void ModelFixture::loadTables() {
    constRows();
    levelRows();
    // VIP 0 has a row of its own: allowances that only some caps take.
    XMLDataManager::parseXml(FixtureTable{{{"id", "0"}, {"chikashu", "1"}, {"tili_item_limit", "1"}},
                                          {{"id", "1"}, {"chikashu", "5"}, {"tili_item_limit", "2"}},
                                          {{"id", "2"}, {"chikashu", "10"}, {"tili_item_limit", "3"}},
                                          {{"id", "6"}, {"chikashu", "30"}, {"tili_item_limit", "6"}}},
                             "vip");
    // Rows 1 and 2 share level 5 and cost nothing, while 3 and 4 need a higher level and cash.
    // Level 20 lies above the last row of the level table.
    XMLDataManager::parseXml(FixtureTable{{{"id", "1"}, {"level", "5"}, {"cash", "0"}},
                                          {{"id", "2"}, {"level", "5"}, {"cash", "0"}},
                                          {{"id", "3"}, {"level", "8"}, {"cash", "100"}},
                                          {{"id", "4"}, {"level", "20"}, {"cash", "300"}}},
                             "shoulan");
    // Both item ids have rows in the item table below, tagged tili, with effects of 20 and 50.
    XMLDataManager::parseXml(FixtureTable{{{"id", "1"}, {"item", "1001"}}, {{"id", "2"}, {"item", "1003"}}},
                             "tili");
    // The effect column holds JSON text, and rows without an effect leave the attribute out. Row
    // 6003 differs from both: its effect is present but is an empty object. Ids 1004 and 1005 are
    // the ones named by xilianshi_id and jinghuadan_id in the const rows, 4001 to 4003 feed the
    // recipes and 5001 to 5003 the skills.
    XMLDataManager::parseXml(
        FixtureTable{
            {{"id", "1001"},
             {"name", "小体力"},
             {"type", "daoju"},
             {"tag", "tili"},
             {"effect", R"({"tili":20})"}},
            {{"id", "1003"},
             {"name", "大体力"},
             {"type", "daoju"},
             {"tag", "tili"},
             {"effect", R"({"tili":50})"}},
            {{"id", "1004"}, {"name", "洗炼石"}, {"type", "cailiao"}, {"tag", "xilian"}},
            {{"id", "1005"}, {"name", "进化丹"}, {"type", "cailiao"}, {"tag", "jinhua"}},
            {{"id", "1101"},
             {"name", "军旗"},
             {"type", "daoju"},
             {"tag", "qizhi"},
             {"effect", R"({"qizhi":5})"}},
            {{"id", "3001"}, {"name", "礼包甲"}, {"type", "libao"}, {"tag", "libao"}},
            {{"id", "3002"},
             {"name", "经验丹"},
             {"type", "daoju"},
             {"tag", "exp"},
             {"effect", R"({"exp":100})"}},
            {{"id", "3101"}, {"name", "宝箱"}, {"type", "daoju"}, {"tag", "box"}},
            {{"id", "3102"}, {"name", "钥匙"}, {"type", "daoju"}, {"tag", "box"}},
            {{"id", "4001"}, {"name", "铁"}, {"type", "cailiao"}, {"tag", "cailiao"}},
            {{"id", "4002"}, {"name", "铜"}, {"type", "cailiao"}, {"tag", "cailiao"}},
            {{"id", "4003"}, {"name", "银"}, {"type", "cailiao"}, {"tag", "cailiao"}},
            {{"id", "5001"}, {"name", "技能碎片一"}, {"type", "suipian"}, {"tag", "suipian"}},
            {{"id", "5002"}, {"name", "技能碎片二"}, {"type", "suipian"}, {"tag", "suipian"}},
            {{"id", "5003"}, {"name", "技能碎片三"}, {"type", "suipian"}, {"tag", "suipian"}},
            {{"id", "6001"},
             {"name", "卡牌碎片甲"},
             {"type", "suipian"},
             {"tag", "card_suipian"},
             {"effect", R"({"101":10})"}},
            {{"id", "6002"},
             {"name", "卡牌碎片乙"},
             {"type", "suipian"},
             {"tag", "card_suipian"},
             {"effect", R"({"201":3})"}},
            {{"id", "6003"},
             {"name", "卡牌碎片丙"},
             {"type", "suipian"},
             {"tag", "card_suipian"},
             {"effect", "{}"}},
        },
        "item");
    // Two rows, so level 2 is the last one and has no successor. The first row's need_level of 10
    // is above the player level of 6 that the maid tests start with, which makes their level check
    // fail at first.
    XMLDataManager::parseXml(FixtureTable{{{"id", "1"},
                                           {"need_level", "10"},
                                           {"name", "女仆1级"},
                                           {"money_num", "75"},
                                           {"chanmian_cishu", "3"},
                                           {"chanmian_huifu", "5"},
                                           {"cost_lv_up", "10000"},
                                           {"cost_lv_up_cash", "100"}},
                                          {{"id", "2"},
                                           {"need_level", "20"},
                                           {"name", "女仆2级"},
                                           {"money_num", "2000"},
                                           {"chanmian_cishu", "4"},
                                           {"chanmian_huifu", "10"},
                                           {"cost_lv_up", "20000"},
                                           {"cost_lv_up_cash", "200"}}},
                             "nvpu");
    // Recipes differ in type and materials alone; the counts stay 2, 1 and 1 and the price 5000.
    // Recipe 2003 names 4002 in all three slots, so it takes 2 + 1 + 1 = 4 of one item, and 2005
    // names materials that have no row in the item table.
    const auto recipe = [](const char* id, const char* type, const char* m1, const char* m2, const char* m3) {
        return Row{{"id", id},       {"type", type},        {"cailiao1", m1}, {"cailiao1_num", "2"},
                   {"cailiao2", m2}, {"cailiao2_num", "1"}, {"cailiao3", m3}, {"cailiao3_num", "1"},
                   {"price", "5000"}};
    };
    XMLDataManager::parseXml(FixtureTable{recipe("2001", "wuqi", "4001", "4002", "4003"),
                                          recipe("2002", "yishan", "4003", "4002", "4001"),
                                          recipe("2003", "shoushi", "4002", "4002", "4002"),
                                          recipe("2004", "xiezi", "4001", "4002", "4003"),
                                          recipe("2005", "wuqi", "9001", "9002", "9003")},
                             "equipDazao");
    // Skills 999, 1001 and 1003 share the same three fragments. Skill 1002 has one fragment id
    // without an item row, and 1004 has three, which covers partly and wholly unknown fragments.
    const auto skill = [](const char* id, const char* s1, const char* s2, const char* s3) {
        return Row{{"id", id}, {"suipian1", s1}, {"suipian2", s2}, {"suipian3", s3}};
    };
    XMLDataManager::parseXml(
        FixtureTable{skill("999", "5001", "5002", "5003"), skill("1001", "5001", "5002", "5003"),
                     skill("1002", "5001", "5002", "9999"), skill("1003", "5001", "5002", "5003"),
                     skill("1004", "9997", "9998", "9999")},
        "skill");
}

// Call it after SetUp, which resets the registry and loads the standard tables. Rows not passed
// here are gone from the table for the rest of the test, since nothing is merged with the old
// ones.
void ModelFixture::loadRows(const std::string& table, std::vector<TableRow> rows) {
    XMLDataManager::parseXml(FixtureTable(std::move(rows)), table);
}

// The state cleared here belongs to the process and not to the fixture object, so leftovers of an
// earlier test would show up in this one. The registry is reset before loadTables fills it. No
// clock is made: clock stays null until a test calls clockAt.
void ModelFixture::SetUp() {
    util::GameSession::reset();
    net::TimerModel::clearTimerEvents();
    net::S2CHanlder::resetInstance();
    gamevo::GameVOManager::getInstance().reset();
    global::PlayerGuideManager::reset();
    XMLDataManager::reset();
    loadTables();
}

// A test that never called clockAt has no clock, hence the null check. The clock is told to shut
// down before it is freed, and both happen before the timer events are cleared.
void ModelFixture::TearDown() {
    if (clock) clock->destory();
    clock.reset();
    gamevo::GameVOManager::getInstance().reset();
    net::S2CHanlder::resetInstance();
    XMLDataManager::reset();
    net::TimerModel::clearTimerEvents();
    util::GameSession::reset();
}

// The merge comes before the dispatch, so that whatever listens to initCom_SN finds the new record
// in the store. Swapped, the listeners would run on the old data.
void ModelFixture::initReply(const msg::VossaS2CProto& reply) {
    gamevo::GameVOManager::getInstance().setMessage(reply);
    net::S2CHanlder::instance().initCom_SN.dispatch();
}

// Leaves initCom_SN alone, so a model sees the change when it next reads the store and not through
// its initialisation hook.
void ModelFixture::reply(const msg::VossaS2CProto& reply) {
    gamevo::GameVOManager::getInstance().setMessage(reply);
}

// The first call creates the clock and later calls set the same object again, so a pointer to it
// stays good until TearDown.
void ModelFixture::clockAt(double ms) {
    if (!clock) clock = std::make_unique<net::TimerModel>();
    clock->init(ms);
}

}  // namespace models::test
