#include "devserver/CopyBoxHandlers.h"

#include <algorithm>

#include "devserver/GameServer.h"

namespace devserver {

namespace {

// Adds the count to the bag's stack of the item and answers that stack.
void giveItem(PlayerState& player, msg::VossaS2CProto& reply, std::int32_t item, std::int32_t num) {
    if (item <= 0 || num <= 0) return;
    auto it = std::find_if(player.items.begin(), player.items.end(),
                           [&](const msg::ItemS2C& held) { return held.xid.value() == item; });
    if (it == player.items.end()) {
        msg::ItemS2C fresh;
        fresh.xid = item;
        fresh.num = 0;
        player.items.push_back(fresh);
        it = player.items.end() - 1;
    }
    it->num = it->num.value() + num;
    reply.items = std::vector<msg::ItemS2C>{*it};
}

void drawChest(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    if (player.failChestClaims) {
        reply.retCode = kChestFailCode;
        return;
    }
    const std::int32_t id = request.copyBox ? request.copyBox->boxId : 0;
    auto chest = std::find_if(player.copyboxs.begin(), player.copyboxs.end(), [&](const msg::CopyboxS2C& c) {
        return c.id.value() == id && c.modifyType.value() >= 0;
    });
    const ChestRule rule = chestRule(id);
    if (chest == player.copyboxs.end() || rule.item == 0) {
        reply.retCode = kChestNotHeldCode;
        return;
    }
    msg::UserS2C& user = player.user;
    if (rule.forSale) {
        const std::int32_t held = rule.paysCash ? user.userCash.value() : user.userMoney.value();
        if (held < rule.price) {
            reply.retCode = rule.paysCash ? kChestCashShortCode : kChestMoneyShortCode;
            return;
        }
        if (rule.paysCash)
            user.userCash = held - rule.price;
        else
            user.userMoney = held - rule.price;
    } else {
        user.userCash = user.userCash.value() + rule.cash;
        user.userMoney = user.userMoney.value() + rule.money;
    }
    giveItem(player, reply, rule.item, rule.itemNum);
    chest->modifyType = -1;
    reply.copyboxs = std::vector<msg::CopyboxS2C>{*chest};
    msg::UserS2C& changed = reply.user.emplace();
    changed.userCash = user.userCash;
    changed.userMoney = user.userMoney;
}

}  // namespace

ChestRule chestRule(std::int32_t id) {
    switch (id) {
        case 1:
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
