// The card family of the devserver's player state: the cards, their line-up,
// equipment, skills and mounts, the codex, and the dev data's card rules that
// the card handlers (CardOps, CardGrowthOps, LineupOps, GearOps) apply.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "messages/VossaS2CProto.h"

namespace devserver {

// The dev data's card rules as the handlers apply them.
struct CardRules {
    // The copper a sale gives, by card kind (`sell_price`).
    std::map<std::int32_t, std::int32_t> sellPrice;
    // A codex entry: the kinds it needs and its rewards (copper, cash, an
    // item, a card, a mount and a skill kind; 0 for none).
    struct Entry {
        std::vector<std::int32_t> needs;
        std::int32_t money = 0;
        std::int32_t cash = 0;
        std::int32_t item = 0;
        std::int32_t itemNum = 0;
        std::int32_t card = 0;
        std::int32_t pet = 0;
        std::int32_t skill = 0;
    };
    std::map<std::int32_t, Entry> tujian;

    // The growth fields of a card kind (the kapai row).
    struct Kind {
        std::int32_t star = 1;
        std::int32_t lvInit = 1;
        std::int32_t lvMax = 1;
        std::int32_t expBase = 0;
        std::int32_t hechengPrice = 0;
        std::int32_t promoteId = 0;
        std::int32_t promoteNeedId = 0;
        std::int32_t promoteNeedNum = 0;
        std::int32_t jinhuaCard = 0;
        std::int32_t pills = 0;
        std::int32_t jinhuaPrice = 0;
        bool jinhuaTag = false;
    };
    std::map<std::int32_t, Kind> kinds;
    // The experience through level L at star N is L x levelExpPerStar[N - 1]
    // (the dev data's kapai_exp rows); a devoured card gives
    // int(its total experience x devourShare) + its kind's exp_base.
    std::int32_t levelExpPerStar[5] = {50, 80, 120, 180, 260};
    double devourShare = 0.8;
    // The bag item of the evolution pills ("jinghuadan_id").
    std::int32_t pillItem = 1005;
    // While set, a successful evolution deletes the cards but adds none.
    bool jinhuaAddsNoCard = false;
};

// The dev data's growth rules the equipment and skill compose handlers apply.
struct GrowthRules {
    // Slot type of each equipment kind ("wuqi", "yishan", "shoushi").
    std::map<std::int32_t, std::string> equipTypes;
    // The three fragment items of each skill kind, as the skill table has them.
    std::map<std::int32_t, std::array<std::int32_t, 3>> skillFragments;
};

struct CardState {
    std::vector<msg::CardS2C> cards;
    std::vector<msg::EquipS2C> equips;
    std::vector<msg::SkillS2C> skills;
    std::vector<msg::PetS2C> pets;
    // The line-up text, as the client reads it: card id -> slot as text.
    msg::ChuzhenS2C chuzhen;
    // The card kinds ever obtained and the codex entries whose reward was claimed.
    std::vector<msg::CardcountS2C> cardcounts;
    std::vector<msg::TujianS2C> tujians;
    // The dev data's base card of each card kind, for the line-up's one-card-per-base rule.
    std::map<std::int32_t, std::int32_t> baseCards;
    // The line-up slots open at the player's level (the level table's `chuzhen`).
    std::int32_t openSlots = 3;
    GrowthRules growth;
    // The card sale and codex rules (CardOps) and the growth fields of each kind.
    CardRules cardRules;
};

// A card record of the wire form, level and five-element as given.
msg::CardS2C cardRecord(double id, std::int32_t xid, std::int32_t level, std::int32_t wuxing);
// A piece of equipment; worn by the card `cardId`, in the bag when it is 0.
msg::EquipS2C equipRecord(std::int32_t id, std::int32_t xid, std::int32_t level, double cardId);
// A skill; armed in slot `posId` of the card `cardId` when that is above 0.
msg::SkillS2C skillRecord(std::int32_t id, std::int32_t xid, std::int32_t level, double cardId,
                          std::int32_t posId);
// A mount; in stable slot `posId` when that is above 0.
msg::PetS2C petRecord(std::int32_t id, std::int32_t xid, std::int32_t level, std::int32_t posId, double rate);

// The dev data's card rules, line-up bases and growth rules, which every
// player's state starts with.
void addCardRules(CardState& cards);

}  // namespace devserver
