// The devserver's scripted gift codes: each code as the client sends it (its
// normal form), with the pack it gives or the refusal it meets, and the codes
// the player has redeemed.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace devserver {

struct GiftCode {
    // The pack's name and its rewards as the reply's JSON text.
    std::string name;
    std::string rewards;
    // A refusal answered whatever the player: -49 (used by another player),
    // -50 (the pack expired); 0 for none.
    std::int32_t refusal = 0;
};

struct GiftCodes {
    std::map<std::string, GiftCode> codes;
    std::set<std::string> redeemed;
};

}  // namespace devserver
