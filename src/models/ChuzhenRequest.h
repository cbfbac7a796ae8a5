// The two line-up requests as every window that changes the line-up makes
// them: the whole new line-up after a deploy, or the cards to take off with
// their slots. A refusal sends nothing and names the text the window shows.
#pragma once

#include <cstdint>
#include <vector>

#include "models/JudgeResult.h"

namespace models {

class ChuzhenModel;

class ChuzhenRequest {
public:
    ChuzhenRequest() = delete;

    static constexpr const char* SameCardTip = "相同的卡牌不能同时出阵";
    static constexpr const char* LastCardTip = "已为最后一张卡牌，不能卸下";

    // Puts the card into the slot of a copy of the line-up (it leaves its old
    // slot; the slot's former card leaves the line-up) and writes the open
    // slots 1 to `openSlots`. Success carries the text (std::string) as data;
    // two cards of one base card refuse with SameCardTip, a slot that is not
    // open with CD_OutOfRange, a card that is not live with ERROR_DATA.
    static JudgeResult buzhenText(ChuzhenModel& lineUp, std::int32_t openSlots, double cardId,
                                  std::int32_t slot);
    // The cards to take off, each with its current slot among the open ones.
    // One card refuses with LastCardTip while it is the last; several refuse
    // with CD_HasOverLimit (the window has its own text) unless one card
    // would stay; cards of which none is deployed refuse with ERROR_DATA.
    static JudgeResult xiexiaText(ChuzhenModel& lineUp, std::int32_t openSlots,
                                  const std::vector<double>& cardIds);

    // buzhenText and xiexiaText on the injector's line-up and player models,
    // sending the text under "CardBuzhenHandlerV2" or "CardXiexiaHandlerV2"
    // when it is accepted.
    static JudgeResult buzhen(double cardId, std::int32_t slot);
    static JudgeResult xiexia(const std::vector<double>& cardIds);
};

}  // namespace models
