// The development data set: every file parses, every table is present with
// attributes that name fields, and every value that names a row of another
// table, in the data and in the devserver's scripted player, names one.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "DevDataSet.h"
#include "devserver/GameServer.h"
#include "devserver/SkillRules.h"
#include "runtime/JsonValue.h"
#include "runtime/support/TempDataDir.h"
#include "xmldata/XmlTableSource.h"

namespace fs = std::filesystem;
using namespace xmldata;
using namespace xmldata::test;

namespace {

// A reference with the few settings that differ from the usual: a value of
// 0 or less names nothing, and names the `id` of its target.
struct Ref : Reference {
    // The setters return the object itself so that calls can be chained on a temporary. The result
    // has to be copied within the same expression, as `ids` and `kind` do by returning by value; a
    // `Ref&` kept from such a chain would dangle.
    Ref& as(Read r) {
        read = r;
        return *this;
    }
    // Narrows the source rows: `where("tag", "libao")` on the item table follows the ids of the
    // rows with that tag and leaves other items alone.
    Ref& where(std::string col, std::string value) {
        whereColumn = std::move(col);
        whereValue = std::move(value);
        return *this;
    }
    // Makes 0 an id like others. The skill table needs this, because its rows 0, 1 and 2 are
    // looked up by fixed id and a player's skill may be of kind 0.
    Ref& zeroNames() {
        zeroIsNone = false;
        return *this;
    }
    // For targets that are named by something other than their id, such as sounds and platforms,
    // which are found by `name`.
    Ref& in(std::string col) {
        targetColumn = std::move(col);
        return *this;
    }
    // Without values the tag list stays empty and just the column is set; the `base_card`
    // references are built that way. With several values the list holds alternatives, as for the
    // materials of equipDazao.
    Ref& tagged(std::string col, std::vector<std::string> values = {}) {
        tagColumn = std::move(col);
        tags = std::move(values);
        return *this;
    }
    // Used by `kind`, which leaves `target` empty because the table differs from row to row.
    Ref& kindIn(std::string col) {
        kindColumn = std::move(col);
        return *this;
    }
    // The same reference in the columns `prefix`1 to `prefix`n.
    Ref& numbered(const std::string& prefix, int n) {
        // Replaces the column given to `ref`, which is why callers pass "" there. The prefix
        // "suipian" with n = 3 gives `column` "suipian1" and `moreColumns` "suipian2" and
        // "suipian3"; n = 1 adds no further column.
        column = prefix + "1";
        for (int i = 2; i <= n; ++i) moreColumns.push_back(prefix + std::to_string(i));
        return *this;
    }
    // Names the column whose array runs parallel to the ids, such as `item_num` beside `item_id`.
    Ref& pairedWith(std::string col) {
        pairedColumn = std::move(col);
        return *this;
    }
};

// A column of a table that names rows of `target`.
Ref ref(std::string table, std::string column, std::string target = "") {
    Ref r;
    r.table = std::move(table);
    r.column = std::move(column);
    r.target = std::move(target);
    return r;
}
// A JSON array of ids.
Ref ids(std::string table, std::string column, std::string target) {
    return ref(std::move(table), std::move(column), std::move(target)).as(Read::JsonArray);
}
// An id whose table the reward kind in `kindColumn` names.
Ref kind(std::string table, std::string column, std::string kindColumn) {
    return ref(std::move(table), std::move(column)).kindIn(std::move(kindColumn));
}
// A constant that the readers use without a test, naming rows of `target`.
Ref constant(std::string key, std::string target) {
    // A constant is one row of the const table, so the reference is narrowed to the row whose id
    // is the key and reads its `value` cell. The row box_jin holds 1008, so an item 1008 has to
    // exist.
    Ref r = ref("const", "value", std::move(target)).where("id", std::move(key));
    r.required = true;
    return r;
}
// Rows that the readers look up by fixed ids.
Ref rows(std::string target, std::vector<int> idList) {
    // Such a reference has no source table or column; the ids come from the code that reads the
    // data and are kept as texts to match the cells. Zero has to count as an id, since skill 0,
    // wuxing 0 and xinshouyindao 0 are listed this way.
    Ref r;
    r.target = std::move(target);
    for (int id : idList) r.fixed.push_back(std::to_string(id));
    r.zeroIsNone = false;
    return r;
}
// Both ends are included: `range("huodong_zhuanpan", 1, 10)` asks for ten rows. A `first` above
// `last` gives an empty list, which asks for nothing.
Ref range(std::string target, int first, int last) {
    std::vector<int> list;
    for (int id = first; id <= last; ++id) list.push_back(id);
    return rows(std::move(target), list);
}
// A guide ends at its last step: the step after it has no row.
Ref endsAt(std::string target, int last) {
    // Looks up the id after the last step and turns the expectation round with `absent`. For a
    // last step of 5012, a row 5013 is the error. Adding a step to a guide therefore means
    // changing its range and its end together.
    Ref r = rows(std::move(target), {last + 1});
    r.absent = true;
    return r;
}

// Every reference of the data that a reader follows, by family.
std::vector<Reference> dataReferences() {
    // The list is kept by hand, so a new column that names rows is checked once it has an entry
    // here. Some links are listed in both directions: an item tagged "libao" needs a libao row of
    // the same id, and a libao row needs an item with that tag. Where a table is a numbered
    // series, a fixed row 1 stands beside a Predecessor reference of the table to itself, which
    // ties the series to its start.
    std::vector<Ref> refs = {
        // Constants.
        constant("box_jin", "item").tagged("tag", {"box"}),
        constant("box_yin", "item").tagged("tag", {"box"}),
        constant("box_tong", "item").tagged("tag", {"box"}),
        constant("yaoshi_jin", "item"),
        constant("yaoshi_yin", "item"),
        constant("yaoshi_tong", "item"),
        constant("xilianshi_id", "item").tagged("tag", {"xilian"}),
        constant("jinghuadan_id", "item").tagged("tag", {"jinhua"}),
        constant("qiyuanshi_id", "item").tagged("tag", {"qiyuan"}),
        constant("liaotian_costItemId", "item").tagged("tag", {"hongchun"}),
        constant("xiaohuoban_libao", "item"),
        constant("shouchong_id", "libao"),
        constant("yuanbaoshuItemId", "chongzhi"),
        constant("qitian_reward", "denglu"),
        constant("card_lvup_guanqia", "copy"),
        constant("jiban_yindao_id", "jiban"),
        constant("jiban_zhengsong_kapai1", "kapai"),
        constant("jiban_zhengsong_kapai2", "kapai"),
        constant("banghuizhan_need_lv", "banghui_jianzhulvup"),
        constant("vip_yongqi", "vip"),
        constant("saodang_vip", "vip"),
        constant("vip_tongqianshu", "vip"),
        constant("vip_songhua", "vip"),
        constant("vip_songhua1", "vip"),
        constant("vip_songhua2", "vip"),
        constant("vip_shengwang", "vip"),
        constant("jihua_need_vip", "vip"),
        constant("Banghui_kaiqi_lv", "level"),
        constant("jineng_lv", "level"),
        constant("jinkuang_lv", "level"),
        constant("lainhualu_lv", "level"),
        constant("monvta_lv", "level"),
        constant("qiyuan_lv", "level"),
        constant("rank_unlock_level", "level"),
        constant("shilian_unlock_level", "level"),
        constant("shuxing_lv", "level"),
        constant("zuoqi_jiesuo", "level"),
        constant("saodang_lv", "level"),
        constant("jiban_yindao_level", "level"),

        // System, login and tutorial tables.
        ref("init", "card", "kapai"),
        ref("init", "wuxing", "wuxing"),
        ref("init", "skill", "skill"),
        ref("qq", "tag", "platform").in("name"),
        rows("mail", {1001, 1002, 1003}),
        rows("xitonggonggao", {5, 6}),
        rows("xinshouyindao", {0}),
        range("xinshouyindao", 1001, 1041),
        range("xinshouyindao_lv", 5001, 5012),
        endsAt("xinshouyindao_lv", 5012),
        rows("xinshouyindao_lv", {5000001}),
        range("xinshouyindao_lv", 6001, 6010),
        endsAt("xinshouyindao_lv", 6010),
        range("xinshouyindao_lv", 10001, 10004),
        endsAt("xinshouyindao_lv", 10004),
        rows("xinshouyindao_lv", {15001}),
        range("xinshouyindao_lv", 15201, 15205),
        range("xinshouyindao_lv", 15301, 15303),
        endsAt("xinshouyindao_lv", 15303),
        range("xinshouyindao_lv", 20001, 20006),
        endsAt("xinshouyindao_lv", 20006),
        range("xinshouyindao_lv", 1000001, 1000012),
        endsAt("xinshouyindao_lv", 1000012),
        // The card level-up guide's offer shows its first step's text as a language key.
        ref("xinshouyindao_lv", "desc", "language").where("id", "1000001"),

        // Cards, codex and bonds.
        ref("kapai", "base_card", "kapai").tagged("base_card"),
        ref("kapai", "promote_id", "kapai"),
        ref("kapai", "promote_need_id", "kapai"),
        ref("kapai", "jinhua_card", "kapai"),
        ref("kapai", "lv_max", "kapai_exp").as(Read::LevelsBelow),
        rows("kapai_exp", {1}),
        ref("kapai_exp", "id", "kapai_exp").as(Read::Predecessor),
        ref("jinhua", "", "kapai").numbered("card_id_", 4),
        ids("jiban", "kapai_id", "kapai").tagged("base_card"),
        ids("tujian", "need_card_ids", "kapai"),
        ref("tujian", "reward_item_ids", "item"),
        ref("tujian", "reward_card_ids", "kapai"),
        ref("tujian", "reward_pet_ids", "pet"),
        ref("tujian", "reward_skill_ids", "skill"),

        // Skills, equipment, mounts and elements.
        rows("skill", {0, 1, 2}),
        ref("skill", "", "item").numbered("suipian", 3).tagged("tag", {"suipian"}),
        ref("skill", "sound", "sound").in("name"),
        rows("skill_upgrade", {1}),
        ref("skill_upgrade", "id", "skill_upgrade").as(Read::Predecessor),
        ref("equip", "star", "xilian").zeroNames(),
        ref("equipEnhance", "need_lv", "level"),
        ref("equipDazao", "id", "equip"),
        ref("equipDazao", "", "item").numbered("cailiao", 3).tagged("tag", {"cailiao", "zhuangbeishu"}),
        rows("wuxing", {0}),
        ref("wuxing", "kezhi", "wuxing"),
        ref("wuxing", "beike", "wuxing"),
        ids("pet", "wuxing", "wuxing"),
        rows("pet_upgrade", {1}),
        ref("pet_upgrade", "id", "pet_upgrade").as(Read::Predecessor),
        ref("pet_upgrade", "item_id", "item").tagged("tag", {"shouhun"}),
        ref("shoulan", "level", "level"),
        ref("qiyuan", "vip_limit", "vip"),
        ref("qiyuan_suipian", "item_id", "item"),

        // Items, shops, recharge, VIP and the player's levels.
        ref("item", "effect", "kapai").as(Read::FirstKey).where("tag", "card_suipian"),
        ref("item", "id", "libao").where("tag", "libao"),
        ref("item", "id", "huodong_shenmibaoxiang").where("tag", "shenmilibao"),
        ref("item", "vip_limit", "vip"),
        ref("libao", "id", "item").tagged("tag", {"libao"}),
        ref("libao", "bouns_item_id", "item"),
        ref("libao", "bouns_kapai_id", "kapai"),
        ref("libao", "bouns_pet_id", "pet"),
        ref("chongzhilibao", "bouns_item_id", "item"),
        ref("chongzhilibao", "bouns_kapai_id", "kapai"),
        ref("chongzhilibao", "bouns_pet_id", "pet"),
        ref("vip", "", "item").numbered("reward_item", 2),
        rows("vip", {1}),
        ref("vip", "id", "vip").as(Read::Predecessor),
        kind("tuangou", "item_id", "item_type"),
        kind("shenmishangdian", "item_id", "item_type"),
        ref("tili", "item", "item").tagged("tag", {"tili"}),
        ref("nvpu", "need_level", "level"),
        kind("reward_box", "type_id", "type"),
        rows("level", {1}),
        ref("level", "id", "level").as(Read::Predecessor),

        // Arena, mines and plunder.
        ref("rank", "reward_item", "item"),
        ref("rank", "box_item", "item"),
        kind("shengwang", "item_id", "item_type"),
        ref("jinkuang", "zhu", "jinkuang"),
        ids("jinkuang", "fushu", "jinkuang"),
        ref("jinkuang", "vip_limit", "vip"),
        ref("jinkuangrukou", "type", "jinkuang").in("type"),

        // Campaign, adventure, tower and bosses.
        rows("map", {1}),
        ref("map", "id", "map").as(Read::Predecessor),
        ref("map", "id", "copy").as(Read::TenStages),
        ref("map", "need_lv", "level"),
        ref("copy", "id", "map").as(Read::MapOfStage),
        ref("copy", "drop_item", "item"),
        ref("copy", "drop_card", "kapai"),
        ref("story", "copy_id", "copy"),
        ref("story", "SoundEffect", "sound").in("name"),
        ref("cloth", "id", "copy"),
        ref("copy_box", "reward_item", "item").zeroNames(),
        ref("copy_maoxian", "tag", "map_maoxian"),
        ref("copy_maoxian", "drop_card", "kapai"),
        ref("copy_maoxian", "drop_item", "item"),
        rows("monvta", {1}),
        ref("monvta", "id", "monvta").as(Read::Predecessor),
        ref("monvta", "drop_item1", "item"),
        ref("monvta", "drop_item2", "item"),
        ref("monvta", "monster_view", "monster").zeroNames(),
        ref("monster", "wuxing", "wuxing").zeroNames(),
        ref("boss", "monster", "monster").zeroNames(),
        ref("boss", "reward_item", "item"),
        ref("yingxiongbang", "reward_item", "item"),
        ref("yingxiongbang", "reward_card", "kapai"),
        ref("teshumeiren", "card_id", "kapai"),
        ids("teshumeiren", "card_id_back", "kapai"),
        ref("shilianmonv", "item_id", "item"),

        // Guilds.
        ref("banghui_chuangjian", "lv", "level"),
        ref("banghui_jianzhulvup", "id", "banghui_guangong_reward"),
        kind("banghui_shangcheng", "item_id", "item_type"),
        ref("banghui_shangcheng", "shangchen_lv", "banghui_jianzhulvup"),
        kind("banghui_shangchengzhenpin", "item_id", "item_type"),
        ref("banghui_shangchengzhenpin", "shangchen_lv", "banghui_jianzhulvup"),
        ref("banghuizhan_reward", "reward_item", "item").as(Read::JsonKeys),
        ref("banghuizhan_reward", "reward_card", "kapai").as(Read::JsonKeys),

        // Events.
        rows("huodong", {1, 2}),
        ids("huodong_lv", "item_id", "item").pairedWith("item_num"),
        ref("huodong_lv", "lv", "level"),
        ids("huodong_chongzhi", "item_id", "item").pairedWith("item_num"),
        ref("huodong_chongzhi", "kapai_id", "kapai"),
        rows("huodong_caishenxiafan", {1}),
        ref("huodong_caishenxiafan", "id", "huodong_caishenxiafan").as(Read::Predecessor),
        range("huodong_zhuanpan", 1, 10),
        kind("huodong_zhuanpan", "item_id", "reward_type"),
        kind("huodong_guaguale", "item_id", "reward_type"),
        ref("huodong_shouji_duihuan", "shouji_id", "item").tagged("tag", {"shouji_suipian"}),
        kind("huodong_shouji_duihuan", "duihuan_id", "duihuan_type"),
        ref("huodong_shenmibaoxiang", "id", "item").tagged("tag", {"shenmilibao"}),
        kind("huodong_shenmibaoxiang", "drop_id_list", "drop_type_list")
            .as(Read::JsonArray)
            .pairedWith("drop_num_list"),
        kind("huodong_jifenshangcheng", "item_id", "item_type"),
        kind("jifenshangcheng", "item_id", "item_type"),
        ref("huodong_chouka", "base_card", "kapai"),

        // Rewards, tasks and recruitment.
        rows("denglu", {30, 100}),
        ref("denglu", "bouns_item_id", "item"),
        ref("denglu", "bouns_kapai_id", "kapai"),
        ref("denglu", "bouns_pet_id", "pet"),
        ref("shengji", "id", "level"),
        ref("shengji", "bouns_item_id", "item"),
        ref("shengji", "bouns_kapai_id", "kapai"),
        ref("shengji", "bouns_pet_id", "pet"),
        ref("canbai", "item", "item"),
        ref("canbai", "skill", "skill"),
        ref("canbai", "pet", "pet"),
        ref("canbai", "equip", "equip"),
        ref("daily_task_reward", "bouns_item_id", "item"),
        ref("daily_task_reward", "bouns_kapai_id", "kapai"),
        ref("jihua", "lv_limit", "level"),
        ids("zhaomudengji_reward", "item_id", "item").pairedWith("item_num"),
        ids("zhaomuchongzhi_reward", "item_id", "item").pairedWith("item_num"),
        ref("zhaomuchongzhi_reward", "kapai_id", "kapai"),
    };
    // These tables have the columns monster1 to monster15. Zero keeps its usual meaning of naming
    // nothing, so a row may leave slots unused.
    for (const char* table : {"copy", "copy_maoxian", "monvta"})
        refs.push_back(ref(table, "", "monster").numbered("monster", 15));
    refs.push_back(ref("monster", "", "skill").numbered("skill", 3));
    refs.push_back(ref("robot", "", "monster").numbered("monster", 5));
    // Copies the `Reference` part out of each `Ref`. Nothing is lost by this, because `Ref` adds
    // setters but no fields; a field added to it would be cut off here.
    return {refs.begin(), refs.end()};
}

// What the scripted player's parts name.
std::vector<Reference> playerReferences() {
    // `zeroNames` marks the values that must point at a row even when they are 0. It is left off
    // for `vipLevel`, `cardId` and `posId`, where 0 means no VIP level, on no card and in no slot.
    // `cardId` and the keys of `chuzhenData` are looked up in the player's own cards, not in the
    // kapai table, so equipment cannot sit on a card that the player does not hold.
    std::vector<Ref> refs = {
        ref("player.user", "userLevel", "level").zeroNames(),
        ref("player.user", "vipLevel", "vip"),
        ref("player.cards", "xid", "kapai").zeroNames(),
        ref("player.cards", "wuxing", "wuxing").zeroNames(),
        ref("player.items", "xid", "item").zeroNames(),
        ref("player.equips", "xid", "equip").zeroNames(),
        ref("player.equips", "level", "equipEnhance").zeroNames(),
        ref("player.equips", "cardId", "player.cards"),
        ref("player.skills", "xid", "skill").zeroNames(),
        ref("player.skills", "level", "skill_upgrade").zeroNames(),
        ref("player.skills", "cardId", "player.cards"),
        ref("player.pets", "xid", "pet").zeroNames(),
        ref("player.pets", "level", "pet_upgrade").zeroNames(),
        ref("player.pets", "posId", "shoulan"),
        ref("player.nvpu", "level", "nvpu").zeroNames(),
        ref("player.chuzhen", "chuzhenData", "player.cards").as(Read::JsonKeys),
        ref("player.copys", "xid", "copy").zeroNames(),
        ids("player.yunshi", "yids", "yunshi"),
    };
    return {refs.begin(), refs.end()};
}

// No lines give an empty string, so comparing the result with "" passes when nothing dangles and
// otherwise prints the whole list in a single failure.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
}

class DevDataTest : public ::testing::Test {
protected:
    // The registry is static and outlives a test; without this, the tables of one test would still
    // be loaded in the next. It also runs after a failed ASSERT has ended the test body.
    void TearDown() override { resetRegistry(); }
};

// Presence is judged by the tables that have a row class, so an XML file without one is not
// noticed by this test.
TEST_F(DevDataTest, EveryTableIsPresentWithRowsAndEveryAttributeNamesAField) {
    TextTables tables = loadDevData(devdataDir());
    for (const std::string& name : allTableNames()) {
        auto it = tables.find(name);
        if (it == tables.end()) {
            // Records the failure and goes on, so that one run names the missing files together.
            ADD_FAILURE() << name << ".xml missing";
            continue;
        }
        const TextTable& table = it->second;
        EXPECT_FALSE(table.rows.empty()) << table.file << " has no rows";
        // The text table has just the columns of the schema, so an attribute that no field takes
        // can be seen only in the file itself. `table.file` is relative to the data folder; for a
        // table found in both folders it is the event folder's file.
        XmlTableSource source(readFile(devdataDir() / table.file));
        source.forEachRow([&](const RowAttributes& row) {
            row.forEach([&](std::string_view attribute, std::string_view) {
                // `columnOf` gives a negative index for a name that is not a column.
                EXPECT_GE(table.columnOf(attribute), 0) << table.file << ": no field " << attribute;
            });
        });
    }
}

TEST_F(DevDataTest, EveryReferenceOfTheDataAndTheScriptedPlayerNamesARow) {
    TextTables tables = loadDevData(devdataDir());
    // Both additions have to come before the walk: the `tag` column of qq is looked up in the
    // platform table, and the player's references read the "player." tables.
    addPlatformTable(tables);
    addPlayerTables(tables, devserver::defaultPlayer());
    EXPECT_EQ(joined(danglingReferences(tables, dataReferences())), "");
    EXPECT_EQ(joined(danglingReferences(tables, playerReferences())), "");
}

// The cell of a table's row whose `id` is the key; empty when there is none.
std::string cell(const TextTables& tables, const std::string& table, const std::string& id,
                 const char* column) {
    // The table has to be present and to have an `id` column. When an id occurs twice, the first
    // row in table order is used.
    const TextTable& t = tables.at(table);
    int key = t.columnOf("id");
    int col = t.columnOf(column);
    for (const auto& row : t.rows)
        if (row[static_cast<std::size_t>(key)] == id)
            return col < 0 ? "" : row[static_cast<std::size_t>(col)];
    return "";
}
int number(const std::string& text) {
    // `std::stoi` stops at the first character that is not part of an integer, so "2.5" gives 2,
    // and it throws on text that does not start with a number. Values that may have a fraction
    // need `std::stod` instead.
    return text.empty() ? 0 : std::stoi(text);
}

// The devserver's skill handlers apply the dev data's skill rows, level rows and constants.
TEST_F(DevDataTest, TheSkillRulesAreTheDevDatas) {
    const TextTables tables = loadDevData(devdataDir());
    const devserver::SkillRules rules = devserver::devSkillRules();
    const TextTable& skills = tables.at("skill");
    // Collects the distinct ids of the data. Each id is looked up in the rules, and the two sizes
    // are compared after the loop; together this shows that both sides hold the same set, with no
    // extra kind in the devserver.
    std::set<int> kinds;
    for (const auto& row : skills.rows) {
        const auto field = [&](const char* name) {
            return number(row[static_cast<std::size_t>(skills.columnOf(name))]);
        };
        const int id = field("id");
        kinds.insert(id);
        // Ends the test with the id in the message, before `at` would throw on a kind the rules
        // lack.
        ASSERT_TRUE(rules.kinds.count(id)) << id;
        const auto& kind = rules.kinds.at(id);
        EXPECT_EQ(kind.costMoney, field("cost_money")) << id;
        EXPECT_EQ(kind.baseExp, field("base_pro")) << id;
        EXPECT_EQ(kind.sellPrice, field("sell_price")) << id;
    }
    EXPECT_EQ(kinds.size(), rules.kinds.size());
    const TextTable& levels = tables.at("skill_upgrade");
    // The amounts are collected in row order and compared as a whole, so a level added to the
    // data, a level left out of the rules and a changed order each fail.
    std::vector<std::int32_t> need;
    for (const auto& row : levels.rows)
        need.push_back(number(row[static_cast<std::size_t>(levels.columnOf("need_pro"))]));
    EXPECT_EQ(need, rules.needExp);
    // Read as a floating-point number, unlike the other constants here. `std::stod` throws on an
    // empty text, so the constant has to be present.
    EXPECT_DOUBLE_EQ(std::stod(cell(tables, "const", "skill_exp_percent", "value")), rules.expPercent);
    // The rules count slots from 0 and the constants from 1: `openLevels[0]` is compared with
    // skill_unlock_lv1 and `openLevels[2]` with skill_unlock_lv3.
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(number(cell(tables, "const", "skill_unlock_lv" + std::to_string(slot + 1), "value")),
                  rules.openLevels[static_cast<std::size_t>(slot)]);
}

// A reward the windows list names a count: no row gives an item or a card
// "x0". Checked for every reward column where an id goes with a count, as a
// pair of cells, two JSON arrays paired by position, or a JSON object of ids
// to counts.
TEST_F(DevDataTest, NoRewardIsOfCountZero) {
    const TextTables tables = loadDevData(devdataDir());
    // The layout decides how an id finds its count: in the neighbouring cell, at the same position
    // of a second array, or as the value stored under the id.
    enum class Kind { Pair, Arrays, Map };
    struct Column {
        const char* table;
        Kind kind;
        const char* ids;
        const char* counts;  // unused for a map
    };
    // Nothing derives this list from the schemas, so a new reward column has to be entered here to
    // be checked.
    const Column columns[] = {
        {"banghuizhan_reward", Kind::Map, "reward_item", ""},
        {"banghuizhan_reward", Kind::Map, "reward_card", ""},
        {"zhaomuchongzhi_reward", Kind::Arrays, "item_id", "item_num"},
        {"zhaomuchongzhi_reward", Kind::Pair, "kapai_id", "kapai_num"},
        {"zhaomudengji_reward", Kind::Arrays, "item_id", "item_num"},
        {"huodong_lv", Kind::Arrays, "item_id", "item_num"},
        {"huodong_chongzhi", Kind::Arrays, "item_id", "item_num"},
        {"huodong_chongzhi", Kind::Pair, "kapai_id", "kapai_num"},
        {"denglu", Kind::Pair, "bouns_item_id", "bouns_item_num"},
        {"libao", Kind::Pair, "bouns_item_id", "bouns_item_num"},
        {"rank", Kind::Pair, "reward_item", "reward_item_num"},
        {"rank", Kind::Pair, "box_item", "box_item_num"},
        {"yingxiongbang", Kind::Pair, "reward_item", "reward_item_num"},
        {"boss", Kind::Pair, "reward_item", "reward_item_num"},
    };
    // Counts and ids in the JSON cells may be written as numbers or as strings; 3 and "3" both
    // give 3. A string that does not start with a number makes `std::stod` throw.
    const auto whole = [](const rt::Json& v) {
        return v.is_number() ? v.get<double>() : std::stod(v.get<std::string>());
    };
    for (const Column& c : columns) {
        SCOPED_TRACE(std::string(c.table) + "." + c.ids);
        const TextTable& t = tables.at(c.table);
        const int ids = t.columnOf(c.ids);
        // A map carries its counts inside the id cell, so there is no second column to look up and
        // -1 stands for none.
        const int counts = c.kind == Kind::Map ? -1 : t.columnOf(c.counts);
        // A misspelt column name ends the test here, before a negative index is cast to an
        // unsigned one below.
        ASSERT_GE(ids, 0);
        ASSERT_TRUE(c.kind == Kind::Map || counts >= 0);
        for (std::size_t r = 0; r < t.rows.size(); ++r) {
            const auto& row = t.rows[r];
            const std::string where = t.file + " row " + t.rowName(r);
            const std::string& idText = row[static_cast<std::size_t>(ids)];
            if (c.kind == Kind::Pair) {
                // An id of 0 or an empty cell gives no reward, so its count may be 0 as well. With
                // id 1008 and count 0 the row fails.
                if (number(idText) > 0) {
                    EXPECT_GT(number(row[static_cast<std::size_t>(counts)]), 0) << where;
                }
            } else if (c.kind == Kind::Arrays) {
                const auto idList = rt::parseJson(idText),
                           countList = rt::parseJson(row[static_cast<std::size_t>(counts)]);
                // Both cells have to parse before their values are used; one that does not ends
                // the test and names the row.
                ASSERT_TRUE(idList && countList) << where;
                // Walks the ids, so surplus counts at the end are ignored. The ids [5, 0] with the
                // counts [2] pass, since 0 names nothing, while [5, 6] with [2] fail at entry 1.
                // The size is tested before `at`, so a count list that is too short is reported as
                // a failed expectation.
                for (std::size_t i = 0; i < idList.value->size(); ++i)
                    if (whole(idList.value->at(i)) > 0) {
                        EXPECT_TRUE(i < countList.value->size() && whole(countList.value->at(i)) > 0)
                            << where << " entry " << i;
                    }
            } else {
                const auto map = rt::parseJson(idText);
                ASSERT_TRUE(map && map.value->is_object()) << where;
                // The keys are the ids and the values the counts. An empty object passes, as it
                // gives nothing.
                for (const auto& [id, count] : map.value->items())
                    EXPECT_GT(whole(count), 0) << where << " id " << id;
            }
        }
    }
}

// The player the walk starts with has what the design promises its screens:
// a level between the skill drawer's and the arena's, the tutorial behind
// it, two cards of different heroines in the line-up, equipment and skills
// on cards, a mount in an open stable slot, a maid, a card that can evolve
// now, and a war-flag refresh that is already due.
TEST_F(DevDataTest, TheScriptedPlayerIsEstablished) {
    TextTables tables = loadDevData(devdataDir());
    const devserver::PlayerState player = devserver::defaultPlayer();
    // Inside this test the lambda hides the function `constant`, which builds a reference; here
    // the call returns the value as an integer.
    auto constant = [&](const char* key) { return number(cell(tables, "const", key, "value")); };
    const int level = player.user.userLevel.value();
    EXPECT_TRUE(level == 8 || level == 9) << level;
    // The unlock levels are read from the data, so moving one of them past the player's level
    // fails here although the player did not change.
    EXPECT_GE(level, constant("jineng_lv"));
    EXPECT_LT(level, constant("rank_unlock_level"));
    EXPECT_GE(level, constant("zuoqi_jiesuo"));

    const TextTable& tutorial = tables.at("xinshouyindao");
    // The second row is taken by its position, so there have to be two. The player's step must be
    // greater than that row's id; an equal step still fails.
    ASSERT_GE(tutorial.rows.size(), 2u);
    EXPECT_GT(player.user.step.value(),
              number(tutorial.rows[1][static_cast<std::size_t>(tutorial.columnOf("id"))]))
        << "a step up to the first one resumes the tutorial";

    std::map<std::string, int> cardOf;  // card id -> card row id
    // The keys are texts because the line-up's JSON object has its card ids as strings. The cast
    // to `long long` makes card 1003 read "1003", with no decimals. A card without an id cannot be
    // entered, so the scripted cards need one.
    for (const auto& c : player.cards)
        cardOf[std::to_string(static_cast<long long>(c.id->toNumber()))] = c.xid.value();
    auto lineup = rt::parseJson(player.chuzhen.chuzhenData.value_or(""));
    ASSERT_TRUE(lineup && lineup.value->is_object());
    EXPECT_EQ(lineup.value->size(), 2u);
    // Sets drop duplicates, so a size of 2 after the loop shows that the two entries differ. Two
    // cards with the same `base_card` would leave one element, and so would two cards in the same
    // slot.
    std::set<std::string> baseCards, slots;
    for (const auto& [id, slot] : lineup.value->items()) {
        // Checked before `cardOf[id]`, which would otherwise insert an unknown card with row id 0.
        ASSERT_TRUE(cardOf.count(id)) << id;
        baseCards.insert(cell(tables, "kapai", std::to_string(cardOf[id]), "base_card"));
        // The slot is stored as a JSON string and is converted before it is compared. Its number
        // may be at most the `chuzhen` value in the row of the player's level.
        slots.insert(slot.get<std::string>());
        EXPECT_LE(number(slot.get<std::string>()),
                  number(cell(tables, "level", std::to_string(level), "chuzhen")));
    }
    EXPECT_EQ(baseCards.size(), 2u) << "two cards of one heroine may not stand together";
    EXPECT_EQ(slots.size(), 2u);

    // Counts kinds of equipment, not pieces: two worn pieces of the same type add one element and
    // do not meet the expectation.
    std::set<std::string> wornTypes;
    for (const auto& e : player.equips)
        if (e.cardId) wornTypes.insert(cell(tables, "equip", std::to_string(e.xid.value()), "type"));
    EXPECT_GE(wornTypes.size(), 2u) << "equipment on cards";
    EXPECT_TRUE(std::any_of(player.skills.begin(), player.skills.end(),
                            [](const auto& s) { return s.cardId.has_value(); }));
    // A single mount is enough. A `posId` of 0 means that the mount stands in no slot; otherwise
    // the shoulan row of that slot gives the player level that opens it.
    bool mounted = false;
    for (const auto& p : player.pets)
        if (p.posId.value() > 0)
            mounted |= number(cell(tables, "shoulan", std::to_string(p.posId.value()), "level")) <= level;
    EXPECT_TRUE(mounted) << "a mount in an open stable slot";
    EXPECT_GE(player.nvpu.level.value(), 1);

    // Adds up the amounts, because one item may be held in several entries.
    std::map<int, int> items;
    for (const auto& i : player.items) items[i.xid.value()] += i.num.value();
    bool evolvable = false;
    for (const auto& c : player.cards) {
        const std::string id = std::to_string(c.xid.value());
        const int promote = number(cell(tables, "kapai", id, "promote_id"));
        // A `promote_id` of 0 means there is no further form, and a card below its `lv_max` is not
        // ready yet; neither can prove the point.
        if (promote == 0 || c.level.value() < number(cell(tables, "kapai", id, "lv_max"))) continue;
        const int material = number(cell(tables, "kapai", id, "promote_need_id"));
        int materials = 0;
        // The card that evolves does not count as its own material. The comparison is by address,
        // so both loops have to take the cards by reference. If a card needs one more of its own
        // kind, the player must hold two of them.
        for (const auto& other : player.cards) materials += &other != &c && other.xid.value() == material;
        // The three costs have to be met for the same card. `items[...]` gives 0 for an item the
        // player does not hold.
        evolvable |=
            materials >= number(cell(tables, "kapai", id, "promote_need_num")) &&
            items[constant("jinghuadan_id")] >= number(cell(tables, "kapai", id, "promote_zhuansheng_num")) &&
            player.user.userMoney.value() >= number(cell(tables, "kapai", id, "jinhua_price"));
    }
    EXPECT_TRUE(evolvable) << "a card at its level cap with what its evolution consumes";

    // Has to hold before the pointer-like access below.
    ASSERT_TRUE(player.user.flagRefreshTime);
    EXPECT_GT(player.user.flagRefreshTime->value(), 0u);
    // Compared with a fixed bound, not with the clock, so the result does not depend on when the
    // test runs.
    EXPECT_LT(player.user.flagRefreshTime->value(), 1700000000000u) << "due whenever the walk runs";
    // Leaves room below the limit for the refresh to add to.
    EXPECT_LT(player.user.currentFlag.value(), player.user.flagLimit.value());
}

// A copy of the data with one row taken out: the walk names the reference
// that lost its row, with its file, row and value.
TEST_F(DevDataTest, ARemovedRowIsNamedByTheReferenceThatLostIt) {
    // The cases lose their row along different routes: through a constant, through a stage id
    // worked out from a map id, through the scripted player, through an id fixed in the reference
    // list, and through a table of the event folder. `named` is a part of the expected message, so
    // its wording has to follow that of the walk.
    struct Case {
        const char* file;
        const char* row;  // the attribute that starts the removed row
        const char* named;
    } cases[] = {
        {"item.xml", R"(id="1008")",
         "const.xml const#box_jin value = 1008: names no item.xml row with id 1008"},
        {"copy.xml", R"(id="1003")", "map.xml map#1 id's stage 1003: names no copy.xml row with id 1003"},
        {"kapai.xml", R"(id="902")",
         "devserver/PlayerState.cpp player.cards#1003 xid = 902: names no kapai.xml row"},
        {"xinshouyindao_lv.xml", R"(id="15203")", "required row of xinshouyindao_lv = 15203"},
        {"huodong/xitonggonggao.xml", R"(id="5")", "required row of xitonggonggao = 5"},
        {"vip.xml", R"(id="8")", "const.xml const#vip_songhua2 value = 8: names no vip.xml row with id 8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // A new directory for each case, so removals do not add up and the source tree stays as it
        // is.
        rt::test::TempDataDir copy;
        fs::copy(devdataDir(), copy.path / "devdata", fs::copy_options::recursive);
        const fs::path file = copy.path / "devdata" / c.file;
        std::string xml = readFile(file);
        // The row has to begin with its id, directly after "<node ". The closing quote in the
        // pattern keeps `id="8"` from matching a row such as 80.
        std::size_t start = xml.find(std::string("<node ") + c.row);
        // Without a match there is no position to erase from, and the case would prove nothing.
        ASSERT_NE(start, std::string::npos) << c.row;
        // Takes out the text up to the line's end and leaves the line break, so the row has to
        // stand on a single line. On a last line without a break, `find` gives `npos` and the rest
        // of the file is erased.
        xml.erase(start, xml.find('\n', start) - start);
        // The stream is a temporary that closes at the end of this statement, so the whole text is
        // on disk before the folder is parsed.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << xml;

        // Resets the registry first, so nothing of the previous case is left in it. The scripted
        // player stays complete, which is why a removed kapai row shows up as one of its
        // references.
        TextTables tables = loadDevData(copy.path / "devdata");
        addPlatformTable(tables);
        addPlayerTables(tables, devserver::defaultPlayer());
        std::string found = joined(danglingReferences(tables, dataReferences())) +
                            joined(danglingReferences(tables, playerReferences()));
        // Searches for the message instead of comparing the whole text, because one lost row may
        // break several references at once. The full list is printed when the message is not in
        // it.
        EXPECT_NE(found.find(c.named), std::string::npos) << found;
    }
}

}  // namespace
