// The gold mines' windows in a test: the main shell (with its settlement
// period of 1800 s and plunder share of 0.5) and two areas, one of 27 mines
// and one of one; the mine model and the clock mapped, the six windows bound
// to their mediators, requests going to the exchange stand-in and the level
// guide's clicks recorded.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "messages/VossaS2CProto.h"
#include "net/support/FakeExchange.h"
#include "view/support/MainShellFixture.h"

namespace models {
class JinkuangModel;
}
namespace net {
class TimerModel;
}

inline constexpr double kMinesNow = 1.75e12;

class MinesTest : public MainShellTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Enters the game as player 10001 (the shell's level 9) at the VIP level.
    void enter(std::int32_t vip = 1);
    std::vector<std::string> sent() const;
    // The request i's mine id (`serverKuang.kuangXid`), 0 without one.
    std::int32_t sentMine(std::size_t i) const;
    // Answers the latest request with the code and what `fill` adds.
    void answerLast(std::int32_t code, const std::function<void(msg::VossaS2CProto&)>& fill = {});
    std::string lastFlow() const;

    models::JinkuangModel* model = nullptr;
    net::TimerModel* clock = nullptr;
    std::unique_ptr<nettest::FakeExchanges> exchanges;
    std::vector<std::string> guideClicks;
};

msg::XitongkuangS2C mineHolder(std::int32_t xid, std::string name, std::int32_t uid);
msg::XitongkuangpersonS2C mineDetail(std::int32_t mine, std::int32_t uid, std::int32_t mainUserId,
                                     std::string kapais = "{}");
