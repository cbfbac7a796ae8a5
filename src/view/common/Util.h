// The shared operations of the views that read models and tables: reward
// icons and texts, the gift-pack bundle, the level-up window, the busy mask,
// the flying icon and the press effect, and the end and the clearing of the
// game. It derives from the globals' Util, so feature code sees one class of
// the name.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "global/Util.h"

namespace rt {
class DisplayObject;
struct Rectangle;
}  // namespace rt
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

    // The busy indicator of the network-busy layer; nothing while the layers
    // are down.
    static void showWebWait();
    static void hideWebWait();

    // The object flies from the `from` rectangle to the centre of the `to`
    // rectangle (both in screen coordinates) on the float layer itself, so a
    // floating text does not stop it: 500 ms there, 500 ms fading out, then
    // it goes and `done` runs. Nothing while the layers are down.
    static void fly(const std::shared_ptr<rt::DisplayObject>& object, const rt::Rectangle& from,
                    const rt::Rectangle& to, std::function<void()> done = {});

    // The press effect: a press on the object scales it to 0.8 over 0.3 s,
    // a release anywhere on the stage plays it back. Setting again replaces
    // the object's effect; kill takes it off.
    static void setDiaplayButtonEffect(const std::shared_ptr<rt::DisplayObject>& object);
    static void killDiaplayButtonEffect(rt::DisplayObject& object);
    static bool hasDiaplayButtonEffect(const rt::DisplayObject& object);

    // Ends the application: the refresh after the background goes off, the
    // exit notice goes on the game root, the channel's before-exit hook runs,
    // the application ends after the delay in seconds (at once for 0 or
    // less) and every sound stops.
    static void exitGame(double delaySeconds = 0.5);
    // The channel's hook before the exit (GameClearHooks::beforeExit); a
    // failure there is ignored.
    static void beforeExit();
    // Takes the game down so that the core module can be loaded again from
    // nothing: the dispatcher's listeners, the views (as the battle switch
    // clears them), the battle view with the layers built anew and empty,
    // the core models and the value-object store; out of battle.
    static void clearGame();
    // Marks the main shell to open the home scene at its next initialise,
    // hides the top dialog (forgetting its callbacks) and takes every object
    // off the top layer from the bottom, destroying each; a failing destroy
    // is ignored.
    static void clearTopTip();
};

}  // namespace view
