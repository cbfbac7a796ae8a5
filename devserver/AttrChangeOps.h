// The element conversion's handler: one card of five stars or more changes
// its element for cash, with up to two minor cards offered for the two other
// elements; the verdicts come in the order a test or a walk scripts.
#pragma once

#include <cstdint>
#include <deque>

#include "devserver/Refusals.h"

namespace devserver {

class GameServer;
struct PlayerState;

// Refusals: the player below the conversion's level (USER_LEVEL_LOW), cash
// short (USER_CASH_LOW); anything else (INVALIED_OPER): a main card missing
// or under five stars, a minor-card text that names other elements, a minor
// card not owned, under four stars, deployed, the main card or offered twice.
inline constexpr std::int32_t kAttrChangeLevelCode = refusal::kUserLevelLow;
inline constexpr std::int32_t kAttrChangeCashCode = refusal::kUserCashLow;
inline constexpr std::int32_t kAttrChangeInvalidCode = refusal::kInvalidOper;

struct AttrChangeState {
    // "shuxing_lv" and "zhuanhuan_cost" of the dev data.
    std::int32_t attrChangeLevel = 30;
    std::int32_t attrChangeCost = 50;
    // The next conversions' verdicts, taken in turn (true: the card takes the
    // first other element; false: it keeps its own); a success once empty.
    std::deque<bool> attrChangeOutcomes;
};

// "CardChangeShuxingHandler": the cost taken and the verdict applied,
// answered with the card and the cash.
void addAttrChangeOps(GameServer& server);

// The conversion's part of the wishes chapter: cash for two conversions,
// cards of kinds 701, 601 and 202 spare, a failure then a success scripted.
void addConversionChapterState(PlayerState& player);

}  // namespace devserver
