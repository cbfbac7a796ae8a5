// The line-up handlers of the card family: "CardBuzhenHandlerV2" takes the
// text as the whole new line-up and "CardXiexiaHandlerV2" takes its cards
// off, each answered with the whole line-up in `chuzhen`, or refused.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devserver/Refusals.h"
#include "messages/VossaS2CProto.h"

namespace devserver {

class GameServer;
struct PlayerState;

// Refusals of a line-up change: a text that is not an object of card ids and
// slots; a card not owned, deleted, or (to take off) not in that slot; a slot
// not open or taken twice; two cards of one base card; no card left.
inline constexpr std::int32_t kLineupTextCode = refusal::kMessageError;
inline constexpr std::int32_t kLineupCardCode = refusal::kInvalidOper;
inline constexpr std::int32_t kLineupSlotCode = refusal::kInvalidOper;
inline constexpr std::int32_t kLineupSameCardCode = refusal::kInvalidOper;
inline constexpr std::int32_t kLineupLastCardCode = refusal::kInvalidOper;

// One member of a line-up text: the card id as the client wrote it and its slot.
struct LineupMember {
    std::int64_t cardId = 0;
    std::int32_t slot = 0;
};

// A line-up text read as a server reads it: an object whose names are card
// ids in decimal and whose values are whole slots (1 to 15), as text or as
// numbers. The skill and stable texts have the same form.
std::optional<std::vector<LineupMember>> readLineup(const std::string& text);

// The player's live card of that id; none for a card not owned or deleted.
const msg::CardS2C* ownedCard(const PlayerState& player, std::int64_t cardId);

void addLineupOps(GameServer& server);

}  // namespace devserver
