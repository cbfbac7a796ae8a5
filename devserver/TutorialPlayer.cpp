#include "devserver/TutorialPlayer.h"

#include <string>
#include <utility>

#include "devserver/DevData.h"
#include "devserver/DevServer.h"
#include "devserver/GameServer.h"
#include "devserver/PlayerState.h"

namespace devserver {

void keepTutorialStep(const msg::VossaC2SProto& request, PlayerState& player) {
    if (request.yinDao && request.yinDao->step >= 0) player.user.step = request.yinDao->step;
}

void atTutorialStart(PlayerState& player) {
    player.user.step = firstTutorialStep(defaultDevdataSource());
    player.copys.clear();
}

void addTutorialRoad(PlayerState& player) {
    player.stageWins = {true, true, true, true};
    player.stageOutcomes = {{1002, {2, 0, 0}}, {1003, {0, kTutorialChest, 0}}, {1004, {0, 0, 1}}};
    player.user.userMoney = player.user.userMoney.value() + kTutorialForgePrice;
    player.user.userCash = player.user.userCash.value() + kTutorialChestCash;
    // The first card stands in the second slot: the tutorial fills the first,
    // empty one with the card its audition draws.
    if (!player.cards.empty())
        player.chuzhen.chuzhenData =
            "{\"" + std::to_string(static_cast<std::int64_t>(player.cards.front().id.value().toNumber())) +
            "\":\"2\"}";
    // The free audition deals the one-star recruit: below every first card in
    // the deploy choice's order, so that its second row is the new card.
    player.haixuanPool = {kTutorialPickCard};
    const std::string recruit = std::to_string(kTutorialPickCard);
    player.newxuanxiu.haixuanCards =
        "[" + recruit + "," + recruit + "," + recruit + "," + recruit + "," + recruit + "," + recruit + "]";
    // The weapon's recipe in the dev data's forge table.
    for (const auto& [xid, num] : {std::pair{4001, 3}, std::pair{4002, 2}, std::pair{4003, 1}}) {
        msg::ItemS2C material;
        material.xid = xid;
        material.num = num;
        player.items.push_back(material);
    }
}

void addTutorialOps(GameServer& server) {
    server.setOp("SkipYindaoHandler", [past = lastTutorialStep(defaultDevdataSource()) + 1](
                                          const msg::VossaC2SProto&, PlayerState& player,
                                          msg::VossaS2CProto&) { player.user.step = past; });
}

}  // namespace devserver
