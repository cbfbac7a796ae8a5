/*
 * Runs the adventure from the stage table and progress records kept in the player state. A middle
 * stage's small stages, sorted by id, end with its boss: ordinary challenges count steps and move
 * the record forward until the boss is current, and a win in applyMaoxianBattle then marks the
 * middle stage cleared and opens the next. Both take courage and pay through the grant functions.
 * A refused request returns before any state changes, and the challenge and battle replies carry
 * just the touched records, where the init request sends them all.
 */
#include "devserver/MaoxianOps.h"

#include <algorithm>

#include "devserver/GameServer.h"
#include "devserver/Grants.h"

namespace devserver {

namespace {

// The courage one purchase adds (the dev data's backend const "add_yongqi").
constexpr std::int32_t kCourageBought = 5;

const MaoxianStage* stageOf(const PlayerState& player, std::int32_t xid) {
    for (const auto& stage : player.maoxianStages)
        if (stage.id == xid) return &stage;
    return nullptr;
}

// The small stages of a middle stage in ascending id order.
std::vector<const MaoxianStage*> stagesOf(const PlayerState& player, std::int32_t tag) {
    // Callers rely on the order: the last entry is taken for the boss. The pointers lead into the
    // player's stage table and hold only while that vector is not changed.
    std::vector<const MaoxianStage*> list;
    for (const auto& stage : player.maoxianStages)
        if (stage.tag == tag) list.push_back(&stage);
    std::sort(list.begin(), list.end(), [](const auto* a, const auto* b) { return a->id < b->id; });
    return list;
}

msg::MaoxianS2C& recordOf(PlayerState& player, std::int32_t tag) {
    for (auto& record : player.maoxians)
        if (record.tag.value() == tag) return record;
    msg::MaoxianS2C& record = player.maoxians.emplace_back();
    record.tag = tag;
    record.flag = 0;
    record.currentGuanka = 0;
    record.currentAccount = 0;
    return record;
}

const msg::MaoxianS2C* findRecord(const PlayerState& player, std::int32_t tag) {
    for (const auto& record : player.maoxians)
        if (record.tag.value() == tag) return &record;
    return nullptr;
}

void maoxianInit(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    reply.maoxians = player.maoxians;
}

void challenge(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    const std::int32_t xid = request.maoxian ? request.maoxian->xid : 0;
    const MaoxianStage* stage = stageOf(player, xid);
    // findRecord is used here because recordOf would create a record for a middle stage not yet
    // opened, even when the challenge is refused. An unknown stage leaves `known` null, which
    // keeps the test below from reading the back of an empty list.
    const msg::MaoxianS2C* known = stage ? findRecord(player, stage->tag) : nullptr;
    const auto stages = stage ? stagesOf(player, stage->tag) : std::vector<const MaoxianStage*>{};
    // Only the current ordinary small stage can be challenged.
    if (!known || known->currentGuanka.value() != xid || stages.back() == stage) {
        reply.retCode = kMaoxianClosedCode;
        return;
    }
    msg::UserS2C& user = player.user;
    if (user.currentYongqi.value() < stage->costYongqi) {
        reply.retCode = kMaoxianCourageCode;
        return;
    }
    std::pair<std::int32_t, std::int32_t> outcome{1, 0};
    if (!player.maoxianOutcomes.empty()) {
        // The script repeats: with three outcomes the fourth challenge takes the first again.
        // Refused challenges have returned already and use none up.
        outcome = player.maoxianOutcomes[player.maoxianOutcomeNext % player.maoxianOutcomes.size()];
        ++player.maoxianOutcomeNext;
    }
    std::int32_t exp = stage->baseExp;
    std::int32_t money = stage->baseMoney;
    // Types 2 and 3 add to the base: in middle stage 2 of the default table, type 2 gives 20 + 100
    // = 120 exp.
    if (outcome.first == 2) exp += stage->rewardExp;
    if (outcome.first == 3) money += stage->rewardMoney;
    if (outcome.first == 4 && outcome.second == 1) grantCash(player, stage->dropCash, reply);
    user.currentYongqi = user.currentYongqi.value() - stage->costYongqi;
    grantExp(player, exp, reply);
    grantMoney(player, money, reply);

    msg::MaoxianS2C& record = recordOf(player, stage->tag);
    const std::int32_t steps = record.currentAccount.value() + 1;
    // A three-step stage moves on at the third challenge: the count goes 1, 2, then 3 reaches
    // `step` and the count starts at 0 for the next stage.
    if (steps >= stage->step) {
        const auto it = std::find(stages.begin(), stages.end(), stage);
        // A next entry exists, because the last stage of the list was refused above.
        record.currentGuanka = (*(it + 1))->id;
        record.currentAccount = 0;
    } else {
        record.currentAccount = steps;
    }
    record.jiangliType = outcome.first;
    record.boxType = outcome.second;
    record.itemXid = 0;

    msg::UserS2C& changed = replyUser(reply);
    changed.currentYongqi = user.currentYongqi;
    changed.yongqiLimit = user.yongqiLimit;
    changed.userExp = user.userExp;
    changed.userMoney = user.userMoney;
    changed.userCash = user.userCash;
    reply.maoxians = std::vector<msg::MaoxianS2C>{record};
}

MaoxianStage stage(std::int32_t id, std::int32_t tag, std::int32_t step, std::int32_t scale) {
    MaoxianStage s;
    s.id = id;
    s.tag = tag;
    s.step = step;
    s.costYongqi = 2 * scale;
    s.baseExp = 10 * scale;
    s.baseMoney = 100 * scale;
    s.rewardExp = 50 * scale;
    s.rewardMoney = 500 * scale;
    s.dropCash = 5 * scale;
    return s;
}

void refillCourage(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    player.user.currentYongqi = player.user.yongqiLimit.value();
    player.user.yongqiRefreshTime = proto::UInt64::fromValue(0);
    msg::UserS2C& courage = reply.user.emplace();
    courage.currentYongqi = player.user.currentYongqi;
    courage.yongqiLimit = player.user.yongqiLimit;
    courage.yongqiRefreshTime = player.user.yongqiRefreshTime;
}

void buyCourage(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    msg::UserS2C& u = player.user;
    const std::int32_t bought = u.yongqiGoumaiCount.value();
    const std::int32_t price = (bought + 1) * 20;
    // The first test that holds decides the refusal: the day's cap, then full courage, then cash.
    // With two bought already, the price is 3 * 20 = 60.
    if (bought >= player.yongqiBuyCap) {
        reply.retCode = kCourageBuyCapCode;
    } else if (u.currentYongqi.value() >= u.yongqiLimit.value()) {
        reply.retCode = kCourageFullCode;
    } else if (u.userCash.value() < price) {
        reply.retCode = kCourageCashShortCode;
    } else {
        u.userCash = u.userCash.value() - price;
        u.yongqiGoumaiCount = bought + 1;
        u.currentYongqi = u.currentYongqi.value() + kCourageBought;
        msg::UserS2C& changed = reply.user.emplace();
        changed.currentYongqi = u.currentYongqi;
        changed.yongqiGoumaiCount = u.yongqiGoumaiCount;
        changed.userCash = u.userCash;
    }
}

}  // namespace

std::vector<MaoxianStage> defaultMaoxianStages() {
    // Middle stages 1 to 4, each two three-step stages and a one-step boss;
    // middle stage 5 is four one-step stages and its boss (one trial each
    // opens the next, as the adventure's guide leads through them).
    std::vector<MaoxianStage> stages;
    // The ids run on through the middle stages: 101 to 103, 104 to 106 and so on to 112, then 113
    // to 117, so the bosses are 103, 106, 109, 112 and 117. defaultMaoxians names 103 and 104 and
    // has to change with this numbering.
    std::int32_t id = 101;
    for (std::int32_t tag = 1; tag <= 4; ++tag) {
        stages.push_back(stage(id++, tag, 3, tag));
        stages.push_back(stage(id++, tag, 3, tag));
        stages.push_back(stage(id++, tag, 1, tag));
    }
    for (int i = 0; i < 5; ++i) stages.push_back(stage(id++, 5, 1, 5));
    return stages;
}

std::vector<msg::MaoxianS2C> defaultMaoxians() {
    msg::MaoxianS2C cleared;
    cleared.tag = 1;
    cleared.flag = 1;
    cleared.currentGuanka = 103;
    cleared.currentAccount = 0;
    msg::MaoxianS2C current;
    current.tag = 2;
    current.flag = 0;
    current.currentGuanka = 104;
    current.currentAccount = 1;
    return {cleared, current};
}

bool maoxianCourageShort(std::int32_t xid, const PlayerState& player) {
    const MaoxianStage* stage = stageOf(player, xid);
    return stage && player.user.currentYongqi.value() < stage->costYongqi;
}

bool applyMaoxianBattle(std::int32_t xid, bool won, PlayerState& player, msg::VossaS2CProto& reply) {
    const MaoxianStage* stage = stageOf(player, xid);
    if (!stage) return false;
    const auto stages = stagesOf(player, stage->tag);
    const msg::MaoxianS2C* known = findRecord(player, stage->tag);
    // Besides the current boss, one whose middle stage has been cleared may be fought again.
    if (stages.back() != stage || !known || (known->currentGuanka.value() != xid && known->flag.value() <= 0))
        return false;
    // Courage stops at 0, since the shortage is tested apart, in maoxianCourageShort: a cost of 10
    // against 4 leaves 0.
    player.user.currentYongqi = std::max(0, player.user.currentYongqi.value() - stage->costYongqi);
    msg::UserS2C& courage = replyUser(reply);
    courage.currentYongqi = player.user.currentYongqi;
    courage.yongqiLimit = player.user.yongqiLimit;
    msg::MaoxianS2C& record = recordOf(player, stage->tag);
    // Read before the flag is set; afterwards it would be false for every win and the next middle
    // stage would never open.
    const bool firstWin = won && record.flag.value() == 0;
    if (won) record.flag = 1;
    // A won boss gives the base reward and its chest, the stage's cash; the victory shows both.
    record.jiangliType = won ? 4 : 1;
    record.boxType = won ? 1 : 0;
    record.itemXid = 0;
    if (won) {
        grantExp(player, stage->baseExp, reply);
        grantMoney(player, stage->baseMoney, reply);
        grantCash(player, stage->dropCash, reply);
    }
    // The record is copied here because opening the next one below may move the vector's storage
    // and leave `record` dangling.
    std::vector<msg::MaoxianS2C> touched{record};
    const auto next = stagesOf(player, stage->tag + 1);
    // Only a first win opens the next middle stage, and not where the table has none, as after 5,
    // or where a record exists, whose progress is kept.
    if (firstWin && !next.empty() && !findRecord(player, stage->tag + 1)) {
        msg::MaoxianS2C& opened = recordOf(player, stage->tag + 1);
        opened.currentGuanka = next.front()->id;
        touched.push_back(opened);
    }
    reply.maoxians = std::move(touched);
    return true;
}

void addMaoxianOps(GameServer& server) {
    server.setOp("GetMaoxianInitHandler", maoxianInit);
    server.setOp("ChallengeMaoxianHandler", challenge);
    server.setOp("GetYongqiHandler", refillCourage);
    server.setOp("BuYongqiHandler", buyCourage);
}

}  // namespace devserver
