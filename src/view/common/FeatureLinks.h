// The feature windows the shared views open, which live in feature libraries
// above this one: the card details, the level-up window and the encounter
// map scene; and the share checks of the login road's share manager and
// channel object. The features install them at start-up; until then the
// calls do nothing (the share checks answer false).
#pragma once

#include <any>
#include <functional>

namespace view {

struct FeatureLinks {
    // Opens the card details window with an owned card or a card table row.
    std::function<void(const std::any& cardOrRow)> openCardDetails;
    // Whether a level-up window is recorded as open.
    std::function<bool()> levelUpWindowOpen;
    // Opens a level-up window.
    std::function<void()> openLevelUpWindow;
    // Has the open level-up window's mediator refresh it (which also clears
    // the player model's level-change mark).
    std::function<void()> refreshLevelUpWindow;
    // Moves the open encounter map scene to the newly opened map; nothing
    // when that scene is not open.
    std::function<void()> encounterSceneGotoNewMap;
    // The share service's OS-version rule; sharing is refused until installed.
    std::function<bool()> checkMacVersionCould;
    // Whether the channel platform object supports sharing; refused until installed.
    std::function<bool()> platformSupportShare;
    // Closes the adventure stage window when it is open.
    std::function<void()> closeAdventureStageWindow;
    // Hands a recharge tier id to the channel's purchase; nothing until installed.
    std::function<void(int tierId)> payChongzhi;
    // The share service's recruitment share of the own invitation code; nothing until installed.
    std::function<void()> shareZhanyouZhaomu;

    static FeatureLinks& instance();
    // No links: the state of a fresh process.
    static void reset();
};

}  // namespace view
