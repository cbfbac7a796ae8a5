/*
 * Works out what the reward screens show and what can be claimed: login and level tabs, sign-in
 * stages, daily tasks with their chests, and recruiting rewards. The login and level tabs share
 * one path: tabRows filters rows through tabEntry up to a limit, and sortTab then puts claimable
 * rows first. Daily scores are summed from completion counts, and dailyChestClaimable compares a
 * score with a chest's target and the ids read by dailyChestsClaimed. Reward columns are flattened
 * into RewardRow lists, where money and cash carry id 0. No state is kept between calls.
 */
#include "xmldata/tables/RewardTables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "runtime/JsonValue.h"
#include "xmldata/FieldValue.h"

namespace xmldata {

namespace {

bool lists(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Claimable rows weigh 10 and the lower id of two weighs 1 more; the heavier
// comes first, which is claimable first, then ascending id.
template <class Row>
void sortTab(std::vector<TabRow<Row>>& tab) {
    std::stable_sort(tab.begin(), tab.end(), [](const TabRow<Row>& a, const TabRow<Row>& b) {
        if (a.claimable != b.claimable) return a.claimable;
        return a.row->id < b.row->id;
    });
}

// A tab lists a row that can be claimed or lies ahead of the count.
template <class Row>
std::optional<TabRow<Row>> tabEntry(const std::shared_ptr<const Row>& row, int count,
                                    const std::vector<int>& claimableIds) {
    bool claimable = rewardClaimable(row->id, count, claimableIds);
    // With a count of 5, id 3 is kept if its claim is open and dropped if not, while id 8 is kept
    // as a coming reward. An id above the count is not claimable even when listed.
    if (!claimable && row->id <= count) return std::nullopt;
    return TabRow<Row>{row, claimable};
}

template <class Row>
std::vector<TabRow<Row>> tabRows(const RowList<Row>& rows, int count, const std::vector<int>& claimableIds,
                                 int limit) {
    // The limit is tested after each kept row, so a limit of 0 or less still
    // keeps the first.
    std::vector<TabRow<Row>> tab;
    // The limit cuts in table order, before sortTab runs, so claimable rows further down the table
    // can be left out.
    for (const auto& row : rows) {
        auto entry = tabEntry(row, count, claimableIds);
        if (!entry) continue;
        tab.push_back(*entry);
        // The signed cast matters for a negative limit, which would turn into a huge unsigned
        // number if compared with size() directly.
        if (static_cast<long long>(tab.size()) >= limit) break;
    }
    return tab;
}

}  // namespace

bool rewardClaimable(int id, int count, const std::vector<int>& claimableIds) {
    return id <= count && lists(claimableIds, id);
}

std::vector<TabRow<Node_denglu>> dengluTab(const RowList<Node_denglu>& rows,
                                           const RowIndex<Node_denglu, int>& byId, int loginDays,
                                           const std::vector<int>& loginRewards, int yijianlingquNum) {
    auto tab = tabRows(rows, loginDays, loginRewards, yijianlingquNum);
    // Days 30 and 100 are added on top of the limit: a tab already filled to a limit of 5 can end
    // with 7 rows.
    for (int day : {30, 100}) {
        auto row = rowById(byId, day);
        if (!row) continue;
        // tabRows may have kept the day already; without this test it would appear twice.
        bool listed = std::any_of(tab.begin(), tab.end(), [&](const auto& e) { return e.row->id == day; });
        if (listed) continue;
        // The day must still pass the usual filter, so a day 30 already reached and not claimable
        // stays out.
        if (auto entry = tabEntry(row, loginDays, loginRewards)) tab.push_back(*entry);
    }
    // Sorting has to follow the additions, since those days were appended at the end whatever
    // their id or state.
    sortTab(tab);
    return tab;
}

std::vector<TabRow<Node_shengji>> shengjiTab(const RowList<Node_shengji>& rows, int level,
                                             const std::vector<int>& levelupRewards, int yijianlingquNum) {
    auto tab = tabRows(rows, level, levelupRewards, yijianlingquNum);
    sortTab(tab);
    return tab;
}

int homeRewardCount(const std::vector<int>& loginRewards, int loginDays,
                    const std::vector<int>& levelupRewards, int level) {
    // Counts list entries without looking at the tables, so a repeated id counts twice. Login ids
    // 1, 2, 9 at 5 days give 2; level id 10 at level 12 adds 1, for 3 in all.
    auto within = [](const std::vector<int>& ids, int count) {
        return static_cast<int>(std::count_if(ids.begin(), ids.end(), [&](int id) { return id <= count; }));
    };
    return within(loginRewards, loginDays) + within(levelupRewards, level);
}

// One picture per stage, by fixed priority. Skill comes before pet here, while canbaiRewards lists
// pet before skill, and money alone gives no picture.
std::optional<RewardRow> canbaiPicture(const Node_canbai& stage) {
    if (stage.item > 0) return RewardRow{"item", stage.item, 1};
    if (stage.skill > 0) return RewardRow{"skill", stage.skill, 1};
    if (stage.pet > 0) return RewardRow{"pet", stage.pet, 1};
    if (stage.equip > 0) return RewardRow{"equip", stage.equip, 1};
    return std::nullopt;
}

bool canbaiCompletes(const Node_canbai& stage, int canbaiDay) {
    return canbaiDay >= stage.day;
}

// Columns of 0 or less add no row. The push order is the order of the resulting list, and
// everything but money has a count of 1.
std::vector<RewardRow> canbaiRewards(const Node_canbai& stage) {
    std::vector<RewardRow> rewards;
    if (stage.reward_money > 0) rewards.push_back({"money", 0, stage.reward_money});
    if (stage.item > 0) rewards.push_back({"item", stage.item, 1});
    if (stage.pet > 0) rewards.push_back({"pet", stage.pet, 1});
    if (stage.skill > 0) rewards.push_back({"skill", stage.skill, 1});
    if (stage.equip > 0) rewards.push_back({"equip", stage.equip, 1});
    return rewards;
}

int dailyTaskShown(const Node_daily_task& task, int completions) {
    // Caps progress at the target, so 7 completions of 5 show as 5.
    return std::min(completions, task.target_num);
}

int dailyScore(const RowList<Node_daily_task>& tasks, const std::unordered_map<int, int>& completions) {
    double score = 0;
    for (const auto& task : tasks) {
        auto it = completions.find(task->id);
        // A task with no entry counts as 0 completions, which still meets a target of 0 or less.
        int done = it == completions.end() ? 0 : it->second;
        // Scores are all or nothing: 4 of 5 completions add none of the task's score.
        if (done >= task->target_num) score += task->score;
    }
    return toInt32(score);
}

// Adds every task's score regardless of progress, which is what dailyScore reaches once all
// targets are met.
int dailyScoreMax(const RowList<Node_daily_task>& tasks) {
    double sum = 0;
    for (const auto& task : tasks) sum += task->score;
    return toInt32(sum);
}

bool dailyTaskHasJump(std::string_view guideType) {
    // Matching is exact and case-sensitive. The array size is written out, so a tenth name needs
    // the 9 raised as well.
    static constexpr std::array<std::string_view, 9> jumps = {
        "maoxian", "leitai", "qiyu", "tree", "fuli", "xuanxiu", "zhuanbeiQianghua", "boss", "monvta"};
    return std::find(jumps.begin(), jumps.end(), guideType) != jumps.end();
}

std::vector<int> dailyChestsClaimed(std::string_view renwuDetail, std::string_view baoxiangLingqu) {
    std::vector<int> claimed;
    // Only whether `renwuDetail` parses matters; its content is not used. If it does not parse, no
    // chest counts as claimed, even when the second text is a valid list.
    if (!rt::parseJson(renwuDetail)) return claimed;
    const rt::JsonParseResult list = rt::parseJson(baoxiangLingqu);
    if (!list || !list.value->is_array()) return claimed;
    for (const auto& entry : *list.value) {
        if (!entry.is_number()) continue;
        const double id = entry.get<double>();
        // The range test must come before the cast, because converting a double outside int's
        // range is undefined. 3.0 is taken as 3, while 3.5 is skipped without dropping the other
        // entries.
        if (std::trunc(id) == id && id >= std::numeric_limits<int>::min() &&
            id <= std::numeric_limits<int>::max())
            claimed.push_back(static_cast<int>(id));
    }
    return claimed;
}

bool dailyChestClaimable(const Node_daily_task_reward& chest, int score, const std::vector<int>& claimed) {
    // Reaching the target exactly is enough, and a chest already in the claimed list is refused at
    // any score.
    return score >= chest.target_score && !lists(claimed, chest.id);
}

int jihuaTotalCash(const RowList<Node_jihua>& steps) {
    double sum = 0;
    for (const auto& step : steps) sum += step->cash;
    return toInt32(sum);
}

std::vector<RewardRow> zhaomudengjiRewards(const Node_zhaomudengji_reward& row) {
    std::vector<RewardRow> rewards;
    if (row.cash > 0) rewards.push_back({"cash", 0, row.cash});
    if (row.money > 0) rewards.push_back({"money", 0, row.money});
    // Ids and counts sit in two parallel JSON lists: [11, 12] with [2, 5] gives 2 of item 11 and 5
    // of item 12. Unlike cash and money above, these are not tested for being positive here.
    for (const auto& item : pairLists(jsonIntList(row.item_id), jsonIntList(row.item_num)))
        rewards.push_back({"item", item.id, item.count});
    return rewards;
}

std::vector<RewardRow> zhaomuchongzhiRewards(const Node_zhaomuchongzhi_reward& row) {
    std::vector<RewardRow> rewards;
    for (const auto& item : pairLists(jsonIntList(row.item_id), jsonIntList(row.item_num)))
        rewards.push_back({"item", item.id, item.count});
    // The card follows the items and needs both an id and a number; with either at 0 it is left
    // out.
    if (row.kapai_id > 0 && row.kapai_num > 0) rewards.push_back({"card", row.kapai_id, row.kapai_num});
    return rewards;
}

// The row classes' schemas.
XMLDATA_DEFINE_ROW(Node_denglu, NODE_DENGLU_FIELDS)
XMLDATA_DEFINE_ROW(Node_shengji, NODE_DENGLU_FIELDS)
XMLDATA_DEFINE_ROW(Node_canbai, NODE_CANBAI_FIELDS)
XMLDATA_DEFINE_ROW(Node_daily_task, NODE_DAILY_TASK_FIELDS)
XMLDATA_DEFINE_ROW(Node_daily_task_reward, NODE_DAILY_TASK_REWARD_FIELDS)
XMLDATA_DEFINE_ROW(Node_jihua, NODE_JIHUA_FIELDS)
XMLDATA_DEFINE_ROW(Node_zhaomudengji_reward, NODE_ZHAOMUDENGJI_REWARD_FIELDS)
XMLDATA_DEFINE_ROW(Node_zhaomuchongzhi_reward, NODE_ZHAOMUCHONGZHI_REWARD_FIELDS)

}  // namespace xmldata
