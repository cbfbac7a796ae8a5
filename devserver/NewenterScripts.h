// The enter-game answers of the new-player road, as named scripts the
// devserver runs with: a new player behind a full server (two "full" answers
// with a short wait, then admitted without a player), and a named player who
// has no first card yet. The first card taken makes a new account.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

class DevServer;
class GameServer;

enum class NewenterScript {
    FullThenNew,       // "full-then-new"
    NamedWithoutCard,  // "named-no-card"
};

// The script of that name; none for an unknown one.
std::optional<NewenterScript> parseNewenterScript(std::string_view name);

// The wait (seconds) and the players ahead of each "full" answer.
inline constexpr int kFullWaitSeconds = 2;
inline constexpr int kFullWaitNum = 8;
// The name the named player already has.
inline constexpr const char* kNamedPlayerName = "老玩家";

// The card id of a new player's first card.
inline constexpr double kNewPlayerCardId = 90001;

// Scripts the account server's "newenter" answers, and adds new players as
// addNewPlayers does.
void applyNewenterScript(DevServer& server, GameServer& game, NewenterScript script);

// Each first card taken through "inituser" makes a new account on the game
// server under the user id answered: a new player (newPlayer) of that name at
// the tutorial table's first step with the init row's card alone.
void addNewPlayers(DevServer& server, GameServer& game);

}  // namespace devserver
