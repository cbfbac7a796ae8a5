#include "devserver/NewenterScripts.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "devserver/DevServer.h"
#include "devserver/GameServer.h"

namespace devserver {

namespace {
// The card of each init row of the dev data.
std::map<int, int> initCards() {
    std::ifstream in(defaultDevdataSource() / "init.xml");
    std::stringstream text;
    text << in.rdbuf();
    const std::string xml = text.str();
    std::map<int, int> cards;
    // The attribute's number inside one row's tag; -1 without it.
    const auto number = [](std::string_view tag, std::string_view attribute) {
        const std::size_t at = tag.find(" " + std::string(attribute) + "=\"");
        return at == std::string_view::npos ? -1 : std::atoi(tag.data() + at + attribute.size() + 3);
    };
    for (std::size_t at = xml.find("<node"); at != std::string::npos; at = xml.find("<node", at + 1)) {
        const std::size_t end = xml.find('>', at);
        if (end == std::string::npos) break;
        const std::string_view tag(xml.data() + at, end - at);
        if (const int id = number(tag, "id"), card = number(tag, "card"); id > 0 && card > 0)
            cards[id] = card;
    }
    return cards;
}
}  // namespace

std::optional<NewenterScript> parseNewenterScript(std::string_view name) {
    if (name == "full-then-new") return NewenterScript::FullThenNew;
    if (name == "named-no-card") return NewenterScript::NamedWithoutCard;
    return std::nullopt;
}

void applyNewenterScript(DevServer& server, GameServer& game, NewenterScript script) {
    const Json full{{"result", -10001}, {"olwt", kFullWaitSeconds}, {"olwn", kFullWaitNum}};
    switch (script) {
        case NewenterScript::FullThenNew:
            server.scriptReplies(Route::Account, "newenter",
                                 {full, full, Json{{"result", 1}, {"ue", 0}, {"account_bind", 0}}});
            break;
        case NewenterScript::NamedWithoutCard:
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
    server.loginOps().setPlayerCreated([&game, cards = initCards()](const std::string&, int initId) {
        const auto it = cards.find(initId);
        if (it == cards.end()) return;
        game.editPlayer([xid = it->second](PlayerState& player) {
            msg::CardS2C card;
            card.id = proto::Int64::fromNumber(90000 + xid);
            card.xid = xid;
            card.level = 1;
            card.exp = 0;
            card.modifyType = 0;
            card.wuxing = 1;
            player.cards.push_back(card);
        });
    });
}

}  // namespace devserver
