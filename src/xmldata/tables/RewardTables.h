// Row classes of the login, level-up, worship, daily-task, growth-plan and
// recruitment reward tables and the rules of their lists, scores and rewards.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "xmldata/JsonText.h"
#include "xmldata/RowClass.h"
#include "xmldata/TableStore.h"
#include "xmldata/tables/TableRules.h"

namespace xmldata {

// clang-format off
#define NODE_DENGLU_FIELDS(F)                                                                            \
    F(int, id) F(std::string, name) F(int, bonus_money) F(int, bouns_cash) F(int, bouns_item_id)         \
    F(int, bouns_item_num) F(int, bouns_kapai_id) F(int, bouns_pet_id) F(std::string, desc)              \
    F(std::string, image)
XMLDATA_ROW(Node_denglu, NODE_DENGLU_FIELDS)
XMLDATA_ROW(Node_shengji, NODE_DENGLU_FIELDS)

#define NODE_CANBAI_FIELDS(F)                                                                            \
    F(int, id) F(int, day) F(std::string, desc) F(int, item) F(int, skill) F(int, pet) F(int, equip)     \
    F(int, reward_money)
XMLDATA_ROW(Node_canbai, NODE_CANBAI_FIELDS)

#define NODE_DAILY_TASK_FIELDS(F)                                                                        \
    F(int, id) F(std::string, task_name) F(std::string, desc) F(int, target_num) F(int, score)           \
    F(std::string, guide_type)
XMLDATA_ROW(Node_daily_task, NODE_DAILY_TASK_FIELDS)

#define NODE_DAILY_TASK_REWARD_FIELDS(F)                                                                 \
    F(int, id) F(int, target_score) F(std::string, reward_desc) F(int, bonus_money) F(int, bouns_cash)   \
    F(int, bouns_item_id) F(int, bouns_item_num) F(int, bouns_kapai_id) F(int, bouns_kapai_num)
XMLDATA_ROW(Node_daily_task_reward, NODE_DAILY_TASK_REWARD_FIELDS)

#define NODE_JIHUA_FIELDS(F)                                                                             \
    F(int, id) F(int, cash) F(std::string, name) F(int, lv_limit) F(std::string, desc)                   \
    F(std::string, icon)
XMLDATA_ROW(Node_jihua, NODE_JIHUA_FIELDS)

#define NODE_ZHAOMUDENGJI_REWARD_FIELDS(F)                                                               \
    F(int, id) F(int, lv) F(std::string, item_id) F(std::string, item_num) F(int, cash) F(int, money)    \
    F(std::string, desc)
XMLDATA_ROW(Node_zhaomudengji_reward, NODE_ZHAOMUDENGJI_REWARD_FIELDS)

#define NODE_ZHAOMUCHONGZHI_REWARD_FIELDS(F)                                                             \
    F(int, id) F(int, chongzhi_cash) F(std::string, item_id) F(std::string, item_num) F(int, kapai_id)   \
    F(int, kapai_num) F(std::string, reward_desc)
XMLDATA_ROW(Node_zhaomuchongzhi_reward, NODE_ZHAOMUCHONGZHI_REWARD_FIELDS)
// clang-format on
// clang-format on

// (table, table name with a capital first letter, key type)
#define XMLDATA_REWARD_TABLES(X)                         \
    X(canbai, Canbai, int)                               \
    X(daily_task, Daily_task, int)                       \
    X(daily_task_reward, Daily_task_reward, int)         \
    X(denglu, Denglu, int)                               \
    X(jihua, Jihua, int)                                 \
    X(shengji, Shengji, int)                             \
    X(zhaomuchongzhi_reward, Zhaomuchongzhi_reward, int) \
    X(zhaomudengji_reward, Zhaomudengji_reward, int)

// ---- login and level-up tabs

// A login-day or level row can be claimed when its id is within the
// player's count (login days or level) and the record's list names it.
bool rewardClaimable(int id, int count, const std::vector<int>& claimableIds);

// A tab row with whether it can be claimed now (else it lies ahead).
template <class Row>
struct TabRow {
    std::shared_ptr<const Row> row;
    bool claimable = false;
};

// The login tab: in file order the rows that can be claimed or lie ahead
// (id above the login days), up to const `yijianlingqu_num` of them, the
// limit tested after each kept row (so 0 or less still keeps the first); then
// the rows of days 30 and 100 (by id) under the same test when not listed
// yet; claimable rows first, then by ascending id.
std::vector<TabRow<Node_denglu>> dengluTab(const RowList<Node_denglu>& rows,
                                           const RowIndex<Node_denglu, int>& byId, int loginDays,
                                           const std::vector<int>& loginRewards, int yijianlingquNum);

// The level-up tab: as the login tab, by the player's level and without extra rows.
std::vector<TabRow<Node_shengji>> shengjiTab(const RowList<Node_shengji>& rows, int level,
                                             const std::vector<int>& levelupRewards, int yijianlingquNum);

// The home scene's reward count: the ids of `loginRewards` not above the
// login days plus those of `levelupRewards` not above the level.
int homeRewardCount(const std::vector<int>& loginRewards, int loginDays,
                    const std::vector<int>& levelupRewards, int level);

// ---- worship

// A prize pictured by the worship page: the first of item, skill, pet,
// equip above 0, as a reward row of one piece; none when all are 0.
std::optional<RewardRow> canbaiPicture(const Node_canbai& stage);

// A worship that brings the days to the stage's `day` opens its reward window.
bool canbaiCompletes(const Node_canbai& stage, int canbaiDay);

// The stage's reward window: copper, the item (one piece), the mount, the
// skill and the equipment, each when above 0.
std::vector<RewardRow> canbaiRewards(const Node_canbai& stage);

// ---- daily tasks

// Completions a task row shows: capped at `target_num`.
int dailyTaskShown(const Node_daily_task& task, int completions);

// The day's score: `score` of every task whose completions (task id ->
// count, a task without an entry has 0) reach its `target_num`.
int dailyScore(const RowList<Node_daily_task>& tasks, const std::unordered_map<int, int>& completions);

// The full score bar: the sum of `score` over all tasks.
int dailyScoreMax(const RowList<Node_daily_task>& tasks);

// Whether a task row's keyword has a jump: "maoxian", "leitai", "qiyu",
// "tree", "fuli", "xuanxiu", "zhuanbeiQianghua", "boss", "monvta".
bool dailyTaskHasJump(std::string_view guideType);

// The chest ids a day's record claims: the whole numbers of the
// `baoxiangLingqu` array; an id written as a JSON text ("1") claims nothing.
// None when that text is not a JSON array, nor when `renwuDetail` is not
// readable JSON, since the record is then taken as a whole to be unreadable.
std::vector<int> dailyChestsClaimed(std::string_view renwuDetail, std::string_view baoxiangLingqu);

// A chest can be claimed when the score reaches it and it is not claimed yet.
bool dailyChestClaimable(const Node_daily_task_reward& chest, int score, const std::vector<int>& claimed);

// ---- growth plan

// The plan's total return: the sum of `cash` over all steps.
int jihuaTotalCash(const RowList<Node_jihua>& steps);

// ---- recruitment milestones

// By comrade level: cash, copper, then the items in array order.
std::vector<RewardRow> zhaomudengjiRewards(const Node_zhaomudengji_reward& row);

// By comrade recharge: the items in array order, then the card when both
// `kapai_id` and `kapai_num` are above 0.
std::vector<RewardRow> zhaomuchongzhiRewards(const Node_zhaomuchongzhi_reward& row);

}  // namespace xmldata
