// Row classes of the campaign, adventure, tower and boss tables and the rules
// their readers share: stage order, stories, fortunes, adventure tree, boss windows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "xmldata/JsonText.h"
#include "xmldata/RowClass.h"
#include "xmldata/TableStore.h"
#include "xmldata/tables/TableRules.h"

namespace xmldata {

// clang-format off
#define NODE_MAP_FIELDS(F)    F(int, id) F(std::string, name) F(int, need_lv) F(int, need_map)
XMLDATA_ROW(Node_map, NODE_MAP_FIELDS)

#define XMLDATA_MONSTERS_15_TO_1_(F)                                                                     \
    F(int, monster15) F(int, monster14) F(int, monster13) F(int, monster12) F(int, monster11)            \
    F(int, monster10) F(int, monster9) F(int, monster8) F(int, monster7) F(int, monster6)                \
    F(int, monster5) F(int, monster4) F(int, monster3) F(int, monster2) F(int, monster1)

#define NODE_COPY_FIELDS(F)                                                                              \
    F(int, id) F(std::string, name) F(int, reward_money) F(int, reward_exp) F(int, cost_tili)            \
    F(int, drop_cash) F(double, probability_cash) F(int, drop_item) F(double, probability_item)          \
    F(int, drop_card) F(double, probability_card) F(int, story_id) F(int, limit_num) F(int, hard_lv)     \
    XMLDATA_MONSTERS_15_TO_1_(F)
XMLDATA_ROW(Node_copy, NODE_COPY_FIELDS)

#define NODE_STORY_FIELDS(F)                                                                             \
    F(int, id) F(int, copy_id) F(int, type) F(int, Order) F(std::string, dialog) F(std::string, Name)    \
    F(std::string, emotion) F(int, Position) F(std::string, Pic) F(int, Confirm) F(int, GuideTalk)       \
    F(std::string, SoundEffect)
XMLDATA_ROW(Node_story, NODE_STORY_FIELDS)

#define NODE_CLOTH_FIELDS(F)                                                                             \
    F(int, id) F(std::string, image_1) F(std::string, image_2) F(std::string, talk)
XMLDATA_ROW(Node_cloth, NODE_CLOTH_FIELDS)

#define NODE_YUNSHI_FIELDS(F)                                                                            \
    F(int, id) F(std::string, desc1) F(std::string, desc2) F(std::string, desc3) F(double, weight)       \
    F(double, probability_xishu)
XMLDATA_ROW(Node_yunshi, NODE_YUNSHI_FIELDS)

#define NODE_COPY_BOX_FIELDS(F)                                                                          \
    F(int, id) F(std::string, tag) F(double, probability) F(int, reward_item) F(int, reward_item_num)    \
    F(int, reward_cash) F(int, reward_money) F(std::string, price_type) F(int, price)                    \
    F(std::string, icon) F(std::string, image) F(std::string, image_name) F(std::string, language)
XMLDATA_ROW(Node_copy_box, NODE_COPY_BOX_FIELDS)

#define NODE_MAP_MAOXIAN_FIELDS(F)                                                                       \
    F(int, id) F(std::string, name2) F(std::string, name1) F(std::string, desc1) F(std::string, desc2)   \
    F(int, tag)
XMLDATA_ROW(Node_map_maoxian, NODE_MAP_MAOXIAN_FIELDS)

#define NODE_COPY_MAOXIAN_FIELDS(F)                                                                      \
    F(int, id) F(int, tag) F(std::string, name) F(int, step) F(int, cost_yongqi) F(int, reward_exp)      \
    F(int, reward_money) F(int, reward_base_exp) F(int, reward_base_money) F(int, drop_cash)             \
    F(int, weight_cash) F(int, drop_card) F(int, weight_card) F(int, drop_item) F(int, monster1)         \
    F(int, weight_item) F(int, monster2) F(int, monster3) F(int, monster4) F(int, monster5)              \
    F(int, monster6) F(int, monster7) F(int, monster8) F(int, monster9) F(int, monster10)                \
    F(int, monster11) F(int, monster12) F(int, monster13) F(int, monster14) F(int, monster15)
XMLDATA_ROW(Node_copy_maoxian, NODE_COPY_MAOXIAN_FIELDS)

#define NODE_MONVTA_FIELDS(F)                                                                            \
    F(int, id) F(std::string, name) F(int, reward_money) F(std::string, desc) F(int, drop_item1)         \
    F(int, drop_item1_num) F(int, drop_item2) F(int, drop_item2_num) XMLDATA_MONSTERS_15_TO_1_(F)        \
    F(int, monster_view)
XMLDATA_ROW(Node_monvta, NODE_MONVTA_FIELDS)

#define NODE_MONSTER_FIELDS(F)                                                                           \
    F(int, id) F(std::string, name) F(int, star) F(int, atk) F(int, def) F(int, hp) F(int, speed)        \
    F(int, wuxing) F(double, baoji) F(double, shanbi) F(int, skill1) F(int, skill2) F(int, skill3)       \
    F(int, lv) F(std::string, monster) F(std::string, monster_touxiang) F(std::string, fight_dikuang)    \
    F(std::string, kapai_touxiangkuang)
XMLDATA_ROW(Node_monster, NODE_MONSTER_FIELDS)

#define NODE_BOSS_FIELDS(F)                                                                              \
    F(int, id) F(std::string, name) F(int, monster) F(std::string, monster_list)                         \
    F(std::string, start_time) F(std::string, end_time) F(int, reward_shengwang) F(int, reward_cash)     \
    F(int, reward_money) F(int, reward_exp) F(int, reward_item) F(int, reward_item_num)                  \
    F(std::string, desc)
XMLDATA_ROW(Node_boss, NODE_BOSS_FIELDS)

#define NODE_YINGXIONGBANG_FIELDS(F)                                                                     \
    F(int, id) F(int, reward_shengwang) F(int, reward_cash) F(int, reward_money) F(int, reward_exp)      \
    F(int, reward_item) F(int, reward_item_num) F(int, reward_card) F(std::string, rank)
XMLDATA_ROW(Node_yingxiongbang, NODE_YINGXIONGBANG_FIELDS)

#define NODE_TESHUMEIREN_FIELDS(F)                                                                       \
    F(int, id) F(int, card_id) F(std::string, card_id_back) F(int, weight)
XMLDATA_ROW(Node_teshumeiren, NODE_TESHUMEIREN_FIELDS)

#define NODE_ROBOT_FIELDS(F)                                                                             \
    F(int, id) F(std::string, name) F(int, lv) F(int, monster1) F(int, monster2) F(int, monster3)        \
    F(int, monster4) F(int, monster5) F(double, lveduo_pro)
XMLDATA_ROW(Node_robot, NODE_ROBOT_FIELDS)

#define NODE_CHIYOU_FIELDS(F)    F(int, id) F(double, chouqu_canshu) F(double, jinhua_canshu)
XMLDATA_ROW(Node_chiyou, NODE_CHIYOU_FIELDS)

#define NODE_SHILIANMONV_FIELDS(F)    F(int, id) F(int, item_id) F(int, weight)
XMLDATA_ROW(Node_shilianmonv, NODE_SHILIANMONV_FIELDS)
// clang-format on

// (table, table name with a capital first letter, key type), in two lists
// whose storage two sources define, so that neither unit grows heavy.
#define XMLDATA_CAMPAIGN_TABLES_1(X)   \
    X(boss, Boss, int)                 \
    X(chiyou, Chiyou, int)             \
    X(cloth, Cloth, int)               \
    X(copy, Copy, int)                 \
    X(copy_box, Copy_box, int)         \
    X(copy_maoxian, Copy_maoxian, int) \
    X(map, Map, int)                   \
    X(map_maoxian, Map_maoxian, int)

#define XMLDATA_CAMPAIGN_TABLES_2(X)     \
    X(monster, Monster, int)             \
    X(monvta, Monvta, int)               \
    X(robot, Robot, int)                 \
    X(shilianmonv, Shilianmonv, int)     \
    X(story, Story, int)                 \
    X(teshumeiren, Teshumeiren, int)     \
    X(yingxiongbang, Yingxiongbang, int) \
    X(yunshi, Yunshi, int)

#define XMLDATA_CAMPAIGN_TABLES(X) XMLDATA_CAMPAIGN_TABLES_1(X) XMLDATA_CAMPAIGN_TABLES_2(X)

// ---- story map

// The stage a player without progress is offered.
inline constexpr int kFirstStageId = 1001;

// A stage id is map id x 1000 + stage number (1 to 10).
int stageMapId(int stageId);
int stageNumber(int stageId);

// A stage shown as its map id and stage number joined by a hyphen: "3-7".
std::string stageLabel(int stageId);

// The ten stage ids of a map: m x 1000 + 1 to m x 1000 + 10.
std::vector<int> mapStageIds(int mapId);

// The stage offered after a cleared stage: the id of the row that follows
// the stage's first row in file order; 0 when the stage is the last row or
// has no row.
int nextStageId(const RowList<Node_copy>& stages, int clearedStageId);

// The map list shows a map whose `need_lv` is at most the player's level + 10.
bool mapListed(const Node_map& map, int playerLevel);

// The map a player can reach: the highest map id whose `need_lv` is at most
// the player's level, never above floor((progress entries - 1) / 10) + 1;
// 0 when no map is open to the level.
int reachableMap(const RowList<Node_map>& maps, int playerLevel, int progressEntries);

// The fortune record's entry of a stage: (int(id / 1000) - 1) mod 3 + (id mod 1000) - 1.
int fortuneIndex(int stageId);

// The key of a stage story: copy_id x 10 + type (1 before the battle, 2 after).
std::int64_t storyGroupKey(int copyId, int type);

// The line ids of every stage story, each group in file order, keyed by storyGroupKey.
std::unordered_map<std::int64_t, std::vector<int>> storyGroups(const RowList<Node_story>& lines);

// An encounter's price is copper for "money" and cash for any other text;
// only "money" and "cash" have a currency icon.
bool copyBoxPaysCopper(const Node_copy_box& encounter);
bool copyBoxHasCurrencyIcon(const Node_copy_box& encounter);

// ---- adventure

// A middle stage of the adventure with its small stages in file order; the
// last small stage is its boss stage.
struct MaoxianMiddle {
    std::shared_ptr<const Node_map_maoxian> row;
    std::vector<std::shared_ptr<const Node_copy_maoxian>> smallStages;
    std::shared_ptr<const Node_copy_maoxian> boss() const {
        return smallStages.empty() ? nullptr : smallStages.back();
    }
};

// A chapter headed by the `name1`, `desc1` and `desc2` of its first row.
struct MaoxianChapter {
    int id = 0;
    std::string name;
    std::string label;
    std::string desc;
    std::vector<MaoxianMiddle> middles;
};

// The adventure tree: a new chapter at the first row and at every row whose
// `tag` differs from the current chapter's; each small stage appended to
// the middle stage its `tag` names (a small stage whose middle stage has no
// row is left out).
std::vector<MaoxianChapter> buildMaoxianTree(const RowList<Node_map_maoxian>& middles,
                                             const RowList<Node_copy_maoxian>& smallStages);

enum class SmallStageState { Done, Open, Closed };
// The state of the small stage at `position` (from 0) of a middle stage that
// an adventure record names: those before the current one are done, the
// current one is open, later ones closed; the boss stage is open when it is
// the current one or the record's `flag` is above 0, else closed.
SmallStageState smallStageState(const MaoxianMiddle& middle, std::size_t position, int currentGuanka,
                                int flag);

// What an adventure challenge gives by the wheel result `jiangliType`: base
// rewards always; 2 adds `reward_exp`, 3 adds `reward_money`, 4 adds the
// chest of `boxType` (1 cash, 2 a card, 3 one item).
struct MaoxianReward {
    int exp = 0;
    int money = 0;
    int cash = 0;
    int card = 0;
    int item = 0;
    bool operator==(const MaoxianReward&) const = default;
};
MaoxianReward maoxianReward(const Node_copy_maoxian& stage, int jiangliType, int boxType);

// ---- witch tower

// The floor to fight: the record's floor, or the one after it once its
// state is 1 or more.
int towerFloorToFight(int curGuankaXid, int guankaState);

// The tower is cleared when the current floor is above the last row's id.
bool towerCleared(const RowList<Node_monvta>& floors, int currentFloor);

// A reset needs a current floor above the first row's id.
bool towerResettable(const RowList<Node_monvta>& floors, int currentFloor);

// The floors with a chest (drop_item1 or drop_item2 above 0), in file order.
std::vector<std::shared_ptr<const Node_monvta>> towerFloorChests(const RowList<Node_monvta>& floors);

// The rewards of a sweep from floor `start` to `end`: the copper summed and
// the items summed by item id (in order of first appearance); a floor
// number without a row is left out.
struct TowerSweep {
    int money = 0;
    std::vector<IdCount> items;
};
TowerSweep towerSweep(const RowIndex<Node_monvta, int>& floors, int start, int end);

// ---- world bosses

// A daily boss time "HH:MM:SS" as milliseconds from the start of the day;
// each part read as an integer, a missing part 0.
std::int64_t bossTimeOfDayMs(std::string_view text);

// The boss window holds a time of day (milliseconds since local midnight of
// the server time in the device's time zone) when it is neither before
// `start_time` nor after `end_time`: both ends belong to it.
bool bossWindowHolds(const Node_boss& boss, std::int64_t localMsOfDay);

// The boss whose page opens by default: the first row whose window holds
// the time; boss id 1 when none does.
int currentBossId(const RowList<Node_boss>& bosses, std::int64_t localMsOfDay);

// Whether any boss's window holds the time (the home scene's boss mark).
bool anyBossOpen(const RowList<Node_boss>& bosses, std::int64_t localMsOfDay);

// The player's share of a boss's health: int(damage x 100 / hp) per cent; 0
// for a boss without health.
int bossDamagePercent(double damage, int hp);

// The special-heroine slots of a challenge record's `teshuCards`: its ids in
// order, read until an id without a row or a `card_id_back` that is not a
// JSON array; the slots read before stay.
struct TeshuSlot {
    std::shared_ptr<const Node_teshumeiren> row;
    std::vector<int> backCards;
};
std::vector<TeshuSlot> teshuSlots(const RowIndex<Node_teshumeiren, int>& heroines,
                                  std::string_view teshuCards);

// A slot counts as deployed when any of its back cards stands in the line-up.
bool teshuDeployed(const TeshuSlot& slot, const std::unordered_set<int>& lineupCards);

// The damage bonus of the slots (with six or more): slot 1 deployed adds
// const `shanghai_xishu_3`, slots 2 and 3 both `shanghai_xishu_2`, slots 4
// to 6 all `shanghai_xishu_1`; no bonus with fewer slots.
double teshuDamageBonus(const std::vector<bool>& deployed, double xishu1, double xishu2, double xishu3);

}  // namespace xmldata
