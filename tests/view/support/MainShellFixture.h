// The main shell in a test: the UI framework's fixture with the display
// layers up and the five main scenes in the scene manager's pool, the
// models' small data tables with the shell's constants, language texts,
// switches and tutorial steps, and a player entering the game.
#pragma once

#include <memory>
#include <string>

#include "global/FlowTextService.h"
#include "messages/PlayerMessages.h"
#include "ui/support/UiFixture.h"

namespace rt {
class DisplayObject;
}
namespace ui {
class Wnd_Base;
}

// The player of the tests: level 9 (below the arena's 10), 300 of 900
// experience, VIP 1 with its reward unclaimed, the tutorial complete.
msg::UserS2C shellPlayer();

class MainShellTest : public UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces one of the shell's constants (the others as SetUp loads them).
    static void setConstant(const std::string& id, const std::string& value);
    // Whether the switch table turns the VIP icon on; set before SetUp's tables load.
    static void loadSwitches(bool vipIcon, bool tietuGonggao);
    // Maps the player model and the shell's mediators, merges the init reply
    // with the player and binds the main UI layer, as the game start does.
    void enterGame(const msg::UserS2C& player = shellPlayer());
    // The models' init reply alone, then the bind of the main UI layer.
    void initReplyOnly(const msg::UserS2C& player);
    void bindShell();
    // A later reply carrying the player's record.
    void playerReply(const msg::UserS2C& player);

    // A press and release on the middle of the object, one frame each.
    void tap(const rt::DisplayObject& object);
    // Raises "jumpScene" on the view dispatcher; a negative page sends none.
    void jump(const std::string& label, int page = -1);

    // The open scene of the name, or null.
    std::shared_ptr<ui::Wnd_Base> scene(const std::string& name) const;
    // The names of the open scenes, in the scene labels' order.
    std::string openScenes() const;

    std::shared_ptr<global::FlowTextRecorder> flows;
};
