// The compact JSON texts that requests carry in their text fields, and the
// normal forms of typed codes, shared by the builders and their callers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace net::request_texts {

// A JSON array of numbers without spaces, e.g. [1001,1002]; whole reals (card
// ids) are written as integers, never with a fraction or an exponent.
std::string numberArray(const std::vector<double>& numbers);
std::string numberArray(const std::vector<std::int32_t>& numbers);

// The line-up: one member per card, named by the card id in decimal, whose
// value is the card's slot as a JSON text, e.g. {"5001":"1","5002":"3"}.
std::string lineupText(const std::vector<std::pair<double, std::int32_t>>& cardSlots);

// A card's skills: one member per skill id in decimal, valued by its skill
// slot as a JSON text, e.g. {"12":"1","40":"2"}.
std::string skillSlotsText(const std::vector<std::pair<std::int32_t, std::int32_t>>& skillSlots);

// One mount into one stable slot: {"<mount id>":"<slot id>"}.
std::string petPlacementText(std::int32_t petId, std::int32_t stableSlotId);

// The element conversion: one member per target element id, valued by the
// id of the card offered for it as a JSON number, 0 for none, e.g.
// {"2":1001,"3":0}.
std::string elementCardsText(const std::vector<std::pair<std::int32_t, double>>& elementCards);

// A session id held as text (the user id, the zone id) as a request's 32-bit
// field carries it: the decimal text read as a number, its fraction dropped,
// wrapped modulo 2^32; 0 for no text or one that is not a number.
std::int32_t idNumber(const std::optional<std::string>& text);

// A typed gift code as it is sent: white space at both ends removed, lower
// case, every "-" removed.
std::string giftCodeNormalForm(std::string_view typed);

// A typed invite code as it is sent: white space at both ends removed.
std::string inviteCodeNormalForm(std::string_view typed);

}  // namespace net::request_texts
