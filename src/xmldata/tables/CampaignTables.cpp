/*
 * Computes the campaign, adventure, tower, boss and special-heroine rules from loaded rows and the
 * player's progress, without keeping state between calls. Several rules depend on file order, such
 * as the next stage, the boss stage of a middle stage and the ends of the tower, so reordering
 * rows changes results. Adventure rows are first built into a tree, whose middle stages
 * smallStageState then judges; heroine slots are likewise read first and tested for deployment
 * afterwards. Sums that could exceed int are mostly formed in double or 64 bits before being
 * narrowed.
 */
#include "xmldata/tables/CampaignTables.h"

#include <algorithm>
#include <cmath>

#include "xmldata/FieldValue.h"

namespace xmldata {

int stageMapId(int stageId) {
    return stageId / 1000;
}

int stageNumber(int stageId) {
    // The remainder carries no leading zeros, so stage 3007 is number 7 and its label is "3-7".
    return stageId % 1000;
}

std::string stageLabel(int stageId) {
    return std::to_string(stageMapId(stageId)) + "-" + std::to_string(stageNumber(stageId));
}

std::vector<int> mapStageIds(int mapId) {
    std::vector<int> ids;
    // The product is formed in double because mapId x 1000 could overflow an int.
    for (int n = 1; n <= 10; ++n) ids.push_back(toInt32(mapId * 1000.0 + n));
    return ids;
}

int nextStageId(const RowList<Node_copy>& stages, int clearedStageId) {
    for (std::size_t i = 0; i < stages.size(); ++i)
        if (stages[i]->id == clearedStageId) return i + 1 < stages.size() ? stages[i + 1]->id : 0;
    return 0;
}

bool mapListed(const Node_map& map, int playerLevel) {
    // Adding 10 in double keeps a level near the int maximum from overflowing.
    return static_cast<double>(map.need_lv) <= static_cast<double>(playerLevel) + 10;
}

int reachableMap(const RowList<Node_map>& maps, int playerLevel, int progressEntries) {
    int best = 0;
    // Looks at every row, so the maps may stand in any order.
    for (const auto& map : maps)
        if (map->need_lv <= playerLevel && map->id > best) best = map->id;
    // Each ten progress entries allow one more map: 10 entries give floor(0.9) + 1 = 1, 11 give 2,
    // and none give 0.
    double cap = std::floor((progressEntries - 1.0) / 10) + 1;
    return best > cap ? static_cast<int>(cap) : best;
}

int fortuneIndex(int stageId) {
    // Stage 5003 gives (5 - 1) % 3 = 1, plus 3 - 1, so 3.
    return (stageId / 1000 - 1) % 3 + stageId % 1000 - 1;
}

std::int64_t storyGroupKey(int copyId, int type) {
    // Widened before multiplying to avoid int overflow. Keys stay distinct only while type is a
    // single digit from 0 to 9: copy 1001 with type 2 gives 10012.
    return static_cast<std::int64_t>(copyId) * 10 + type;
}

std::unordered_map<std::int64_t, std::vector<int>> storyGroups(const RowList<Node_story>& lines) {
    std::unordered_map<std::int64_t, std::vector<int>> groups;
    // Lines of one story need not be adjacent; the group is created at its first line and grows in
    // file order.
    for (const auto& line : lines) groups[storyGroupKey(line->copy_id, line->type)].push_back(line->id);
    return groups;
}

bool copyBoxPaysCopper(const Node_copy_box& encounter) {
    return encounter.price_type == "money";
}

bool copyBoxHasCurrencyIcon(const Node_copy_box& encounter) {
    return encounter.price_type == "money" || encounter.price_type == "cash";
}

std::vector<MaoxianChapter> buildMaoxianTree(const RowList<Node_map_maoxian>& middles,
                                             const RowList<Node_copy_maoxian>& smallStages) {
    std::vector<MaoxianChapter> chapters;
    // Middle stage id -> (chapter, middle) positions; a later row with the
    // same id takes the id, as a lookup by id would.
    std::unordered_map<int, std::pair<std::size_t, std::size_t>> where;
    for (const auto& row : middles) {
        // Compares with the last chapter only, so tags 1, 1, 2, 1 make three chapters; rows of a
        // chapter must be adjacent to share it.
        if (chapters.empty() || chapters.back().id != row->tag)
            chapters.push_back({row->tag, row->name1, row->desc1, row->desc2, {}});
        // Taken after the push above, which may move the chapters. The map holds positions instead
        // of pointers for the same reason, and each position is noted before the middle is
        // appended, while size() still equals its index.
        auto& chapter = chapters.back();
        where[row->id] = {chapters.size() - 1, chapter.middles.size()};
        chapter.middles.push_back({row, {}});
    }
    // Runs once all middles are placed, so a small stage can find its parent wherever either row
    // stands in its file.
    for (const auto& stage : smallStages) {
        auto it = where.find(stage->tag);
        if (it == where.end()) continue;
        chapters[it->second.first].middles[it->second.second].smallStages.push_back(stage);
    }
    return chapters;
}

SmallStageState smallStageState(const MaoxianMiddle& middle, std::size_t position, int currentGuanka,
                                int flag) {
    const auto& stages = middle.smallStages;
    if (position >= stages.size()) return SmallStageState::Closed;
    // Stays one past the end when currentGuanka is not among these stages; every stage but the
    // boss then counts as done.
    std::size_t current = stages.size();
    for (std::size_t i = 0; i < stages.size(); ++i)
        if (stages[i]->id == currentGuanka) {
            current = i;
            break;
        }
    bool isBoss = position + 1 == stages.size();
    // Decided before the general rule, so the boss stage is never reported as done. With four
    // stages and the second current, the states are Done, Open, Closed, and Closed for the boss
    // unless flag is above 0.
    if (isBoss) return position == current || flag > 0 ? SmallStageState::Open : SmallStageState::Closed;
    if (position < current) return SmallStageState::Done;
    return position == current ? SmallStageState::Open : SmallStageState::Closed;
}

MaoxianReward maoxianReward(const Node_copy_maoxian& stage, int jiangliType, int boxType) {
    MaoxianReward r{stage.reward_base_exp, stage.reward_base_money, 0, 0, 0};
    if (jiangliType == 2) r.exp = toInt32(static_cast<double>(r.exp) + stage.reward_exp);
    if (jiangliType == 3) r.money = toInt32(static_cast<double>(r.money) + stage.reward_money);
    // A boxType outside 1 to 3 leaves just the base rewards.
    if (jiangliType == 4) {
        if (boxType == 1) r.cash = stage.drop_cash;
        if (boxType == 2) r.card = stage.drop_card;
        if (boxType == 3) r.item = stage.drop_item;
    }
    return r;
}

int towerFloorToFight(int curGuankaXid, int guankaState) {
    // Adds 1.0 rather than 1 so that the sum cannot overflow an int before toInt32 narrows it.
    return guankaState >= 1 ? toInt32(curGuankaXid + 1.0) : curGuankaXid;
}

bool towerCleared(const RowList<Node_monvta>& floors, int currentFloor) {
    // Relies on the last row having the highest id. If that is 100, floor 100 is still to be
    // fought and 101 means cleared. The empty test must come first, as back() needs a row.
    return !floors.empty() && currentFloor > floors.back()->id;
}

bool towerResettable(const RowList<Node_monvta>& floors, int currentFloor) {
    return !floors.empty() && currentFloor > floors.front()->id;
}

std::vector<std::shared_ptr<const Node_monvta>> towerFloorChests(const RowList<Node_monvta>& floors) {
    std::vector<std::shared_ptr<const Node_monvta>> chests;
    for (const auto& floor : floors)
        if (floor->drop_item1 > 0 || floor->drop_item2 > 0) chests.push_back(floor);
    return chests;
}

TowerSweep towerSweep(const RowIndex<Node_monvta, int>& floors, int start, int end) {
    TowerSweep sweep;
    double money = 0;
    auto addItem = [&](int id, int num) {
        // An id of 0 or less means the floor has no drop in that place.
        if (id <= 0) return;
        // A linear search keeps the items in order of first appearance: floors dropping 2 and then
        // 1 of item 7 leave one entry with count 3.
        for (auto& item : sweep.items)
            if (item.id == id) {
                item.count = toInt32(static_cast<double>(item.count) + num);
                return;
            }
        sweep.items.push_back({id, num});
    };
    // The range comes from the player's input: walk the floors of the table
    // that lie in it, in rising order, so a vast range costs no more than the table.
    std::vector<int> numbers;
    for (const auto& entry : floors)
        if (start <= entry.first && entry.first <= end) numbers.push_back(entry.first);
    // The items' order follows the order of the floors visited, so it must not depend on how the
    // index iterates.
    std::sort(numbers.begin(), numbers.end());
    for (int n : numbers) {
        // Cannot miss, since each number was taken from the index's own keys.
        const auto& floor = floors.at(n);
        money += floor->reward_money;
        addItem(floor->drop_item1, floor->drop_item1_num);
        addItem(floor->drop_item2, floor->drop_item2_num);
    }
    // Narrowed once at the end, so the running sum never passes through int.
    sweep.money = toInt32(money);
    return sweep;
}

std::int64_t bossTimeOfDayMs(std::string_view text) {
    std::int64_t parts[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        auto colon = text.find(':');
        // Without a colon, substr takes the whole rest and the loop stops, leaving later parts 0.
        // "12:30" gives 43200000 + 1800000 = 45000000, and text after a third colon is ignored.
        parts[i] = intField(text.substr(0, colon));
        if (colon == std::string_view::npos) break;
        text.remove_prefix(colon + 1);
    }
    return parts[0] * 3600000 + parts[1] * 60000 + parts[2] * 1000;
}

bool bossWindowHolds(const Node_boss& boss, std::int64_t localMsOfDay) {
    // The times are compared within one day, so start_time must not be later than end_time for the
    // window to hold anything.
    return bossTimeOfDayMs(boss.start_time) <= localMsOfDay && localMsOfDay <= bossTimeOfDayMs(boss.end_time);
}

int currentBossId(const RowList<Node_boss>& bosses, std::int64_t localMsOfDay) {
    for (const auto& boss : bosses)
        if (bossWindowHolds(*boss, localMsOfDay)) return boss->id;
    // Also returned when no window is open, so a caller that needs to know whether a boss is open
    // must ask anyBossOpen.
    return 1;
}

bool anyBossOpen(const RowList<Node_boss>& bosses, std::int64_t localMsOfDay) {
    for (const auto& boss : bosses)
        if (bossWindowHolds(*boss, localMsOfDay)) return true;
    return false;
}

int bossDamagePercent(double damage, int hp) {
    // The product is in double, so large damage does not overflow; 250 damage to 1000 hp gives 25.
    return hp > 0 ? toInt32(damage * 100 / hp) : 0;
}

std::vector<TeshuSlot> teshuSlots(const RowIndex<Node_teshumeiren, int>& heroines,
                                  std::string_view teshuCards) {
    std::vector<TeshuSlot> slots;
    auto ids = jsonIntArray(teshuCards);
    if (!ids) return slots;
    for (int id : *ids) {
        auto row = rowById(heroines, id);
        // Stops instead of skipping, so each slot keeps the same position as its id in teshuCards.
        if (!row) break;
        auto back = jsonIntArray(row->card_id_back);
        if (!back) break;
        slots.push_back({row, std::move(*back)});
    }
    return slots;
}

bool teshuDeployed(const TeshuSlot& slot, const std::unordered_set<int>& lineupCards) {
    // One matching card is enough; a slot without back cards is never deployed.
    for (int card : slot.backCards)
        if (lineupCards.count(card)) return true;
    return false;
}

double teshuDamageBonus(const std::vector<bool>& deployed, double xishu1, double xishu2, double xishu3) {
    // Guards the fixed indexes 0 to 5 below; entries after the sixth are ignored.
    if (deployed.size() < 6) return 0;
    double bonus = 0;
    // The three groups are independent and add up. With xishu1 to xishu3 of 0.1, 0.2 and 0.3,
    // deploying the first three slots gives 0.3 + 0.2 = 0.5; a partly deployed group adds nothing.
    if (deployed[0]) bonus += xishu3;
    if (deployed[1] && deployed[2]) bonus += xishu2;
    if (deployed[3] && deployed[4] && deployed[5]) bonus += xishu1;
    return bonus;
}

// The row classes' schemas.
XMLDATA_DEFINE_ROW(Node_map, NODE_MAP_FIELDS)
XMLDATA_DEFINE_ROW(Node_copy, NODE_COPY_FIELDS)
XMLDATA_DEFINE_ROW(Node_story, NODE_STORY_FIELDS)
XMLDATA_DEFINE_ROW(Node_cloth, NODE_CLOTH_FIELDS)
XMLDATA_DEFINE_ROW(Node_yunshi, NODE_YUNSHI_FIELDS)
XMLDATA_DEFINE_ROW(Node_copy_box, NODE_COPY_BOX_FIELDS)
XMLDATA_DEFINE_ROW(Node_map_maoxian, NODE_MAP_MAOXIAN_FIELDS)
XMLDATA_DEFINE_ROW(Node_copy_maoxian, NODE_COPY_MAOXIAN_FIELDS)
XMLDATA_DEFINE_ROW(Node_monvta, NODE_MONVTA_FIELDS)
XMLDATA_DEFINE_ROW(Node_monster, NODE_MONSTER_FIELDS)
XMLDATA_DEFINE_ROW(Node_boss, NODE_BOSS_FIELDS)
XMLDATA_DEFINE_ROW(Node_yingxiongbang, NODE_YINGXIONGBANG_FIELDS)
XMLDATA_DEFINE_ROW(Node_teshumeiren, NODE_TESHUMEIREN_FIELDS)
XMLDATA_DEFINE_ROW(Node_robot, NODE_ROBOT_FIELDS)
XMLDATA_DEFINE_ROW(Node_chiyou, NODE_CHIYOU_FIELDS)
XMLDATA_DEFINE_ROW(Node_shilianmonv, NODE_SHILIANMONV_FIELDS)

}  // namespace xmldata
