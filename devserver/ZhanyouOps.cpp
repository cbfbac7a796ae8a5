/*
 * Keeps each account's recruitment record and answers the requests to show it, to bind a
 * recruiter's code and to claim a reward. The handlers first call ensureRecord, which fills the
 * record on first use. Waiting rewards are kept in the record as two JSON texts, one per kind of
 * milestone; a claim finds its entry there, matches it to a row of the milestone tables, drops the
 * entry and grants what the row lists.
 */
#include "devserver/ZhanyouOps.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "devserver/Grants.h"
#include "devserver/Refusals.h"

namespace devserver {

namespace {

using Json = nlohmann::json;

// const.xml's "xiaohuoban_libao": the gift of a bound code.
constexpr std::int32_t kBoundGiftItem = 1105;

// The milestone rows of zhaomudengji_reward.xml and zhaomuchongzhi_reward.xml.
struct Milestone {
    std::int32_t id;
    std::int32_t cash;
    std::int32_t money;
    // Pairs of item id and number.
    std::vector<std::pair<std::int32_t, std::int32_t>> items;
    // The kind of card given, 0 for none.
    std::int32_t card;
    // How many copies of the card are given.
    std::int32_t cards;
};

// A level claim looks its row up by id, not by position. Row 3 gives 100 cash, 10000 money, two of
// item 1001 and five of item 1002.
const std::vector<Milestone>& levelMilestones() {
    static const std::vector<Milestone> rows = {{1, 0, 5000, {{1001, 2}}, 0, 0},
                                                {2, 50, 0, {{1001, 2}, {1002, 5}}, 0, 0},
                                                {3, 100, 10000, {{1001, 2}, {1002, 5}}, 0, 0},
                                                {4, 200, 20000, {{1001, 3}, {1002, 6}, {1005, 1}}, 0, 0}};
    return rows;
}

const std::vector<Milestone>& chongzhiMilestones() {
    static const std::vector<Milestone> rows = {
        {1, 0, 0, {{1005, 1}}, 0, 0}, {2, 0, 0, {{1005, 2}}, 301, 1}, {3, 0, 0, {{1005, 3}}, 201, 1}};
    return rows;
}

// The record of an account that has not asked for it yet.
void ensureRecord(PlayerState& player) {
    msg::ZhanyouS2C& record = player.zhanyou;
    // The account's own code marks a filled record, so later calls change nothing and keep a bound
    // recruiter and claimed rewards.
    if (record.friendCode) return;
    record.friendUid = 0;
    record.friendName = std::string();
    record.friendCode = invitationCode(player.userId);
    // Two roster comrades at the level-40 milestone, one at the first recharge one.
    record.levelRewards = std::string(R"([[20015,4,"小师妹"],[20012,4,"桃谷六仙"]])");
    // An entry is the comrade's user id, the milestone row's id and the comrade's name; a claim
    // compares the first two.
    record.chongzhiRewards = std::string(R"([[20015,1,"小师妹"]])");
    // Two level entries and one recharge entry; claim counts them again after each change.
    record.hasRewards = 3;
}

// Parsing runs with exceptions off, so malformed text, like JSON that is not an array, gives an
// empty list instead of throwing.
Json entries(const std::optional<std::string>& text) {
    Json list = Json::parse(text.value_or(""), nullptr, false);
    return list.is_array() ? list : Json::array();
}

void record(const msg::VossaC2SProto&, PlayerState& player, msg::VossaS2CProto& reply) {
    ensureRecord(player);
    reply.zhanyou = player.zhanyou;
}

void bindCode(const msg::VossaC2SProto& request, PlayerState& player, World& world,
              msg::VossaS2CProto& reply) {
    ensureRecord(player);
    const std::string code =
        request.promoterInfo && request.promoterInfo->cdkey ? *request.promoterInfo->cdkey : std::string();
    msg::ZhanyouS2C& mine = player.zhanyou;
    // A recruiter is bound once: any user id but 0 here refuses further codes, so the gift below
    // is given once too.
    if (mine.friendUid.value() != 0) {
        reply.retCode = refusal::kPromoterBound;
        return;
    }
    if (code == mine.friendCode.value_or("")) {
        reply.retCode = refusal::kPromoterOwnCode;
        return;
    }
    // Codes are not stored but made again from each roster player's id, so "VS20015" finds player
    // 20015.
    const auto owner = std::find_if(world.roster.begin(), world.roster.end(), [&code](const RosterPlayer& p) {
        return invitationCode(p.userId) == code;
    });
    if (owner == world.roster.end()) {
        reply.retCode = refusal::kPromoterUnknownCode;
        return;
    }
    mine.friendUid = owner->userId;
    mine.friendName = owner->name;
    grantItem(player, kBoundGiftItem, 1, reply);
    reply.zhanyou = mine;
}

void claim(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    ensureRecord(player);
    const auto& asked = request.promoterReward;
    const std::int32_t type = asked ? asked->rewardType.value() : 0;
    const std::int32_t rowId = asked ? asked->rewardXid.value() : 0;
    const std::int32_t comrade = asked ? asked->rewardPromoterUserid.value() : 0;
    msg::ZhanyouS2C& mine = player.zhanyou;
    // A reference into the player's record, so the shortened list written below is kept. A type
    // other than 1 or 2 also lands on the recharge list, but is refused before anything changes.
    auto& text = type == 1 ? mine.levelRewards : mine.chongzhiRewards;
    Json list = entries(text);
    // The shape is tested before the elements are read, so an odd entry is passed over. Both ids
    // must match, because one comrade can wait on several milestones, as 20015 does in both lists.
    const auto entry = std::find_if(list.begin(), list.end(), [&](const Json& e) {
        return e.is_array() && e.size() >= 2 && e[0] == comrade && e[1] == rowId;
    });
    const auto& rows = type == 1 ? levelMilestones() : chongzhiMilestones();
    const auto row =
        std::find_if(rows.begin(), rows.end(), [rowId](const Milestone& m) { return m.id == rowId; });
    // Everything is checked before the first change; the erase and the grants below need a found
    // entry and a found row.
    if ((type != 1 && type != 2) || entry == list.end() || row == rows.end()) {
        reply.retCode = refusal::kPromoterRewardNotWaiting;
        return;
    }
    // With the entry gone from the stored text, the same claim sent again is refused.
    list.erase(entry);
    text = list.dump();
    // Counted from both lists: a first claim on the starting record leaves 2 of 3.
    mine.hasRewards =
        static_cast<std::int32_t>(entries(mine.levelRewards).size() + entries(mine.chongzhiRewards).size());
    grantCash(player, row->cash, reply);
    grantMoney(player, row->money, reply);
    for (const auto& [xid, num] : row->items) grantItem(player, xid, num, reply);
    if (row->card > 0)
        for (std::int32_t i = 0; i < row->cards; ++i) grantCard(player, row->card, reply);
    reply.zhanyou = mine;
}

}  // namespace

std::string invitationCode(std::int32_t userId) {
    return "VS" + std::to_string(userId);
}

void addZhanyouOps(GameServer& server) {
    server.setOp("GetDataHandler", record);
    server.setOp("GetPromoterRewardListHandler", record);
    // The only one of these handlers that needs the shared world, as it searches the roster.
    server.setWorldOp("InputPromoterKeyHandler", bindCode);
    server.setOp("GetPromoterRewardHandler", claim);
}

}  // namespace devserver
