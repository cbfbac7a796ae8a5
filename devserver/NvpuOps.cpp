/*
 * Runs the three maid operations against the maid and user records of the player state. Each finds
 * the row of the maid's current level, makes its refusals before it takes or grants anything, and
 * then copies the changed maid into the reply with the balances it touched. The row sets the
 * rewards and the price of the next level.
 */
#include "devserver/NvpuOps.h"

#include <array>
#include <cmath>

#include "devserver/Grants.h"

namespace devserver {

namespace {

// The dev data's maid rows, by level from 1.
struct NvpuRow {
    std::int32_t needLevel, money, favours, tili, costMoney, costCash;
};
constexpr std::array<NvpuRow, 5> kRows{{{10, 1000, 3, 5, 10000, 100},
                                        {20, 2000, 4, 10, 20000, 200},
                                        {30, 3000, 5, 15, 30000, 300},
                                        {40, 4000, 6, 20, 40000, 400},
                                        {50, 5000, 7, 25, 50000, 500}}};
// A favour's cooldown; one cash skips "chanmian_time_unit" seconds of it.
constexpr std::uint64_t kCooldownMs = 30 * 60 * 1000;
constexpr double kSkipUnitSeconds = 60;
// The flowers' price rises by this much with each giving.
constexpr std::int32_t kSonghuaStep = 5;

// Levels count from 1 and the array from 0: level 1 gives the first row, while 0 and 6 give null.
const NvpuRow* rowOf(std::int32_t level) {
    return level >= 1 && level <= static_cast<std::int32_t>(kRows.size()) ? &kRows[level - 1] : nullptr;
}

// VIP thresholds and rates of the flowers' bonus, highest first.
std::int32_t vipBonus(std::int32_t money, std::int32_t vip) {
    // The order matters, as the first threshold reached decides. Fractions are cut off: 1000 at
    // VIP 5 adds 200, and VIP 1 adds nothing.
    if (vip >= 8) return static_cast<std::int32_t>(money * 0.5);
    if (vip >= 5) return static_cast<std::int32_t>(money * 0.2);
    if (vip >= 2) return static_cast<std::int32_t>(money * 0.1);
    return 0;
}

// An absent flag or a value other than 1 means no cash is offered.
bool paysCash(const msg::VossaC2SProto& request) {
    return request.nvpu && request.nvpu->costCash.has() && request.nvpu->costCash.value() == 1;
}

void songhua(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    msg::NvpuS2C& maid = player.nvpu;
    msg::UserS2C& user = player.user;
    const NvpuRow* row = rowOf(maid.level.value());
    const std::int32_t price = maid.songhuaCostCash.value();
    // A maid level without a row is refused with the same code as a lack of cash.
    if (!row || user.userCash.value() < price) {
        reply.retCode = kNvpuCashShortCode;
        return;
    }
    user.userCash = user.userCash.value() - price;
    grantMoney(player, row->money + vipBonus(row->money, user.vipLevel.value()), reply);
    maid.songhuaCount = maid.songhuaCount.value() + 1;
    // The price is kept in the maid's record, so it rises from one giving to the next: 20 becomes
    // 25, then 30.
    maid.songhuaCostCash = price + kSonghuaStep;
    reply.nvpu = maid;
    replyUser(reply).userCash = user.userCash;
}

// Grants stamina for a favour. The count and the stamina limit are tested before the cooldown, so
// no cash is spent on skipping a wait when the favour would be refused anyway.
void chanmian(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    msg::NvpuS2C& maid = player.nvpu;
    msg::UserS2C& user = player.user;
    const NvpuRow* row = rowOf(maid.level.value());
    const std::uint64_t now = reply.timeStamp.value();
    if (!row || maid.chanmianCount.value() >= row->favours) {
        reply.retCode = kNvpuFavoursCode;
        return;
    }
    if (user.currentTili.value() >= user.tiliLimit.value()) {
        reply.retCode = kNvpuTiliFullCode;
        return;
    }
    const std::uint64_t end = maid.refreshTime.has_value() ? maid.refreshTime.value().value() : 0;
    // Inside this branch end is later than now, so the unsigned subtraction below cannot wrap.
    if (end > now) {
        if (!paysCash(request)) {
            reply.retCode = kNvpuCoolingCode;
            return;
        }
        // Each started unit costs one cash: 90 s left is 1.5 units and costs 2, and a single
        // millisecond left costs 1.
        const auto price =
            static_cast<std::int32_t>(std::ceil(static_cast<double>(end - now) / 1000 / kSkipUnitSeconds));
        if (user.userCash.value() < price) {
            reply.retCode = kNvpuCashShortCode;
            return;
        }
        user.userCash = user.userCash.value() - price;
    }
    // The stamina up to its limit.
    grantTili(
        player,
        std::min(user.tiliLimit.value(), user.currentTili.value() + row->tili) - user.currentTili.value(),
        reply);
    maid.chanmianCount = maid.chanmianCount.value() + 1;
    // A favour bought with cash starts a full cooldown of 30 minutes from now as well.
    maid.refreshTime = proto::UInt64::fromValue(now + kCooldownMs);
    reply.nvpu = maid;
    replyUser(reply).userCash = user.userCash;
}

void levelUp(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    msg::NvpuS2C& maid = player.nvpu;
    msg::UserS2C& user = player.user;
    const NvpuRow* row = rowOf(maid.level.value());
    // The next level needs a row too, so level 5 is the top here.
    if (!row || !rowOf(maid.level.value() + 1)) {
        reply.retCode = kNvpuTopCode;
        return;
    }
    msg::UserS2C& changed = reply.user.emplace();
    // The price is that of the level being left: from level 1, 100 cash or 10000 copper. The cash
    // way does not ask for a player level.
    if (paysCash(request)) {
        if (user.userCash.value() < row->costCash) {
            reply.retCode = kNvpuCashShortCode;
            return;
        }
        user.userCash = user.userCash.value() - row->costCash;
        changed.userCash = user.userCash;
    } else {
        if (user.userLevel.value() < row->needLevel) {
            reply.retCode = kNvpuLevelCode;
            return;
        }
        if (user.userMoney.value() < row->costMoney) {
            reply.retCode = kNvpuMoneyShortCode;
            return;
        }
        user.userMoney = user.userMoney.value() - row->costMoney;
        changed.userMoney = user.userMoney;
    }
    maid.level = maid.level.value() + 1;
    reply.nvpu = maid;
}

}  // namespace

void addNvpuOps(GameServer& server) {
    server.setOp("NvpuSonghuaHandler", songhua);
    server.setOp("NvpuChanmianHandler", chanmian);
    server.setOp("NvpuLevelUphandler", levelUp);
}

}  // namespace devserver
