#include "devserver/LevelGuideStates.h"

#include <algorithm>

#include "devserver/PlayerState.h"

namespace devserver {

namespace {

constexpr std::int32_t kExpPill = 1001;

void setItem(PlayerState& player, std::int32_t xid, std::int32_t num) {
    auto row = std::find_if(player.items.begin(), player.items.end(),
                            [xid](const msg::ItemS2C& i) { return i.xid.value() == xid; });
    if (row == player.items.end()) row = player.items.insert(player.items.end(), msg::ItemS2C{});
    row->xid = xid;
    row->num = num;
}

}  // namespace

void addGuideArenaState(PlayerState& player) {
    player.user.userLevel = 9;
    player.user.userExp = 3000;
    setItem(player, kExpPill, 5);
    // The rank chest already claimed: the scene offers to view the chests.
    player.leitai.baoxiangStatus = 1;
}

}  // namespace devserver
