// The card models against the devserver's game server on loopback, frame by
// frame on the virtual clock: the dev player with a second card of card
// 1001's base (1006, kind 102, level 10), the models registered in the core
// module's order, every refusal code and logged error kept.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace devserver {
class DevServer;
class GameServer;
}  // namespace devserver
namespace models {
class CardModel;
class ChuzhenModel;
class JibanModel;
}  // namespace models
namespace rt {
class Runtime;
}

class CardLineFixture : public ::testing::Test {
protected:
    static constexpr std::uint64_t kNow = 1700000000000;

    CardLineFixture();
    ~CardLineFixture() override;

    // Resets the client's singletons, loads the named dev tables and starts
    // the game server.
    void startLine(std::initializer_list<const char*> tables);
    void TearDown() override;

    // The player's models, the cards, their counts, the line-up and the
    // bonds that read the line-up; a subclass adds its own after them.
    virtual void registerModels();
    void frame();
    bool idle() const;
    // Frames until every request is answered; fails the test if none comes.
    void settle();
    void enterGame();

    std::map<int, double> lineUp();
    std::size_t sent() const;
    std::string lastText() const;
    bool bond(int id);

    std::unique_ptr<rt::Runtime> runtime;
    std::unique_ptr<devserver::GameServer> game;
    std::unique_ptr<devserver::DevServer> server;
    models::CardModel* cards = nullptr;
    models::ChuzhenModel* chuzhen = nullptr;
    models::JibanModel* jiban = nullptr;
    std::vector<std::pair<std::string, std::int32_t>> codes;
    std::vector<std::string> errors;
};
