/*
 * Carries out two ways of growing a card: levelUp feeds other cards to one for experience, and
 * jinhua uses up a card and its materials to make one of the next kind. Both make all their checks
 * before changing anything, so a refusal leaves the player as it was. Used-up cards are marked
 * with modifyType -1, copied into the reply so the client learns of them, and then erased by
 * dropDeleted. That erase ends the use of pointers into player.cards, so whatever is needed from
 * them must be read first.
 */
#include "devserver/CardGrowthOps.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "devserver/CardOps.h"

namespace devserver {

namespace {

// Null for a kind the rules lack. The pointer leads into the rules' table, not the player's cards,
// so it stays usable after cards are erased.
const CardRules::Kind* kindOf(const PlayerState& player, std::int32_t xid) {
    const auto it = player.cardRules.kinds.find(xid);
    return it == player.cardRules.kinds.end() ? nullptr : &it->second;
}

// The experience needed to leave a level: the level times a rate for the star. The range test
// protects the index, as stars 1 to 5 map to entries 0 to 4.
std::int64_t levelExp(const CardRules& rules, std::int32_t level, std::int32_t star) {
    if (star < 1 || star > 5) return 0;
    return static_cast<std::int64_t>(level) * rules.levelExpPerStar[star - 1];
}

// A card stores just the experience gained within its present level, so the cost of the levels
// below is added back. A level 3 card with 40 gives 1 x rate + 2 x rate + 40. Without a kind the
// star is unknown and the stored part alone is returned.
std::int64_t totalExp(const PlayerState& player, const msg::CardS2C& card) {
    const auto* kind = kindOf(player, card.xid.value());
    std::int64_t sum = card.exp.value();
    if (!kind) return sum;
    for (std::int32_t l = 1; l < card.level.value(); ++l) sum += levelExp(player.cardRules, l, kind->star);
    return sum;
}

// The decimal numbers of a JSON array of numbers; anything else reads as none.
std::vector<std::int64_t> idsOf(const std::string& text) {
    std::vector<std::int64_t> ids;
    std::string digits;
    // The added comma closes a number that ends the text. "[12,7]" gives 12 and 7, "[]" gives
    // nothing.
    for (const char ch : text + ",") {
        // The cast is needed because isdigit is undefined for negative char values, which bytes
        // outside ASCII can have.
        if (std::isdigit(static_cast<unsigned char>(ch))) {
            digits += ch;
        } else if (!digits.empty()) {
            ids.push_back(std::stoll(digits));
            digits.clear();
        }
    }
    return ids;
}

// Erasing moves the later cards forward, so pointers into player.cards taken before this call no
// longer point at their cards.
void dropDeleted(PlayerState& player) {
    player.cards.erase(std::remove_if(player.cards.begin(), player.cards.end(),
                                      [](const msg::CardS2C& c) { return c.modifyType.value() < 0; }),
                       player.cards.end());
}

void levelUp(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    msg::CardS2C* main = request.cardLevelup ? liveCard(player, request.cardLevelup->id.value()) : nullptr;
    const auto* kind = main ? kindOf(player, main->xid.value()) : nullptr;
    if (!main || !kind) {
        reply.retCode = kGrowNoCardCode;
        return;
    }
    // Kept by value to compare with the fodder ids below.
    const std::int64_t mainId = main->id->value();
    std::vector<std::int64_t> ids = idsOf(request.cardLevelup->indexes);
    std::vector<msg::CardS2C*> fodder;
    for (const std::int64_t id : ids) {
        msg::CardS2C* f = liveCard(player, id);
        const auto* fk = f ? kindOf(player, f->xid.value()) : nullptr;
        // One unfit card refuses the whole request. Unfit are unknown cards, the main card itself,
        // deployed ones, kinds tagged jinhuaTag, and a card named twice, which would otherwise
        // count its experience twice.
        if (!f || !fk || id == mainId || deployed(player, id) || fk->jinhuaTag ||
            std::find(fodder.begin(), fodder.end(), f) != fodder.end()) {
            reply.retCode = kGrowFodderCode;
            return;
        }
        fodder.push_back(f);
    }
    // An empty or unreadable list ends here too, as it yields no ids.
    if (fodder.empty() || fodder.size() > 6) {
        reply.retCode = kGrowFodderCode;
        return;
    }
    if (main->level.value() >= kind->lvMax) {
        reply.retCode = kGrowLevelCode;
        return;
    }
    // A fodder card yields a share of its total experience, rounded down per card, plus its kind's
    // base. By the rows below, two fresh level 1 cards of kind 301 give 2 x 100 experience and
    // cost 2 x 200 money.
    std::int64_t gain = 0;
    std::int64_t cost = 0;
    for (const auto* f : fodder) {
        const auto* fk = kindOf(player, f->xid.value());
        gain += static_cast<std::int64_t>(static_cast<double>(totalExp(player, *f)) *
                                          player.cardRules.devourShare) +
                fk->expBase;
        cost += fk->hechengPrice;
    }
    if (player.user.userMoney.value() < cost) {
        reply.retCode = kGrowMoneyCode;
        return;
    }
    std::int64_t exp = main->exp.value() + gain;
    std::int32_t level = main->level.value();
    // Pays for one level at a time. With a rate of 100, a level 1 card holding 350 pays 100, then
    // 200, and stops at level 3 with 50, since the next level costs 300.
    while (level < kind->lvMax && exp >= levelExp(player.cardRules, level, kind->star)) {
        exp -= levelExp(player.cardRules, level, kind->star);
        ++level;
    }
    // Experience beyond the top level is discarded.
    if (level >= kind->lvMax) exp = 0;
    main->level = level;
    main->exp = static_cast<std::int32_t>(exp);
    std::vector<msg::CardS2C> changed;
    // Marked before copying, so the reply's copies carry the -1 that tells the client to remove
    // them.
    for (auto* f : fodder) {
        f->modifyType = -1;
        changed.push_back(*f);
    }
    // Must be copied before dropDeleted, which may shift the main card to another place in the
    // vector.
    changed.push_back(*main);
    dropDeleted(player);
    reply.cards.emplace(std::move(changed));
    player.user.userMoney = player.user.userMoney.value() - static_cast<std::int32_t>(cost);
    reply.user.emplace().userMoney = player.user.userMoney;
}

// The evolved card wears what the card it replaces wore: its equipment and
// its armed skills move over, as the evolution's preview counts them.
void keepGear(PlayerState& player, std::int64_t from, std::int64_t to, msg::VossaS2CProto& reply) {
    // One generic lambda serves equipment and skills. Deleted entries and those on no card are
    // passed over.
    const auto worn = [from](const auto& part) {
        return part.modifyType.value() >= 0 && part.cardId && part.cardId->value() == from;
    };
    // Changed pieces alone go into the reply, appended to a list already there or to a new one.
    for (auto& piece : player.equips)
        if (worn(piece)) {
            piece.cardId = proto::Int64::fromValue(to);
            (reply.equips ? *reply.equips : reply.equips.emplace()).push_back(piece);
        }
    for (auto& skill : player.skills)
        if (worn(skill)) {
            skill.cardId = proto::Int64::fromValue(to);
            (reply.skills ? *reply.skills : reply.skills.emplace()).push_back(skill);
        }
}

void jinhua(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    msg::CardS2C* main = request.cards.empty() ? nullptr : liveCard(player, request.cards[0].id.value());
    const auto* kind = main ? kindOf(player, main->xid.value()) : nullptr;
    if (!main || !kind) {
        reply.retCode = kGrowNoCardCode;
        return;
    }
    // Kept by value because keepGear needs it after the card itself has been erased.
    const std::int64_t mainId = main->id->value();
    const auto* target = kindOf(player, kind->promoteId);
    // A promoteId of 0 marks the end of a line. Otherwise the card must have reached its kind's
    // top level: kind 101 evolves to 102 at level 20.
    if (kind->promoteId == 0 || !target || main->level.value() < kind->lvMax) {
        reply.retCode = kGrowLevelCode;
        return;
    }
    // Evolution replaces the card by one with a new id, so a deployed card would leave the line-up
    // pointing at a card that is gone.
    if (deployed(player, mainId)) {
        reply.retCode = kGrowDeployedCode;
        return;
    }
    // The materials as the client picks them: the least experienced cards of
    // the material kind, topped up with evolution cards.
    const auto need = static_cast<std::size_t>(std::max(0, kind->promoteNeedNum));
    std::vector<msg::CardS2C*> same;
    std::vector<msg::CardS2C*> standIns;
    for (auto& c : player.cards) {
        // The evolving card may be of the material kind itself and must not pay for its own
        // evolution.
        if (c.modifyType.value() < 0 || c.id->value() == mainId) continue;
        if (c.xid.value() == kind->promoteNeedId)
            same.push_back(&c);
        else if (c.xid.value() == kind->jinhuaCard)
            standIns.push_back(&c);
    }
    // Cards of equal experience keep their order in player.cards, so the choice is repeatable.
    std::stable_sort(same.begin(), same.end(), [&player](const auto* a, const auto* b) {
        return totalExp(player, *a) < totalExp(player, *b);
    });
    std::vector<msg::CardS2C*> taken(same.begin(),
                                     same.begin() + static_cast<std::ptrdiff_t>(std::min(need, same.size())));
    for (auto* c : standIns)
        if (taken.size() < need) taken.push_back(c);
    if (taken.size() < need) {
        reply.retCode = kGrowMaterialCode;
        return;
    }
    // A deployed card among those picked refuses the request; it is not swapped for an undeployed
    // spare.
    for (const auto* c : taken)
        if (deployed(player, c->id->value())) {
            reply.retCode = kGrowDeployedCode;
            return;
        }
    msg::ItemS2C* pills = nullptr;
    for (auto& item : player.items)
        if (item.xid.value() == player.cardRules.pillItem) pills = &item;
    // A kind that needs no pills passes even when the player has no pill item and the pointer is
    // null.
    if (kind->pills > 0 && (!pills || pills->num.value() < kind->pills)) {
        reply.retCode = kGrowPillCode;
        return;
    }
    if (player.user.userMoney.value() < kind->jinhuaPrice) {
        reply.retCode = kGrowMoneyCode;
        return;
    }
    std::vector<msg::CardS2C> changed;
    main->modifyType = -1;
    changed.push_back(*main);
    for (auto* c : taken) {
        c->modifyType = -1;
        changed.push_back(*c);
    }
    // With jinhuaAddsNoCard set, the card and materials are still used up and paid for, but no new
    // card is made and no gear moves.
    if (!player.cardRules.jinhuaAddsNoCard) {
        std::int64_t next = 0;
        // Runs while the used-up cards are still in the vector, so the new id is above theirs too.
        // If the evolving card has the highest id, 57, the new one gets 58 and the reply does not
        // both delete and add the same id.
        for (const auto& c : player.cards) next = std::max(next, c.id->value());
        msg::CardS2C born;
        born.id = proto::Int64::fromValue(next + 1);
        born.xid = kind->promoteId;
        born.level = target->lvInit;
        born.exp = 0;
        // Read through main, so it must come before dropDeleted.
        born.wuxing = main->wuxing;
        // The reply's copy carries 1 to announce a new card; the stored card is set back to 0
        // below.
        born.modifyType = 1;
        changed.push_back(born);
        dropDeleted(player);
        born.modifyType = 0;
        player.cards.push_back(born);
        keepGear(player, mainId, next + 1, reply);
        // A kind the player already has a count for is left as it is; a new kind starts at 1 and
        // is reported.
        const bool counted =
            std::any_of(player.cardcounts.begin(), player.cardcounts.end(),
                        [&born](const msg::CardcountS2C& c) { return c.xid.value() == born.xid.value(); });
        if (!counted) {
            msg::CardcountS2C count;
            count.xid = born.xid;
            count.num = 1;
            player.cardcounts.push_back(count);
            reply.cardcounts.emplace().push_back(count);
        }
    } else {
        dropDeleted(player);
    }
    reply.cards.emplace(std::move(changed));
    // The pointer is still good here, as cards were erased but player.items was not resized.
    if (pills && kind->pills > 0) {
        pills->num = pills->num.value() - kind->pills;
        reply.items.emplace().push_back(*pills);
    }
    player.user.userMoney = player.user.userMoney.value() - kind->jinhuaPrice;
    reply.user.emplace().userMoney = player.user.userMoney;
}

// The defaults describe a kind that cannot evolve: promote stays 0, which jinhua refuses.
CardRules::Kind kindRow(std::int32_t star, std::int32_t lvInit, std::int32_t lvMax, std::int32_t expBase,
                        std::int32_t hecheng, std::int32_t promote = 0, std::int32_t needId = 0,
                        std::int32_t needNum = 0, std::int32_t jinhuaCard = 0, std::int32_t pills = 0,
                        std::int32_t price = 0, bool jinhuaTag = false) {
    CardRules::Kind k;
    k.star = star;
    k.lvInit = lvInit;
    k.lvMax = lvMax;
    k.expBase = expBase;
    k.hechengPrice = hecheng;
    k.promoteId = promote;
    k.promoteNeedId = needId;
    k.promoteNeedNum = needNum;
    k.jinhuaCard = jinhuaCard;
    k.pills = pills;
    k.jinhuaPrice = price;
    k.jinhuaTag = jinhuaTag;
    return k;
}

}  // namespace

// Kind 102, for example, has star 4, starts at level 10 and tops out at 30. It evolves into 103
// for two cards of kind 902, one pill and 4000 money, and the new card starts at 103's initial
// level, 20. Kind 902 carries the tag that bars it as fodder, so it serves as evolution material.
std::map<std::int32_t, CardRules::Kind> devCardKinds() {
    return {{101, kindRow(3, 1, 20, 150, 300, 102, 902, 1, 902, 0, 3000)},
            {102, kindRow(4, 10, 30, 200, 400, 103, 902, 2, 902, 1, 4000)},
            {103, kindRow(5, 20, 40, 250, 500)},
            {201, kindRow(3, 1, 20, 150, 300, 202, 902, 1, 902, 0, 3000)},
            {202, kindRow(4, 10, 30, 200, 400)},
            {301, kindRow(2, 1, 15, 100, 200)},
            {401, kindRow(2, 1, 15, 100, 200, 402, 902, 1, 0, 0, 2000)},
            {402, kindRow(3, 5, 20, 150, 300, 403, 902, 2, 0, 0, 3000)},
            {403, kindRow(4, 10, 30, 200, 400, 404, 902, 3, 0, 1, 4000)},
            {404, kindRow(5, 20, 40, 250, 500)},
            {501, kindRow(3, 1, 20, 150, 300, 502, 902, 1, 0, 0, 3000)},
            {502, kindRow(4, 10, 30, 200, 400)},
            {601, kindRow(4, 5, 30, 200, 400)},
            {701, kindRow(5, 10, 40, 250, 500)},
            {801, kindRow(1, 1, 10, 50, 100)},
            {901, kindRow(1, 1, 10, 50, 100)},
            {902, kindRow(1, 1, 10, 50, 100, 0, 0, 0, 0, 0, 1000, true)}};
}

// The strings are lookup keys and must stay exactly as spelled.
void addCardGrowthOps(GameServer& server) {
    server.setOp("CardLevelUpHandelr", levelUp);
    server.setOp("CardJinhuaHandler", jinhua);
}

}  // namespace devserver
