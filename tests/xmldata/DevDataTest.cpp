// The development data set: every file parses, every table of the families
// here is present with attributes that name fields, and every reference
// between tables resolves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "xmldata/JsonText.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

namespace fs = std::filesystem;
using namespace xmldata;

namespace {

#define XMLDATA_FAMILY_TABLES_(X) \
    XMLDATA_CARD_TABLES(X)        \
    XMLDATA_SKILL_EQUIP_TABLES(X) \
    XMLDATA_ITEM_SHOP_TABLES(X)   \
    XMLDATA_ARENA_TABLES(X)       \
    XMLDATA_CAMPAIGN_TABLES(X)    \
    XMLDATA_GUILD_TABLES(X)       \
    XMLDATA_EVENT_TABLES(X)       \
    XMLDATA_REWARD_TABLES(X)

struct TableProbe {
    // Plain function pointers: one std::function per table and probe made
    // this unit among the slowest of the build.
    bool (*has)(int id);
    bool (*hasField)(std::string_view attribute);
    std::size_t (*rows)();
};

const std::map<std::string, TableProbe>& probes() {
#define XMLDATA_PROBE_(table, Cap, Key)                                             \
    {#table,                                                                        \
     {[](int id) { return XMLDataManager::get##Cap##ById(id) != nullptr; },         \
      [](std::string_view a) { return Node_##table::schema().find(a) != nullptr; }, \
      [] { return XMLDataManager::Node_##table##Array->size(); }}},
    static const std::map<std::string, TableProbe> all = {XMLDATA_FAMILY_TABLES_(XMLDATA_PROBE_)};
#undef XMLDATA_PROBE_
    return all;
}

fs::path devdataDir() {
    return fs::path(CLIENT_SOURCE_DIR) / "assets" / "devdata";
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// One reference: the row that holds it, the table it names and the id.
struct Ref {
    std::string from;
    std::string table;
    int id;
};
using Refs = std::vector<Ref>;

template <class Row>
std::string at(const char* table, const Row& row, const char* field) {
    return std::string(table) + "#" + std::to_string(row.id) + "." + field;
}

// The table a reward kind names; empty for kinds without an id.
std::string kindTable(const std::string& kind) {
    static const std::map<std::string, std::string> tables = {
        {"item", "item"},   {"card", "kapai"},  {"pet", "pet"},
        {"skill", "skill"}, {"equip", "equip"}, {"chongzhi", "chongzhilibao"},
        {"cash", ""},       {"money", ""},      {"shengwang", ""},
        {"yongqi", ""},     {"tili", ""}};
    auto it = tables.find(kind);
    return it == tables.end() ? "unknown kind '" + kind + "'" : it->second;
}

void addKind(Refs& refs, std::string from, const std::string& kind, int id) {
    std::string table = kindTable(kind);
    if (!table.empty()) refs.push_back({std::move(from), table, id});
}

void addIf(Refs& refs, std::string from, const std::string& table, int id) {
    if (id > 0) refs.push_back({std::move(from), table, id});
}

template <class Row, class Fn>
Refs eachRow(const RowListRef<Row>& list, Fn fn) {
    Refs refs;
    for (const auto& row : *list) fn(*row, refs);
    return refs;
}

// The reward columns of gift packs and reward rows.
template <class Row>
void addBonus(Refs& refs, const char* table, const Row& r) {
    addIf(refs, at(table, r, "bouns_item_id"), "item", r.bouns_item_id);
    addIf(refs, at(table, r, "bouns_kapai_id"), "kapai", r.bouns_kapai_id);
    if constexpr (requires { r.bouns_pet_id; })
        addIf(refs, at(table, r, "bouns_pet_id"), "pet", r.bouns_pet_id);
}

using M = XMLDataManager;

// One entry per kind of reference between tables.
const std::vector<std::pair<std::string, std::function<Refs()>>>& referenceKinds() {
    static const std::vector<std::pair<std::string, std::function<Refs()>>> kinds = {
        {"card forms name cards",
         [] {
             return eachRow(M::Node_kapaiArray, [](const Node_kapai& r, Refs& refs) {
                 refs.push_back({at("kapai", r, "base_card"), "kapai", r.base_card});
                 addIf(refs, at("kapai", r, "promote_id"), "kapai", r.promote_id);
                 addIf(refs, at("kapai", r, "promote_need_id"), "kapai", r.promote_need_id);
                 addIf(refs, at("kapai", r, "jinhua_card"), "kapai", r.jinhua_card);
             });
         }},
        {"evolution chart names cards",
         [] {
             return eachRow(M::Node_jinhuaArray, [](const Node_jinhua& r, Refs& refs) {
                 for (int id : {r.card_id_1, r.card_id_2, r.card_id_3, r.card_id_4})
                     refs.push_back({at("jinhua", r, "card_id_n"), "kapai", id});
             });
         }},
        {"bonds name base cards",
         [] {
             return eachRow(M::Node_jibanArray, [](const Node_jiban& r, Refs& refs) {
                 for (int id : jsonIntList(r.kapai_id))
                     refs.push_back({at("jiban", r, "kapai_id"), "kapai", id});
             });
         }},
        {"codex entries name cards and rewards",
         [] {
             return eachRow(M::Node_tujianArray, [](const Node_tujian& r, Refs& refs) {
                 for (int id : jsonIntList(r.need_card_ids))
                     refs.push_back({at("tujian", r, "need_card_ids"), "kapai", id});
                 addIf(refs, at("tujian", r, "reward_item_ids"), "item", r.reward_item_ids);
                 addIf(refs, at("tujian", r, "reward_card_ids"), "kapai", r.reward_card_ids);
                 addIf(refs, at("tujian", r, "reward_pet_ids"), "pet", r.reward_pet_ids);
                 addIf(refs, at("tujian", r, "reward_skill_ids"), "skill", r.reward_skill_ids);
             });
         }},
        {"experience rows cover every card level",
         [] {
             return eachRow(M::Node_kapaiArray, [](const Node_kapai& r, Refs& refs) {
                 for (int lv = 1; lv < r.lv_max; ++lv)
                     refs.push_back({at("kapai", r, "lv_max"), "kapai_exp", lv});
             });
         }},
        {"skills name their fragments; built-in skills exist",
         [] {
             Refs refs = eachRow(M::Node_skillArray, [](const Node_skill& r, Refs& refs) {
                 for (int id : {r.suipian1, r.suipian2, r.suipian3})
                     addIf(refs, at("skill", r, "suipian"), "item", id);
             });
             for (int id : {0, 1, 2}) refs.push_back({"built-in skill", "skill", id});
             return refs;
         }},
        {"recipes forge equipment from items",
         [] {
             return eachRow(M::Node_equipDazaoArray, [](const Node_equipDazao& r, Refs& refs) {
                 refs.push_back({at("equipDazao", r, "id"), "equip", r.id});
                 for (int id : {r.cailiao1, r.cailiao2, r.cailiao3})
                     refs.push_back({at("equipDazao", r, "cailiao"), "item", id});
             });
         }},
        {"equipment stars have re-roll rows",
         [] {
             return eachRow(M::Node_equipArray, [](const Node_equip& r, Refs& refs) {
                 refs.push_back({at("equip", r, "star"), "xilian", r.star});
             });
         }},
        {"elements name elements; element 0 exists",
         [] {
             Refs refs = eachRow(M::Node_wuxingArray, [](const Node_wuxing& r, Refs& refs) {
                 addIf(refs, at("wuxing", r, "kezhi"), "wuxing", r.kezhi);
                 addIf(refs, at("wuxing", r, "beike"), "wuxing", r.beike);
             });
             refs.push_back({"neutral element", "wuxing", 0});
             return refs;
         }},
        {"mounts name elements, levels name soul pills",
         [] {
             Refs refs = eachRow(M::Node_petArray, [](const Node_pet& r, Refs& refs) {
                 for (int id : jsonIntList(r.wuxing)) refs.push_back({at("pet", r, "wuxing"), "wuxing", id});
             });
             for (const auto& r : *M::Node_pet_upgradeArray)
                 refs.push_back({at("pet_upgrade", *r, "item_id"), "item", r->item_id});
             for (const auto& r : *M::Node_qiyuan_suipianArray)
                 refs.push_back({at("qiyuan_suipian", *r, "item_id"), "item", r->item_id});
             return refs;
         }},
        {"card fragments name cards; gift packs and mystery packs have contents",
         [] {
             return eachRow(M::Node_itemArray, [](const Node_item& r, Refs& refs) {
                 if (r.tag == "card_suipian") {
                     auto members = jsonIdCounts(r.effect);
                     refs.push_back(
                         {at("item", r, "effect"), "kapai", members.empty() ? 0 : members.front().id});
                 }
                 if (r.tag == "libao") refs.push_back({at("item", r, "tag"), "libao", r.id});
                 if (r.tag == "shenmilibao")
                     refs.push_back({at("item", r, "tag"), "huodong_shenmibaoxiang", r.id});
             });
         }},
        {"gift packs are items with rewards",
         [] {
             return eachRow(M::Node_libaoArray, [](const Node_libao& r, Refs& refs) {
                 refs.push_back({at("libao", r, "id"), "item", r.id});
                 addBonus(refs, "libao", r);
             });
         }},
        {"recharge packs, VIP rewards, potions and group buys name rows",
         [] {
             Refs refs = eachRow(M::Node_chongzhilibaoArray, [](const Node_chongzhilibao& r, Refs& refs) {
                 addBonus(refs, "chongzhilibao", r);
             });
             for (const auto& r : *M::Node_vipArray) {
                 addIf(refs, at("vip", *r, "reward_item1"), "item", r->reward_item1);
                 addIf(refs, at("vip", *r, "reward_item2"), "item", r->reward_item2);
             }
             for (const auto& r : *M::Node_tiliArray)
                 refs.push_back({at("tili", *r, "item"), "item", r->item});
             for (const auto& r : *M::Node_tuangouArray)
                 addKind(refs, at("tuangou", *r, "item_id"), r->item_type, r->item_id);
             return refs;
         }},
        {"shop goods name rows of their kind",
         [] {
             Refs refs;
             for (const auto& r : *M::Node_shenmishangdianArray)
                 addKind(refs, at("shenmishangdian", *r, "item_id"), r->item_type, r->item_id);
             for (const auto& r : *M::Node_shengwangArray)
                 addKind(refs, at("shengwang", *r, "item_id"), r->item_type, r->item_id);
             for (const auto& r : *M::Node_banghui_shangchengArray)
                 addKind(refs, at("banghui_shangcheng", *r, "item_id"), r->item_type, r->item_id);
             for (const auto& r : *M::Node_banghui_shangchengzhenpinArray)
                 addKind(refs, at("banghui_shangchengzhenpin", *r, "item_id"), r->item_type, r->item_id);
             for (const auto& r : *M::Node_huodong_jifenshangchengArray)
                 addKind(refs, at("huodong_jifenshangcheng", *r, "item_id"), r->item_type, r->item_id);
             for (const auto& r : *M::Node_jifenshangchengArray)
                 addKind(refs, at("jifenshangcheng", *r, "item_id"), r->item_type, r->item_id);
             return refs;
         }},
        {"chest contents name items, mounts and skills",
         [] {
             return eachRow(M::Node_reward_boxArray, [](const Node_reward_box& r, Refs& refs) {
                 addKind(refs, at("reward_box", r, "type_id"), r.type, r.type_id);
             });
         }},
        {"arena bands name items",
         [] {
             return eachRow(M::Node_rankArray, [](const Node_rank& r, Refs& refs) {
                 addIf(refs, at("rank", r, "reward_item"), "item", r.reward_item);
                 addIf(refs, at("rank", r, "box_item"), "item", r.box_item);
             });
         }},
        {"mines name mines; areas have mines",
         [] {
             Refs refs = eachRow(M::Node_jinkuangArray, [](const Node_jinkuang& r, Refs& refs) {
                 addIf(refs, at("jinkuang", r, "zhu"), "jinkuang", r.zhu);
                 for (int id : jsonIntList(r.fushu))
                     refs.push_back({at("jinkuang", r, "fushu"), "jinkuang", id});
             });
             for (const auto& area : *M::Node_jinkuangrukouArray) {
                 int mine = 0;
                 for (const auto& m : *M::Node_jinkuangArray)
                     if (m->type == area->type) mine = m->id;
                 refs.push_back({at("jinkuangrukou", *area, "type"), "jinkuang", mine});
             }
             return refs;
         }},
        {"every map has its ten stages, every stage its map",
         [] {
             Refs refs;
             for (const auto& m : *M::Node_mapArray)
                 for (int n = 1; n <= 10; ++n)
                     refs.push_back({at("map", *m, "id"), "copy", m->id * 1000 + n});
             for (const auto& s : *M::Node_copyArray)
                 refs.push_back({at("copy", *s, "id"), "map", s->id / 1000});
             return refs;
         }},
        {"stages name drops and monsters",
         [] {
             return eachRow(M::Node_copyArray, [](const Node_copy& r, Refs& refs) {
                 addIf(refs, at("copy", r, "drop_item"), "item", r.drop_item);
                 addIf(refs, at("copy", r, "drop_card"), "kapai", r.drop_card);
                 for (int id : {r.monster1, r.monster2, r.monster3, r.monster4, r.monster5, r.monster6,
                                r.monster7, r.monster8, r.monster9, r.monster10, r.monster11, r.monster12,
                                r.monster13, r.monster14, r.monster15})
                     addIf(refs, at("copy", r, "monsterN"), "monster", id);
             });
         }},
        {"stories and clothes-burst scenes belong to stages",
         [] {
             Refs refs = eachRow(M::Node_storyArray, [](const Node_story& r, Refs& refs) {
                 refs.push_back({at("story", r, "copy_id"), "copy", r.copy_id});
             });
             for (const auto& r : *M::Node_clothArray) refs.push_back({at("cloth", *r, "id"), "copy", r->id});
             return refs;
         }},
        {"every fortune entry of a stage has a fortune row",
         [] {
             Refs refs;
             for (int id = 1; id <= 12; ++id) refs.push_back({"fortune id", "yunshi", id});
             return refs;
         }},
        {"encounters name items",
         [] {
             return eachRow(M::Node_copy_boxArray, [](const Node_copy_box& r, Refs& refs) {
                 refs.push_back({at("copy_box", r, "reward_item"), "item", r.reward_item});
             });
         }},
        {"small stages belong to middle stages and name drops",
         [] {
             return eachRow(M::Node_copy_maoxianArray, [](const Node_copy_maoxian& r, Refs& refs) {
                 refs.push_back({at("copy_maoxian", r, "tag"), "map_maoxian", r.tag});
                 addIf(refs, at("copy_maoxian", r, "drop_card"), "kapai", r.drop_card);
                 addIf(refs, at("copy_maoxian", r, "drop_item"), "item", r.drop_item);
                 addIf(refs, at("copy_maoxian", r, "monster1"), "monster", r.monster1);
             });
         }},
        {"tower floors name items and monsters",
         [] {
             return eachRow(M::Node_monvtaArray, [](const Node_monvta& r, Refs& refs) {
                 addIf(refs, at("monvta", r, "drop_item1"), "item", r.drop_item1);
                 addIf(refs, at("monvta", r, "drop_item2"), "item", r.drop_item2);
                 refs.push_back({at("monvta", r, "monster_view"), "monster", r.monster_view});
             });
         }},
        {"monsters name elements and skills; robots name monsters",
         [] {
             Refs refs = eachRow(M::Node_monsterArray, [](const Node_monster& r, Refs& refs) {
                 refs.push_back({at("monster", r, "wuxing"), "wuxing", r.wuxing});
                 for (int id : {r.skill1, r.skill2, r.skill3})
                     addIf(refs, at("monster", r, "skillN"), "skill", id);
             });
             for (const auto& r : *M::Node_robotArray)
                 for (int id : {r->monster1, r->monster2, r->monster3, r->monster4, r->monster5})
                     addIf(refs, at("robot", *r, "monsterN"), "monster", id);
             for (const auto& r : *M::Node_shilianmonvArray)
                 refs.push_back({at("shilianmonv", *r, "item_id"), "item", r->item_id});
             return refs;
         }},
        {"bosses name monsters; special heroines name cards",
         [] {
             Refs refs = eachRow(M::Node_bossArray, [](const Node_boss& r, Refs& refs) {
                 refs.push_back({at("boss", r, "monster"), "monster", r.monster});
                 addIf(refs, at("boss", r, "reward_item"), "item", r.reward_item);
             });
             for (const auto& r : *M::Node_teshumeirenArray) {
                 refs.push_back({at("teshumeiren", *r, "card_id"), "kapai", r->card_id});
                 for (int id : jsonIntList(r->card_id_back))
                     refs.push_back({at("teshumeiren", *r, "card_id_back"), "kapai", id});
             }
             return refs;
         }},
        {"guild-war rewards name items and cards",
         [] {
             return eachRow(
                 M::Node_banghuizhan_rewardArray, [](const Node_banghuizhan_reward& r, Refs& refs) {
                     for (const auto& m : jsonIdCounts(r.reward_item))
                         refs.push_back({at("banghuizhan_reward", r, "reward_item"), "item", m.id});
                     for (const auto& m : jsonIdCounts(r.reward_card))
                         refs.push_back({at("banghuizhan_reward", r, "reward_card"), "kapai", m.id});
                 });
         }},
        {"the hub's fixed events and the wheel's ten prizes exist",
         [] {
             Refs refs = {{"stamina event", "huodong", 1}, {"worship event", "huodong", 2}};
             for (int id = 1; id <= 10; ++id) refs.push_back({"wheel prize", "huodong_zhuanpan", id});
             return refs;
         }},
        {"event rewards name rows of their kind",
         [] {
             Refs refs;
             for (const auto& r : *M::Node_huodong_lvArray)
                 for (int id : jsonIntList(r->item_id))
                     refs.push_back({at("huodong_lv", *r, "item_id"), "item", id});
             for (const auto& r : *M::Node_huodong_chongzhiArray) {
                 for (int id : jsonIntList(r->item_id))
                     refs.push_back({at("huodong_chongzhi", *r, "item_id"), "item", id});
                 addIf(refs, at("huodong_chongzhi", *r, "kapai_id"), "kapai", r->kapai_id);
             }
             for (const auto& r : *M::Node_huodong_zhuanpanArray)
                 addKind(refs, at("huodong_zhuanpan", *r, "item_id"), r->reward_type, r->item_id);
             for (const auto& r : *M::Node_huodong_guagualeArray)
                 addKind(refs, at("huodong_guaguale", *r, "item_id"), r->reward_type, r->item_id);
             for (const auto& r : *M::Node_huodong_shouji_duihuanArray) {
                 refs.push_back({at("huodong_shouji_duihuan", *r, "shouji_id"), "item", r->shouji_id});
                 addKind(refs, at("huodong_shouji_duihuan", *r, "duihuan_id"), r->duihuan_type,
                         r->duihuan_id);
             }
             for (const auto& r : *M::Node_huodong_shenmibaoxiangArray) {
                 refs.push_back({at("huodong_shenmibaoxiang", *r, "id"), "item", r->id});
                 auto types = jsonTextList(r->drop_type_list);
                 auto ids = jsonIntList(r->drop_id_list);
                 EXPECT_EQ(types.size(), ids.size()) << "huodong_shenmibaoxiang#" << r->id;
                 EXPECT_EQ(types.size(), jsonIntList(r->drop_num_list).size())
                     << "huodong_shenmibaoxiang#" << r->id;
                 for (std::size_t i = 0; i < types.size() && i < ids.size(); ++i)
                     addKind(refs, at("huodong_shenmibaoxiang", *r, "drop_id_list"), types[i], ids[i]);
             }
             for (const auto& r : *M::Node_huodong_choukaArray)
                 refs.push_back({at("huodong_chouka", *r, "base_card"), "kapai", r->base_card});
             return refs;
         }},
        {"login rewards hold days 30 and 100; reward rows name items, cards and mounts",
         [] {
             Refs refs = {{"login day 30", "denglu", 30}, {"login day 100", "denglu", 100}};
             for (const auto& r : *M::Node_dengluArray) {
                 addBonus(refs, "denglu", *r);
             }
             for (const auto& r : *M::Node_shengjiArray) {
                 addBonus(refs, "shengji", *r);
             }
             for (const auto& r : *M::Node_daily_task_rewardArray) {
                 addBonus(refs, "daily_task_reward", *r);
             }
             return refs;
         }},
        {"worship stages and recruitment milestones name their prizes",
         [] {
             Refs refs;
             for (const auto& r : *M::Node_canbaiArray) {
                 addIf(refs, at("canbai", *r, "item"), "item", r->item);
                 addIf(refs, at("canbai", *r, "skill"), "skill", r->skill);
                 addIf(refs, at("canbai", *r, "pet"), "pet", r->pet);
                 addIf(refs, at("canbai", *r, "equip"), "equip", r->equip);
             }
             for (const auto& r : *M::Node_zhaomudengji_rewardArray)
                 for (int id : jsonIntList(r->item_id))
                     refs.push_back({at("zhaomudengji_reward", *r, "item_id"), "item", id});
             for (const auto& r : *M::Node_zhaomuchongzhi_rewardArray) {
                 for (int id : jsonIntList(r->item_id))
                     refs.push_back({at("zhaomuchongzhi_reward", *r, "item_id"), "item", id});
                 addIf(refs, at("zhaomuchongzhi_reward", *r, "kapai_id"), "kapai", r->kapai_id);
             }
             return refs;
         }},
    };
    return kinds;
}

class DevDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        XMLDataManager::reset();
        for (const auto& entry : fs::directory_iterator(devdataDir())) {
            if (entry.path().extension() != ".xml") continue;
            std::string name = entry.path().stem().string();
            XmlTableSource source(readFile(entry.path()));
            EXPECT_TRUE(source.ok()) << entry.path() << ": " << source.error();
            XMLDataManager::parseXml(source, name);
            files.insert(name);
            auto probe = probes().find(name);
            if (probe == probes().end()) continue;
            source.forEachRow([&](const RowAttributes& row) {
                row.forEach([&](std::string_view attribute, std::string_view) {
                    EXPECT_TRUE(probe->second.hasField(attribute)) << name << ": no field " << attribute;
                });
            });
        }
    }
    void TearDown() override { XMLDataManager::reset(); }

    std::set<std::string> files;
};

TEST_F(DevDataTest, EveryTableIsPresentWithRows) {
    for (const auto& [name, probe] : probes()) {
        EXPECT_TRUE(files.count(name)) << name << ".xml missing";
        EXPECT_GT(probe.rows(), 0u) << name << " has no rows";
    }
}

TEST_F(DevDataTest, EveryReferenceResolves) {
    for (const auto& [kind, collect] : referenceKinds()) {
        SCOPED_TRACE(kind);
        Refs refs = collect();
        EXPECT_FALSE(refs.empty()) << "no references of this kind in the data";
        for (const auto& ref : refs) {
            auto probe = probes().find(ref.table);
            ASSERT_NE(probe, probes().end()) << ref.from << " names " << ref.table;
            EXPECT_TRUE(probe->second.has(ref.id)) << ref.from << " -> " << ref.table << "#" << ref.id;
        }
    }
}

}  // namespace
