// The tower windows in a test: the main shell with the tower's tables, the
// tower model and the clock mapped, the five windows bound to their
// mediators, and requests going to the exchange stand-in.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "messages/MaoxianMessages.h"
#include "messages/VossaS2CProto.h"
#include "net/support/FakeExchange.h"
#include "view/support/MainShellFixture.h"

namespace models {
class MonvModel;
}
namespace net {
class TimerModel;
}
namespace gamevo {
class MonvVO;
}

// A tower record: the floor, its state and the best floor, no sweep, no
// rewards, one reset.
msg::MonvS2C towerRecord(int floor, int state, int best = 5);

class MonvtaTest : public MainShellTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Enters the game with the tower record filled (or not).
    void enter(const std::optional<msg::MonvS2C>& tower = std::nullopt);
    // The handler names of the requests sent so far.
    std::vector<std::string> sent() const;
    // Answers request i with the code and the parts.
    void answer(std::size_t i, std::int32_t code, const std::optional<msg::MonvS2C>& tower = std::nullopt,
                const std::optional<std::vector<msg::MonvpersionS2C>>& ranking = std::nullopt);
    // Answers the latest request.
    void answerLast(std::int32_t code, const std::optional<msg::MonvS2C>& tower = std::nullopt,
                    const std::optional<std::vector<msg::MonvpersionS2C>>& ranking = std::nullopt);
    // Frames covering `s` seconds.
    void seconds(double s) { frames(static_cast<int>(s * 30) + 1); }
    gamevo::MonvVO& vo();
    // The floating texts shown since the last call.
    std::vector<std::string> newTexts();

    models::MonvModel* model = nullptr;
    net::TimerModel* clock = nullptr;
    std::unique_ptr<nettest::FakeExchanges> exchanges;

private:
    std::size_t seenTexts_ = 0;
};
