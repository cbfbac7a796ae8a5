// The arena's screens in a test: the main shell with the arena's tables (12
// rank bands, three chance labels, cards and monsters), the arena and
// plunder models and the clock mapped, the three windows bound to their
// mediators, requests going to the exchange stand-in, the war-flag window's
// link and the level guide's clicks recorded.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "messages/LeitaiMessages.h"
#include "messages/VossaS2CProto.h"
#include "net/support/FakeExchange.h"
#include "view/support/MainShellFixture.h"

namespace models {
class LeitaiModel;
class LueduoModel;
}  // namespace models
namespace net {
class TimerModel;
}
namespace view {
class Wnd_LeitaiScene;
}

inline constexpr double kArenaNow = 1.75e12;

msg::LeitaiS2C arenaRecord(std::int32_t rank, std::int32_t status, double chestAt, double coolUntil,
                           std::int32_t lastRank = 120);
msg::LeitaipersionS2C arenaOpponent(std::int32_t uid, std::int32_t rank, std::string kapais);
msg::LueduopersionS2C plunderTarget(std::int32_t uid, double pro, std::int32_t type, std::int32_t rank,
                                    std::string kapais);

class ArenaTest : public MainShellTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Enters the game as a level-30 player with the flags, cash and VIP level.
    void enter(std::int32_t flags = 3, std::int32_t cash = 100, std::int32_t vip = 1);
    // Jumps to the arena and lets the shell settle: the open scene.
    std::shared_ptr<view::Wnd_LeitaiScene> openArena();
    std::vector<std::string> sent() const;
    // Answers the latest request with code 1 and the parts.
    void answerLast(const std::optional<msg::LeitaiS2C>& record,
                    const std::optional<std::vector<msg::LeitaipersionS2C>>& opponents = std::nullopt,
                    std::int32_t code = 1);
    void answerTargets(const std::optional<std::vector<msg::LueduopersionS2C>>& targets);
    // The server clock at `ms`.
    void clockAt(double ms);

    models::LeitaiModel* arena = nullptr;
    models::LueduoModel* plunder = nullptr;
    net::TimerModel* clock = nullptr;
    std::unique_ptr<nettest::FakeExchanges> exchanges;
    std::vector<std::string> guideClicks;
    int qizhiOpened = 0;
};
