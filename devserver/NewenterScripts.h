// The enter-game answers of the new-player road, as named scripts the
// devserver runs with: a new player behind a full server (two "full" answers
// with a short wait, then admitted without a player), and a named player who
// has no first card yet. The first card taken joins the game server's player.
#pragma once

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

// Scripts the account server's "newenter" answers; the first card taken
// through "inituser" then adds that init row's card to the game server's
// player, so the init reply carries it.
void applyNewenterScript(DevServer& server, GameServer& game, NewenterScript script);

}  // namespace devserver
