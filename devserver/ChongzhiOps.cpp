/*
 * Credits recharge orders to the player and answers the two claims that depend on them, the VIP
 * reward and the gift packs. An order arrives outside any client request, so creditChongzhi
 * changes the player state and raises chongzhiRecordsDue; rideChongzhiRecords later copies the
 * changed records onto the next successful reply and lowers the flag. The claims answer directly
 * in their own reply. The pack list shown to the client is derived from the recharged total and
 * the claimed ids, and is rebuilt whenever either changes here.
 */
#include "devserver/ChongzhiOps.h"

#include <algorithm>
#include <limits>

#include "devserver/GameServer.h"
#include "devserver/Grants.h"
#include "devserver/Handlers.h"
#include "devserver/LoginOps.h"

namespace devserver {

namespace {

// The 64-bit factor matters: 30 days are 2,592,000,000 ms, more than a signed 32-bit integer
// holds.
constexpr std::uint64_t kDayMs = 24ull * 60 * 60 * 1000;

// Narrows to 32 bits by stopping at the limits, so a total that grows too large stays at the
// maximum and does not wrap to a negative number.
std::int32_t held(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Returns false so that a check can refuse and return in one statement; void handlers cast the
// result away.
bool refuse(msg::VossaS2CProto& reply, std::int32_t code) {
    reply.retCode = code;
    return false;
}

// The count of a tier in the record's JSON object; 0 when absent or unreadable.
std::int32_t countOf(const Json& counts, std::int32_t tier) {
    // JSON object keys are strings, so tier 3 is looked up as "3".
    const auto it = counts.find(std::to_string(tier));
    return it != counts.end() && it->is_number_integer() ? it->get<std::int32_t>() : 0;
}

// Parsing runs with exceptions off: broken text gives a discarded value, which is not an object
// and becomes an empty one. Each tier then counts as not yet bought.
Json countsOf(const msg::UserS2C& user) {
    Json counts = Json::parse(user.chongzhiItemCount.value_or("{}"), nullptr, false);
    return counts.is_object() ? counts : Json::object();
}

void vipReward(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    const ChongzhiState& state = player;
    const std::int32_t level = player.user.vipLevel.value();
    const auto step = std::find_if(state.vipSteps.begin(), state.vipSteps.end(),
                                   [level](const VipStep& s) { return s.level == level; });
    // A level without a step in the table is refused with the same code as VIP 0, which also keeps
    // step valid for the grants below.
    if (level <= 0 || step == state.vipSteps.end()) return void(refuse(reply, kVipRewardNoVipCode));
    if (player.user.flagVipReward.value() > 0) return void(refuse(reply, kVipRewardTakenCode));
    player.user.flagVipReward = 1;
    grantMoney(player, step->rewardMoney, reply);
    for (const auto& [xid, num] : step->rewardItems) grantItem(player, xid, num, reply);
    // Written to the reply as well as to the player, so the client learns of the claim along with
    // the grants.
    replyUser(reply).flagVipReward = 1;
}

void packClaim(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    ChongzhiState& state = player;
    // A request without a pack id becomes 0, which matches no pack in the default table and is
    // refused.
    const std::int32_t id =
        request.libao && request.libao->hasChongzhiId() ? request.libao->chongzhiId.value() : 0;
    const auto pack = std::find_if(state.chongzhiPacks.begin(), state.chongzhiPacks.end(),
                                   [id](const ChongzhiPack& p) { return p.id == id; });
    const bool taken = std::find(state.chongzhiPacksTaken.begin(), state.chongzhiPacksTaken.end(), id) !=
                       state.chongzhiPacksTaken.end();
    // The end test comes first because the threshold test dereferences pack. A total equal to the
    // threshold is enough. Nothing is granted until all three tests pass.
    if (pack == state.chongzhiPacks.end() || taken || pack->threshold > state.rechargedCash)
        return void(refuse(reply, kChongzhiPackCode));
    state.chongzhiPacksTaken.push_back(id);
    grantMoney(player, pack->money, reply);
    grantCash(player, pack->cash, reply);
    grantItem(player, pack->itemId, pack->itemNum, reply);
    if (pack->cardXid > 0) grantCard(player, pack->cardXid, reply);
    if (pack->petXid > 0) grantPet(player, pack->petXid, reply);
    // Rebuilt after the id is recorded, so the reply's list no longer offers this pack.
    player.rewards.chongzhiRewards = claimablePacks(state);
    reply.rewards = player.rewards;
}

}  // namespace

// With 600 recharged and nothing claimed, the default packs at 100 and 500 give "[2,3]"; once pack
// 2 is claimed it is "[3]". With none left the text is "[]", still a valid array.
std::string claimablePacks(const ChongzhiState& state) {
    std::string text = "[";
    bool first = true;
    for (const ChongzhiPack& pack : state.chongzhiPacks) {
        if (pack.threshold > state.rechargedCash) continue;
        if (std::find(state.chongzhiPacksTaken.begin(), state.chongzhiPacksTaken.end(), pack.id) !=
            state.chongzhiPacksTaken.end())
            continue;
        text += (first ? "" : ",") + std::to_string(pack.id);
        first = false;
    }
    return text + "]";
}

bool creditChongzhi(PlayerState& player, std::int32_t tier, std::uint64_t nowMs) {
    ChongzhiState& state = player;
    // Tested before the tier table, so an id found in both is the cash tree. This path leaves the
    // cash, purchase counts, VIP experience and recharged total alone.
    if (tier == state.cashTreeTier) {
        player.usertree.vipTreeTime = proto::UInt64::fromValue(nowMs + state.cashTreeDays * kDayMs);
        state.chongzhiRecordsDue = true;
        return true;
    }
    const auto found = state.chongzhiTiers.find(tier);
    if (found == state.chongzhiTiers.end()) return false;
    const ChongzhiTier& bought = found->second;
    // The credit answers no request: what it gives rides on the next reply
    // (rideChongzhiRecords), the bag whole.
    msg::VossaS2CProto unanswered;
    Json counts = countsOf(player.user);
    const std::int32_t count = countOf(counts, tier);
    // The extra is per tier and paid on its first purchase: tier 1 gives 60 + 30 = 90 at first and
    // 60 afterwards. The count must be read before it is raised below.
    grantCash(player, std::int64_t{bought.cash} + (count == 0 ? bought.addExtra : 0), unanswered);
    counts[std::to_string(tier)] = count + 1;
    player.user.chongzhiItemCount = counts.dump();
    // Once per player, whichever tier comes first, unlike the extra above.
    if (player.user.shouchongFlag.value() == 0) {
        player.user.shouchongFlag = 1;
        grantMoney(player, state.firstGiftMoney, unanswered);
        grantItem(player, state.firstGiftItem.first, state.firstGiftItem.second, unanswered);
    }
    // The extra cash does not count here: 600 experience plus tier 3's 680 makes 1280, which
    // passes the 1000 step and gives VIP 3. The sum is 64-bit so that it cannot overflow before it
    // is clamped.
    const std::int64_t exp = static_cast<std::int64_t>(player.user.vipExp.value()) + bought.cash;
    player.user.vipExp = held(exp);
    std::int32_t level = player.user.vipLevel.value();
    // Starting from the present level and taking the maximum means a purchase never lowers it, and
    // the steps need no particular order.
    for (const VipStep& step : state.vipSteps)
        if (step.cashLimit <= exp) level = std::max(level, step.level);
    player.user.vipLevel = level;
    state.rechargedCash += bought.cash;
    player.rewards.chongzhiRewards = claimablePacks(state);
    state.chongzhiRecordsDue = true;
    return true;
}

// False covers both another channel user and an unknown tier. The result is set inside the edit,
// so editPlayer has to run the function before it returns.
bool notifyChongzhi(GameServer& game, std::int32_t tier, const std::string& channelUid) {
    if (channelUid != LoginOps::kChannelUid) return false;
    bool credited = false;
    const std::uint64_t now = game.now();
    game.editPlayer([&](PlayerState& player) { credited = creditChongzhi(player, tier, now); });
    return credited;
}

// Has to run after the handler has set retCode, since a code of 0 or below keeps the records
// waiting.
void rideChongzhiRecords(PlayerState& player, msg::VossaS2CProto& reply) {
    ChongzhiState& state = player;
    // A refused reply is not merged by the client: the records wait for the next.
    if (!state.chongzhiRecordsDue || reply.retCode <= 0) return;
    state.chongzhiRecordsDue = false;
    // An existing user record is extended, not replaced, so fields the handler has already set,
    // such as flagVipReward, stay in the reply.
    msg::UserS2C& user = reply.user ? *reply.user : reply.user.emplace();
    user.userCash = player.user.userCash;
    user.userMoney = player.user.userMoney;
    user.vipExp = player.user.vipExp;
    user.vipLevel = player.user.vipLevel;
    user.shouchongFlag = player.user.shouchongFlag;
    user.chongzhiItemCount = player.user.chongzhiItemCount;
    reply.usertree = player.usertree;
    reply.rewards = player.rewards;
    if (!reply.items) reply.items = player.items;
}

// The level and experience must fit the VIP steps: 600 lies between 500 for level 2 and 1000 for
// level 3. With the first-gift flag and counts cleared, the next tier bought brings both its extra
// and the gift.
void addChongzhiChapterState(PlayerState& player) {
    ChongzhiState& state = player;
    player.user.vipLevel = 2;
    player.user.vipExp = 600;
    player.user.shouchongFlag = 0;
    player.user.flagVipReward = 0;
    player.user.chongzhiItemCount = "{}";
    player.usertree.vipTreeTime = proto::UInt64::fromValue(0);
    // Recharged as much as the VIP experience counts: the two totals agree.
    state.rechargedCash = player.user.vipExp.value();
    state.chongzhiPacksTaken.clear();
    // Comes last because it is worked out from the total and the claimed ids set above.
    player.rewards.chongzhiRewards = claimablePacks(state);
}

void addChongzhiOps(GameServer& server) {
    server.setOp("GetVipRewardHandler", vipReward);
    server.setOp("ChongzhiLibaoHandler", packClaim);
}

}  // namespace devserver
