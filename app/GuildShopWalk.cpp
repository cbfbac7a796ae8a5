/*
 * Plays the guild shop and red packet chapter as a fixed list of steps, and tells by name which of
 * its four screens is up. The steps wait on the names guildShopScreen() answers to, apart from the
 * guild cell and the hub, which it doesn't know. Each call looks the open windows up afresh and
 * keeps no state between calls. A screen counts as up once its window is open, its pictures are in
 * and the wait layer isn't waiting.
 */
#include "GuildShopWalk.h"

#include "net/ImageCache.h"
#include "runtime/DisplayObject.h"
#include "ui/FontField.h"
#include "ui/LayerController.h"
#include "ui/ScrollController.h"
#include "ui/WebWaitLayer.h"
#include "ui/WindowManager.h"
#include "view/banghui/GuildHongbao.h"
#include "view/banghui/GuildShop.h"

namespace {

constexpr const char* kScreens[] = {"guild-redpacket-claimed", "guild-redpackets", "guild-shop-items",
                                    "guild-shop-treasures"};

// The treasure the chapter buys, and the everyday goods bought and refused.
constexpr int kTreasure = 4;
// The step targets repeat both numbers by hand, as good_4 and good_1, so they must change
// together.
constexpr int kGood = 1;
// The packet the chapter claims: three shares before.
constexpr int kPacket = 1;

// With no image cache there is nothing to wait for. Otherwise the queue counts as well as the
// running downloads, since a queued picture that hasn't started is still missing.
bool picturesIn() {
    const auto* images = net::ImageCache::current();
    return !images || (images->downloadsUnderWay() == 0 && images->queuedKeys().empty());
}

bool busy() {
    const auto& layer = ui::LayerController::instance().webWaiterLayer();
    return layer && layer->isWaiting();
}

}  // namespace

std::vector<MainShellWalk::Step> guildShopWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 30;
    // After the purchases and the repeated claim, which bring no named screen to wait for, the
    // walk waits reply + settle = 70 frames.
    constexpr int reply = 40;
    return {
        {K::WaitShown, "the guild cell", "home-guild-cell", 900},
        {K::Tap, "open the hub", "home-guild-cell", 0},
        {K::WaitShown, "guild hub", "guild-hub", 0},
        {K::WaitFrames, "guild hub shown", "", settle},
        {K::Tap, "the shop", "btn_juntuanshangcheng", 0},
        {K::WaitShown, "the shop's treasures", "guild-shop-treasures", 2400},
        {K::WaitFrames, "treasures shown", "", settle},
        {K::Tap, "buy a treasure", "good_4.btn_duihuan", 0},
        {K::WaitFrames, "treasure bought", "", reply + settle},
        {K::Tap, "the everyday goods", "btn_daoju", 0},
        {K::WaitShown, "the shop's goods", "guild-shop-items", 2400},
        {K::WaitFrames, "goods shown", "", settle},
        {K::Tap, "buy a good", "good_1.btn_duihuan", 0},
        {K::WaitFrames, "good bought", "", reply + settle},
        {K::Tap, "a good above the shop's level", "good_4.btn_duihuan", 0},
        {K::WaitFrames, "refusal shown", "", settle},
        {K::Tap, "close the shop", "banghuishangcheng.btn_close", 0},
        {K::WaitFrames, "shop closed", "", 15},
        {K::Tap, "the red packets", "btn_hongbao", 0},
        {K::WaitShown, "the red packets", "guild-redpackets", 0},
        {K::WaitFrames, "red packets shown", "", settle},
        {K::Tap, "claim a packet", "hongbao_1.btnlingqu", 0},
        {K::WaitShown, "packet claimed", "guild-redpacket-claimed", 0},
        {K::WaitFrames, "claim shown", "", settle},
        {K::Tap, "claim it again", "hongbao_1.btnlingqu", 0},
        {K::WaitFrames, "second claim refused", "", reply + settle},
        {K::Tap, "a spent packet", "hongbao_2.btnlingqu", 0},
        {K::WaitFrames, "spent packet refused", "", settle},
        {K::Tap, "close the red packets", "WindowBanghuiHongbao.btn_close", 0},
        {K::WaitFrames, "red packets closed", "", 15},
        {K::Tap, "close the hub", "WindowBanghuiMain.btn_close", 0},
        {K::WaitFrames, "hub closed", "", 15},
    };
}

std::shared_ptr<rt::DisplayObject> guildShopScreen(const std::string& screen) {
    // While the red packet window is open, the shop's two names give null.
    if (const auto packets = ui::WindowManager::getCurrentOpenedWindowByClass<view::BanghuiHongbaoWindow>()) {
        if (!picturesIn() || busy()) return nullptr;
        const auto row = std::dynamic_pointer_cast<view::Item_BanghuiHongbaoWindow>(packets->rowOf(kPacket));
        if (!row) return nullptr;
        // rfind from position 0 tests the start of the text: 2/10 counts as claimed, 3/10 and
        // 12/10 don't. One claim takes the packet from three shares to two.
        const bool claimed = row->_fnt_shuliangText->text().rfind("2/", 0) == 0;
        if (screen == "guild-redpackets") return claimed ? nullptr : packets;
        return screen == "guild-redpacket-claimed" && claimed ? packets : nullptr;
    }
    const auto shop = ui::WindowManager::getCurrentOpenedWindowByClass<view::BanghuiShangchengWindow>();
    // The panel is tested here because the lines below use it unchecked. An open alert also holds
    // the shop's screens back.
    if (!shop || !shop->panel() || !picturesIn() || busy() || ui::WindowManager::currentAlert) return nullptr;
    // The treasures once the offer and its countdown (ticked each second) are in.
    if (auto treasures = std::dynamic_pointer_cast<view::Panel_Zhenpin_Banghuishangcheng>(shop->panel())) {
        if (shop->_fnt_daojishi->text() == "00:00:00") return nullptr;
        return screen == "guild-shop-treasures" && !treasures->freshFlag && treasures->rowOf(kTreasure)
                   ? shop
                   : nullptr;
    }
    // A panel that isn't the treasures one is taken for the everyday goods, once it has row 1.
    return screen == "guild-shop-items" && shop->panel()->rowOf(kGood) ? shop : nullptr;
}

std::vector<ScreenShots::Screen> guildShopScreens() {
    std::vector<ScreenShots::Screen> screens;
    // The lambda keeps its own string and runs the lookup on each call, so an entry holds no
    // window.
    for (const char* name : kScreens)
        screens.push_back({name, [screen = std::string(name)] { return guildShopScreen(screen); }});
    return screens;
}
