// The home scene in a test: the main shell's fixture with every model the
// home reads mapped, the shared feature windows linked, the transport
// answered by hand, the server clock at a fixed time, and the switches,
// constants and notices the home needs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "messages/VossaS2CProto.h"
#include "net/support/FakeExchange.h"
#include "view/support/MainShellFixture.h"

namespace net {
class TimerModel;
}
namespace view {
class Wnd_DongfuScene;
class Material_DongfuScene;
}  // namespace view

class DongfuTest : public MainShellTest {
protected:
    static constexpr double kNow = 1.7e12;

    void SetUp() override;
    void TearDown() override;

    // The tree part: uses left, cooldown end and cash-tree end (ms).
    static msg::UsertreeS2C tree(int uses, double treeTime = 0, double vipTreeTime = 0);
    // The init reply with the player, the tree and the extras, then the shell
    // is bound, which opens the home.
    void enterHome(const msg::UserS2C& player = shellPlayer(), const msg::UsertreeS2C& usertree = tree(3));
    // A later reply merged into the store.
    void storeReply(const msg::VossaS2CProto& reply);

    std::shared_ptr<view::Wnd_DongfuScene> home() const;
    view::Material_DongfuScene& art() const;
    // The server clock's second, `n` times.
    void seconds(int n);
    // The handler names sent so far.
    std::vector<std::string> sent() const;
    // Answers POST i with its handler name and code; `fill` adds parts.
    void answer(std::size_t i, std::int32_t code, const std::function<void(msg::VossaS2CProto&)>& fill = {});
    std::string lastFlow() const;

    std::unique_ptr<nettest::FakeExchanges> exchanges;
    net::TimerModel* clock = nullptr;
    std::vector<std::string> levelGuideClicks, tutorialClicks, buttonClicks;
};
