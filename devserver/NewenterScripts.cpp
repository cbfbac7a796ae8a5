/*
 * Scripts the account server's first answers for a new player and connects the login side to the
 * game server, so that a first card taken there creates a player here. Both scripts end in
 * addNewPlayers, which can also be called alone.
 */
#include "devserver/NewenterScripts.h"

#include <filesystem>

#include "devserver/DevData.h"
#include "devserver/DevServer.h"
#include "devserver/GameServer.h"

namespace devserver {

std::optional<NewenterScript> parseNewenterScript(std::string_view name) {
    if (name == "full-then-new") return NewenterScript::FullThenNew;
    if (name == "named-no-card") return NewenterScript::NamedWithoutCard;
    return std::nullopt;
}

void applyNewenterScript(DevServer& server, GameServer& game, NewenterScript script) {
    // One "full" answer, queued twice below, so the client has to ask a third time before it is
    // let in.
    const Json full{{"result", -10001}, {"olwt", kFullWaitSeconds}, {"olwn", kFullWaitNum}};
    switch (script) {
        case NewenterScript::FullThenNew:
            server.scriptReplies(Route::Account, "newenter",
                                 {full, full, Json{{"result", 1}, {"ue", 0}, {"account_bind", 0}}});
            break;
        case NewenterScript::NamedWithoutCard:
            // The name is registered with the login side as well, so that it agrees with the name
            // in the scripted answer.
            server.loginOps().addNamedPlayer(kNamedPlayerName);
            server.scriptReplies(Route::Account, "newenter",
                                 {Json{{"result", 1},
                                       {"ue", 1},
                                       {"step", 1},
                                       {"id", "10001"},
                                       {"ak", "devserver-key"},
                                       {"un", kNamedPlayerName}}});
            break;
    }
    addNewPlayers(server, game);
}

void addNewPlayers(DevServer& server, GameServer& game) {
    const std::filesystem::path devdata = defaultDevdataSource();
    // The dev data is read once, here, and the callback keeps its own copies of the kinds and the
    // step. The game server is held by reference and must outlive the callback.
    server.loginOps().setPlayerCreated(
        [&game, kinds = firstCardKinds(devdata), step = firstTutorialStep(devdata)](
            std::int32_t userId, const std::string& name, int initId) {
            const auto kind = kinds.find(initId);
            // An init id without a card kind adds no player.
            if (kind == kinds.end()) return;
            game.addPlayer(newPlayer(userId, name, step, kNewPlayerCardId, kind->second));
        });
}

}  // namespace devserver
