/*
 * Turns a script name into a WalkScript and writes that script's drops, chests, level and fight
 * results into the player state. It also makes sure that the server can answer an item sale, with
 * plainSale as the stand-by.
 */
#include "devserver/WalkScripts.h"

#include <algorithm>
#include <vector>

#include "devserver/GameServer.h"
#include "devserver/SkillOps.h"

namespace devserver {

namespace {

// Takes the named items from their stack and answers the stack.
void plainSale(const msg::VossaC2SProto& request, PlayerState& player, msg::VossaS2CProto& reply) {
    // Only the request's first item is sold; no copper is paid.
    const msg::ItemC2S* sold = request.items.empty() ? nullptr : &request.items.front();
    auto stack = std::find_if(player.items.begin(), player.items.end(), [&](const msg::ItemS2C& held) {
        return sold && held.xid.value() == sold->xid;
    });
    // The null test comes first because the later tests read sold. A count below 1 is refused, as
    // subtracting a negative one would grow the stack.
    if (!sold || sold->num < 1 || stack == player.items.end() || stack->num.value() < sold->num) {
        reply.retCode = kWalkSaleRefusedCode;
        return;
    }
    // Selling 2 of 5 leaves 3; a stack sold out stays in the bag with 0.
    stack->num = stack->num.value() - sold->num;
    reply.items = std::vector<msg::ItemS2C>{*stack};
}

}  // namespace

std::optional<WalkScript> parseWalkScript(std::string_view name) {
    if (name == "story-map") return WalkScript::StoryMap;
    return std::nullopt;
}

void applyWalkScript(GameServer& game, WalkScript script) {
    switch (script) {
        case WalkScript::StoryMap:
            game.editPlayer([](PlayerState& player) {
                player.stageDrops.dropCard = kWalkDropCard;
                player.stageDrops.dropCash = kWalkDropCash;
                player.stageDrops.dropItem = kWalkDropItem;
                player.stageDrops.dropCollectItems = kWalkDropCollected;
                player.chestOnWin = kWalkChestForSale;
                player.secondChestOnWin = kWalkFreeChest;
                player.levelOnWin = kWalkLevel;
                player.stageWins = {true, false};
                // The skills walk comes later on the same road.
                addSkillsWalkState(player);
            });
            // A sale handler already in the table is kept, so call this after the server's own
            // handlers are added.
            if (!game.hasOp("ItemSellHandler")) game.setOp("ItemSellHandler", plainSale);
            return;
    }
}

}  // namespace devserver
