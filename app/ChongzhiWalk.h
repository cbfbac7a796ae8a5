// The recharge chapter of the walk: the recharge window from the home, a
// tier bought through the channel stand-in, the VIP levels and their daily
// reward, the recharge window after that reply, the cash tree bought, the
// gift packs and a claim, the running cash tree and its repeat refusal; with
// the screens it names. Beside it, the channel stand-in's purchase: the
// channel's store reports the order to the server stand-in, as a channel's
// server does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"
#include "ScreenShots.h"

namespace login {
class VSPlat_360_Android;
}
namespace rt {
class DisplayObject;
class UrlLoader;
}  // namespace rt

std::vector<MainShellWalk::Step> chongzhiWalk();
// The recharge screen of the name while it shows, else nullptr; also
// "recharge-pack-N", the claim button of pack N's row, for a tap.
std::shared_ptr<rt::DisplayObject> chongzhiScreen(const std::string& screen);
// Its screens, the topmost first.
std::vector<ScreenShots::Screen> chongzhiScreens();

// Answers the channel SDK's purchase with a GET of the stand-in's order
// notice ("pay!notify.action": the tier and the channel user id), each field
// escaped; a tier that is not a whole number is not reported.
class StandInOrders : public std::enable_shared_from_this<StandInOrders> {
public:
    // `channelBase`: the channel account server's address, ending in "/".
    explicit StandInOrders(std::string channelBase);
    ~StandInOrders();
    void install(login::VSPlat_360_Android& platform);
    std::size_t sent() const { return loaders_.size(); }

private:
    void report(const std::string& tier, const std::string& channelUid);

    std::string base_;
    std::vector<std::unique_ptr<rt::UrlLoader>> loaders_;
};
