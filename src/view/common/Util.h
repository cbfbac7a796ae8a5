// The shared operations of the views that read models and tables: reward
// icons and texts, the gift-pack bundle, the level-up window, the busy mask,
// the flying icon and the press effect, the end and the clearing of the
// game, and the feature shortcuts (recharge, guild war, adventure chapter,
// chat ban, guild chat, sharing). It derives from the globals' Util, so
// feature code sees one class of the name.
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

namespace models {
class RewardsPackData;
}  // namespace models

namespace view {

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
    static std::shared_ptr<models::RewardsPackData> createPackData(std::int32_t giftPackId);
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
