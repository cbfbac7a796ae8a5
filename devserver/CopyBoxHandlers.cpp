/*
 * Answers a chest claim by making its checks first and changing the player only afterwards: the
 * scripted refusal, then whether the chest is held, then the price. A refusal sets the result code
 * and returns, so purse, items and chest stay as they were.
 */
#include "devserver/CopyBoxHandlers.h"

#include <algorithm>

#include "devserver/GameServer.h"
#include "devserver/Grants.h"

namespace devserver {

namespace {

void drawChest(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    if (player.failChestClaims) {
        reply.retCode = kChestFailCode;
        return;
    }
    // A request without a chest counts as id 0, which has no rule and is refused as not held.
    const std::int32_t id = request.copyBox ? request.copyBox->boxId : 0;
    auto chest = std::find_if(player.copyboxs.begin(), player.copyboxs.end(), [&](const msg::CopyboxS2C& c) {
        // A negative modifyType marks a chest already taken, so claiming it twice is refused.
        return c.id.value() == id && c.modifyType.value() >= 0;
    });
    const ChestRule rule = chestRule(id);
    if (chest == player.copyboxs.end() || rule.item == 0) {
        reply.retCode = kChestNotHeldCode;
        return;
    }
    if (rule.forSale) {
        const msg::UserS2C& user = player.user;
        const std::int32_t held = rule.paysCash ? user.userCash.value() : user.userMoney.value();
        // Holding exactly the price is enough: chest 2 costs 5000 money, so 4999 is refused and
        // 5000 buys it.
        if (held < rule.price) {
            reply.retCode = rule.paysCash ? kChestCashShortCode : kChestMoneyShortCode;
            return;
        }
        (rule.paysCash ? grantCash : grantMoney)(player, -rule.price, reply);
    } else {
        grantCash(player, rule.cash, reply);
        grantMoney(player, rule.money, reply);
    }
    // The purse whole, whichever side the chest touched.
    msg::UserS2C& changed = replyUser(reply);
    changed.userCash = player.user.userCash;
    changed.userMoney = player.user.userMoney;
    grantItem(player, rule.item, rule.itemNum, reply);
    // Marked before the copy below, so the reply carries the removal too.
    chest->modifyType = -1;
    reply.copyboxs = std::vector<msg::CopyboxS2C>{*chest};
}

}  // namespace

ChestRule chestRule(std::int32_t id) {
    switch (id) {
        case 1:
            // Free chest: two of item 1001, 10 cash and 1000 money.
            return {false, false, 0, 1001, 2, 10, 1000};
        case 2:
            return {true, false, 5000, 1005, 1, 0, 0};
        case 3:
            return {true, true, 20, 4003, 1, 0, 0};
        default:
            return {};
    }
}

void addCopyBoxHandlers(GameServer& server) {
    server.setOp("DrawCopyBoxHandler", drawChest);
}

}  // namespace devserver
