// The tutorial's step on the stand-in: each request's step is saved as the
// player's, the step before the first record (-1) is not, and a skip saves a
// step past the table's last row.
#include "devserver/TutorialPlayer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "devserver/GameServer.h"
#include "devserver/PlayerState.h"

namespace {

using namespace devserver;

std::int32_t savedStep(GameServer& game) {
    std::int32_t step = 0;
    game.editPlayer([&step](PlayerState& player) { step = player.user.step; });
    return step;
}

void send(GameServer& game, const std::string& handler, std::optional<std::int32_t> step) {
    msg::VossaC2SProto request;
    request.req = handler;
    if (step) {
        msg::XinshouYinDaoC2S part;
        part.step = *step;
        request.yinDao = part;
    }
    game.run(request);
}

TEST(TutorialPlayerTest, RequestsSaveTheirStepAndTheSkipSavesOnePastTheTable) {
    PlayerState player = defaultPlayer();
    atTutorialStart(player);
    EXPECT_EQ(player.user.step, 1001);
    GameServer game(player);

    send(game, "GetUserInitHandler", -1);
    EXPECT_EQ(savedStep(game), 1001);
    send(game, "YaoqianHandler", 1003);
    EXPECT_EQ(savedStep(game), 1003);
    send(game, "YaoqianHandler", std::nullopt);  // a request of a player past the tutorial
    EXPECT_EQ(savedStep(game), 1003);
    send(game, "SkipYindaoHandler", 1005);
    EXPECT_EQ(savedStep(game), 1042);
}

}  // namespace
