/*
 * Answers claim requests by checking the player's own records against reward tables, granting what
 * the matching row holds and writing the changed record into both the player and the reply. The
 * tables are parsed on first use and kept in function-local statics, so edits to the XML need a
 * restart. Login-day and level-up claims share claimOne and claimAll, which a Kind points at the
 * right table, list and limit. Chests take their own path, because their list holds the ids
 * already claimed rather than those still open, and their gate is the score dailyScoreOf computes.
 * A refusal sets retCode and returns before anything is granted.
 */
#include "devserver/RewardOps.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/DevData.h"
#include "devserver/DevServer.h"
#include "devserver/GameServer.h"
#include "devserver/Grants.h"
#include "devserver/PlayerState.h"

namespace devserver {

namespace {

// A bundle row of denglu.xml or shengji.xml, or a chest of daily_task_reward.xml.
struct Bundle {
    std::int32_t money = 0;
    std::int32_t cash = 0;
    std::int32_t itemId = 0;
    std::int32_t itemNum = 0;
    std::int32_t cardXid = 0;
    std::int32_t cardNum = 1;
    std::int32_t petXid = 0;
};

std::map<std::int32_t, Bundle> bundleRows(const char* file) {
    std::map<std::int32_t, Bundle> rows;
    for (const DevRow& row : readDevRows(defaultDevdataSource() / file)) {
        Bundle b;
        // These strings are lookup keys, so the mixed "bonus_" and "bouns_" spelling has to match
        // the table columns and is not free to be evened out.
        b.money = rowNumber(row, "bonus_money");
        b.cash = rowNumber(row, "bouns_cash");
        b.itemId = rowNumber(row, "bouns_item_id");
        b.itemNum = rowNumber(row, "bouns_item_num");
        b.cardXid = rowNumber(row, "bouns_kapai_id");
        b.cardNum = rowNumber(row, "bouns_kapai_num", 1);
        b.petXid = rowNumber(row, "bouns_pet_id");
        // Rows are keyed by id, so a later row with the same id replaces the earlier one.
        rows[rowNumber(row, "id")] = b;
    }
    return rows;
}

const std::map<std::int32_t, Bundle>& dengluRows() {
    // Initialised once, on the first call; the map then lives until the program ends, which lets
    // Kind keep a plain reference to it.
    static const auto rows = bundleRows("denglu.xml");
    return rows;
}

const std::map<std::int32_t, Bundle>& shengjiRows() {
    static const auto rows = bundleRows("shengji.xml");
    return rows;
}

const std::map<std::int32_t, Bundle>& chestRows() {
    // The same file and id column as chestThresholds, so a chest id found in one map is in the
    // other too.
    static const auto rows = bundleRows("daily_task_reward.xml");
    return rows;
}

struct Quest {
    std::int32_t target = 0;
    std::int32_t score = 0;
};

const std::map<std::int32_t, Quest>& questRows() {
    static const auto rows = [] {
        std::map<std::int32_t, Quest> out;
        for (const DevRow& row : readDevRows(defaultDevdataSource() / "daily_task.xml"))
            out[rowNumber(row, "id")] = {rowNumber(row, "target_num"), rowNumber(row, "score")};
        return out;
    }();
    return rows;
}

const std::map<std::int32_t, std::int32_t>& chestThresholds() {
    static const auto rows = [] {
        std::map<std::int32_t, std::int32_t> out;
        for (const DevRow& row : readDevRows(defaultDevdataSource() / "daily_task_reward.xml"))
            out[rowNumber(row, "id")] = rowNumber(row, "target_score");
        return out;
    }();
    return rows;
}

// Grants go straight into the player and the reply with no checks here, so callers must have
// settled that the claim is allowed.
void give(PlayerState& player, const Bundle& b, msg::VossaS2CProto& reply) {
    // A negative amount in the table counts as 0 and so cannot take money or cash away.
    grantMoney(player, std::max(0, b.money), reply);
    grantCash(player, std::max(0, b.cash), reply);
    grantItem(player, b.itemId, b.itemNum, reply);
    // Cards are granted one call at a time. A row with a card id gives at least one: cardNum 0
    // gives one card, cardNum 3 gives three, and cardXid 0 gives none whatever the number.
    for (std::int32_t n = 0; b.cardXid > 0 && n < std::max(1, b.cardNum); ++n)
        grantCard(player, b.cardXid, reply);
    if (b.petXid > 0) grantPet(player, b.petXid, reply);
}

// The claim lists of one kind: the open ids and the count they are read against.
struct Kind {
    // Held by reference, so it must be bound to one of the static tables and not to a temporary
    // map.
    const std::map<std::int32_t, Bundle>& rows;
    // A pointer to member lets the same claim code read and write either list of the rewards
    // record.
    proto::OptionalOf<std::string> msg::RewardsS2C::*list;
    std::int32_t count;
};

// All three must hold: the id has a bundle, is within the count, and is still on the list. With a
// count of 7 and 8 on the list, 8 is refused until the count reaches it.
bool claimable(const Kind& kind, std::int32_t id, const std::vector<std::int32_t>& open) {
    return kind.rows.count(id) && id <= kind.count && std::find(open.begin(), open.end(), id) != open.end();
}

void claimOne(PlayerState& player, const Kind& kind, std::int32_t id, msg::VossaS2CProto& reply) {
    // An unset list is read as an empty one.
    std::vector<std::int32_t> open = idsOfList((player.rewards.*kind.list).value_or("[]"));
    if (!claimable(kind, id, open)) {
        // Within the count and off the list: claimed before.
        const bool taken = kind.rows.count(id) && id <= kind.count;
        reply.retCode = taken ? kRewardTakenCode : kRewardNotOpenCode;
        return;
    }
    give(player, kind.rows.at(id), reply);
    // Removes every copy of the id, so a list that names it twice does not leave it open.
    open.erase(std::remove(open.begin(), open.end(), id), open.end());
    player.rewards.*kind.list = listOfIds(open);
    // The whole rewards record is sent, not just the list that changed.
    reply.rewards = player.rewards;
}

void claimAll(PlayerState& player, const Kind& kind, msg::VossaS2CProto& reply) {
    std::vector<std::int32_t> open = idsOfList((player.rewards.*kind.list).value_or("[]"));
    std::vector<std::int32_t> kept;
    bool any = false;
    // Ids that cannot be claimed yet are kept in their order. With a count of 7 and the list
    // [2,3,8,30], bundles 2 and 3 are given, if the table has them, and [8,30] remains.
    for (const std::int32_t id : open) {
        if (!claimable(kind, id, open)) {
            kept.push_back(id);
            continue;
        }
        any = true;
        give(player, kind.rows.at(id), reply);
    }
    // With nothing claimable the list is left as it was and no record is sent.
    if (!any) return void(reply.retCode = kRewardNotOpenCode);
    player.rewards.*kind.list = listOfIds(kept);
    reply.rewards = player.rewards;
}

// The count is read when the Kind is built, so one is made for each request instead of being
// stored. loginDays must hold a value by then.
Kind loginKind(const PlayerState& player) {
    return {dengluRows(), &msg::RewardsS2C::loginRewards, player.user.loginDays.value()};
}

Kind levelKind(const PlayerState& player) {
    return {shengjiRows(), &msg::RewardsS2C::levelupRewards, player.user.userLevel.value()};
}

void dengluLibao(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    // A request without the id is treated as asking for id 0.
    const std::int32_t id =
        request.libao && request.libao->hasDengluId() ? request.libao->dengluId.value() : 0;
    claimOne(player, loginKind(player), id, reply);
}

void shengjiLibao(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const std::int32_t id =
        request.libao && request.libao->hasShengjiId() ? request.libao->shengjiId.value() : 0;
    claimOne(player, levelKind(player), id, reply);
}

void onekeyDenglu(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    claimAll(player, loginKind(player), reply);
}

void onekeyShengji(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    claimAll(player, levelKind(player), reply);
}

void dailyChest(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const std::int32_t id = request.dailyTaskReward && request.dailyTaskReward->hasRewardXid()
                                ? request.dailyTaskReward->rewardXid.value()
                                : 0;
    // The checks run from unknown chest to claimed chest to score, so a chest claimed earlier
    // reports the taken code even if the score would now fall short.
    const auto threshold = chestThresholds().find(id);
    std::vector<std::int32_t> claimed = idsOfList(player.dailyquest.baoxiangLingqu.value_or("[]"));
    if (threshold == chestThresholds().end()) return void(reply.retCode = kRewardNotOpenCode);
    if (std::find(claimed.begin(), claimed.end(), id) != claimed.end())
        return void(reply.retCode = kRewardTakenCode);
    if (dailyScoreOf(player.dailyquest) < threshold->second) return void(reply.retCode = kRewardNotOpenCode);
    // at() finds the row because the threshold lookup above already proved the id is in the shared
    // table.
    give(player, chestRows().at(id), reply);
    claimed.push_back(id);
    player.dailyquest.baoxiangLingqu = listOfIds(claimed);
    reply.dailyquest = player.dailyquest;
}

}  // namespace

RewardState::RewardState() {
    rewards.loginRewards = "[]";
    rewards.levelupRewards = "[]";
    // The day's login counts as done.
    dailyquest.baoxiangLingqu = "[]";
    dailyquest.renwuDetail = R"({"9":1})";
}

std::int32_t dailyScoreOf(const msg::DailyquestS2C& record) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so scores 0.
    const Json counts = Json::parse(record.renwuDetail.value_or("{}"), nullptr, false);
    if (!counts.is_object()) return 0;
    std::int32_t score = 0;
    // The loop runs over the task table, so counts for unknown quests are ignored, and a quest
    // adds its points once however far its count is past the target.
    for (const auto& [id, quest] : questRows()) {
        // JSON object keys are text, so the numeric id is converted before the lookup.
        const auto it = counts.find(std::to_string(id));
        if (it != counts.end() && it->is_number_integer() && it->get<std::int32_t>() >= quest.target)
            score += quest.score;
    }
    return score;
}

void addRewardsChapterState(PlayerState& player) {
    player.user.loginDays = 7;
    // Ids 8 and 30 lie beyond the seven login days, so a one-key claim leaves them on the list.
    player.rewards.loginRewards = "[2,3,4,5,6,7,8,30]";
    player.dailyquest.renwuDetail = R"({"1":3,"2":5,"4":1,"9":1,"3":0})";
    player.dailyquest.baoxiangLingqu = "[]";
}

void addRewardOps(GameServer& server) {
    server.setOp("DengluLibaoHandler", dengluLibao);
    server.setOp("ShengjiLibaoHandler", shengjiLibao);
    server.setOp("OnekeyDengluLibaoHandler", onekeyDenglu);
    server.setOp("OnekeyShengjiLibaoHandler", onekeyShengji);
    server.setOp("DailyTaskRewardHandler", dailyChest);
}

}  // namespace devserver
