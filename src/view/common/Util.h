// The shared operations of the views that read models and tables: reward
// icons and texts, the gift-pack bundle, the level-up window, and the
// feature shortcuts (recharge, guild war, adventure chapter, chat ban,
// guild chat, sharing). It derives from the globals' Util, so feature code
// sees one class of the name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "global/Util.h"

namespace rt {
class DisplayObject;
}
namespace ui {
class Position;
}

namespace view {

class RewardsPackData;

class Util : public global::Util {
public:
    Util() = delete;

    // Fills the placeholder with the icon of a reward of the kind; a kind
    // without an icon (gift packs among them) or an id without a table row
    // leaves it unchanged.
    static void createJiangliIcon(ui::Position& placeholder, const std::string& kind, std::int32_t id = 0);
    // The icon of a reward of the kind: a picture, an item icon or a card
    // head icon; null for another kind or an id without a table row. A gift
    // pack shows its row's picture.
    static std::shared_ptr<rt::DisplayObject> createIcon(const std::string& kind, std::int32_t id = 0);
    // The name of the thing (the language text of the keyword for the
    // amounts), "x" and the count; the empty text for another kind, gift
    // packs included, and for an id without a table row.
    static std::string createJiangliDesc(const std::string& kind, std::int32_t count, std::int32_t id = 0);
    // The bundle of a gift pack row: money, cash, item id and count, card
    // and mount; an empty bundle for an id without a row.
    static std::shared_ptr<RewardsPackData> createPackData(std::int32_t giftPackId);
    // When the player model has a level change not shown yet: opens the
    // level-up window, or has the open one refresh itself.
    static void showLevelUpWindow();
    // ---- feature shortcuts

    // The recharge window, unless one is open.
    static void openChongzhiWinodow();
    // The guild-war window of the guild model's phase.
    static void openBanghuizhan();
    // When the adventure model marks a newly opened chapter: clears the
    // mark and shows "冒险大关通关提示"; OK closes the adventure stage
    // window and opens the chapter window.
    static void showMaoxianDaguanUpWindow();
    // True while the player is muted: the store's mute record has an end
    // time that is not 0 and lies after the server time.
    static bool checkIfJinyan();
    static bool checkIfShijieliaotianJinyan();
    // The language text of "禁言提示" with the mute record's reason, start
    // and end (month, day, hours and minutes).
    static std::string getJinyanShowDesc();
    // False, after the floating text "需要加入帮会才能进行帮会聊天", when the
    // player has no guild; true otherwise.
    static bool checkCouldBanghuiLiaotian();
    // Whether a share button is offered: the OS version allows it, the
    // tutorial is complete, no level guide runs, the channel supports sharing
    // and the switch "Switch_Share" is on.
    static bool checkIfCouldShare();

    // The card head icon of the card that an item tagged as a card fragment
    // makes; null for any other item.
    static std::shared_ptr<rt::DisplayObject> fragmentCardIcon(std::int32_t itemId);
};

}  // namespace view
