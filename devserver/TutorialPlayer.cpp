#include "devserver/TutorialPlayer.h"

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
}

void addTutorialOps(GameServer& server) {
    server.setOp("SkipYindaoHandler", [past = lastTutorialStep(defaultDevdataSource()) + 1](
                                          const msg::VossaC2SProto&, PlayerState& player,
                                          msg::VossaS2CProto&) { player.user.step = past; });
}

}  // namespace devserver
