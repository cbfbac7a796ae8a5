// What an opener of the deploy choice hands it and how every opener turns a
// choice into the line-up request: the callback record (the function that
// receives the chosen card with the slot, and the check that tells whether a
// card is deployed), and the assembly of the new line-up from the opener's
// own snapshot of the line-up model.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "models/ChuzhenModel.h"

namespace models {
class CardData;
}

namespace view {

struct ChuzhenCallBack {
    std::function<void(const std::shared_ptr<models::CardData>& card, std::int32_t posId)> callBack;
    std::function<bool(const models::CardData& card)> check;
};

// The deploy choice's params: the slot and the opener's record.
struct ChuzhenChoiceParams {
    std::int32_t posId = 0;
    ChuzhenCallBack callBack;
};

namespace chuzhen {

// The open slots now: the player's level row, at most the line-up's 15.
std::int32_t openSlots();

// True when a slot of the snapshot holds a card with that card's id.
bool holds(const models::ChuzhenModel::SlotObject& snapshot, const models::CardData& card);

// Empties the snapshot's slot that holds the chosen card, puts the card into
// the slot (the slot's former card leaves the line-up), then writes slots 1
// to the open slots. Two cards of one base card float
// "相同的卡牌不能同时出阵" and send nothing; otherwise the text goes out
// under "CardBuzhenHandlerV2". Returns whether it was sent.
bool sendChoice(models::ChuzhenModel::SlotObject snapshot, const std::shared_ptr<models::CardData>& chosen,
                std::int32_t posId);

// The line-up model's snapshot, empty without the model.
models::ChuzhenModel::SlotObject snapshot();

}  // namespace chuzhen

}  // namespace view
