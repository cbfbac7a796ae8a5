// The devserver's mount rules, as the dev data's pet, pet_upgrade and
// shoulan tables have them, and the verdicts of the next level-ups that a
// test or a walk scripts.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

namespace devserver {

// One pet_upgrade row (its level is its place from 1): the copper and the
// soul pills an attempt from that level costs.
struct PetLevelRule {
    std::int32_t moneyPrice = 0;
    std::int32_t itemId = 0;
    std::int32_t itemNum = 0;
};

// One stable slot: the player level it needs and its cash price (0: no cash unlock).
struct PetSlotRule {
    std::int32_t level = 0;
    std::int32_t cash = 0;
};

struct PetRules {
    // Row L - 1 is level L's; the number of rows is the top level.
    std::vector<PetLevelRule> levels;
    // Soul pills a release gives before the level refund, by mount kind (`fangsheng_num`).
    std::map<std::int32_t, std::int32_t> fangsheng;
    // The stable's slots by id.
    std::map<std::int32_t, PetSlotRule> slots;
    // The soul-pill item a release pays in.
    std::int32_t pillItem = 3101;
    // A failed attempt raises the mount's rate by this much (held to 1); a
    // success starts the new level at `startRate`.
    double failureRise = 0.1;
    double startRate = 0.1;
    // The next attempts' verdicts, taken in turn (true: success); a success once empty.
    std::deque<bool> levelUpOutcomes;
};

// The dev data's mount rules (PetOps.cpp).
PetRules devPetRules();

// The mount family of the devserver's player state (PetOps): its rules and
// the scripted verdicts. The mount records are the card family's
// (CardState::pets), which the init reply carries; the unlocked slots are
// the player record's `jieshuoLanwei`.
struct PetState {
    PetRules petRules = devPetRules();
};

}  // namespace devserver
