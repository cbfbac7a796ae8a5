// The shared operations of the views that read models and tables: reward
// icons and texts, the gift-pack bundle, the level-up window. It derives
// from the globals' Util, so feature code sees one class of the name.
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
    // The card head icon of the card that an item tagged as a card fragment
    // makes; null for any other item.
    static std::shared_ptr<rt::DisplayObject> fragmentCardIcon(std::int32_t itemId);
};

}  // namespace view
