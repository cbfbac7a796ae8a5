// What the end and the clearing of the game (Util::exitGame, clearGame,
// clearTopTip) reach in the libraries above the shared views: the core
// module's models, the battle switch's clearing steps, the channel's hook
// before the exit and the main shell's flag. The shell and the battle switch
// install them at start-up; until then clearGame runs its own views and
// battle-view steps and the rest does nothing.
#pragma once

#include <functional>

namespace view {

class GameClearHooks {
public:
    GameClearHooks() = delete;

    using Step = std::function<void()>;

    // Unmaps and destroys every core model (the core module's clearModel).
    static void installClearModel(Step clearModel);

    // The battle switch's two clearing operations and its battle flag:
    // the views cleared as before a battle, the battle view cleared with the
    // layers built anew, and the mark that the client is out of battle. An
    // empty step falls back to the default below.
    struct BattleSwitchClearing {
        Step clearViews;
        Step clearBattleView;
        Step outOfBattle;
    };
    static void installBattleSwitchClearing(BattleSwitchClearing steps);

    // The channel's operation before the application ends.
    static void installBeforeExit(Step beforeExit);
    // Marks the main shell to open the home scene at its next initialise.
    static void installMainShellReinit(Step reinit);

    // The views as a battle switch clears them: the animations, frame
    // timers and tweens stopped, every recorded popup window closed, the
    // scenes dropped, the layers taken down, the image cache emptied, the
    // module "coremodule" unloaded and a collection asked for.
    static void defaultClearViews();
    // The layers built anew and empty on the game root, with the scene
    // manager on the new scene layer (there is no battle view to remove
    // below the battle library).
    static void defaultClearBattleView();

    // What clearGame and the others run: the installed step or the default.
    static void clearModel();
    static void clearViews();
    static void clearBattleView();
    static void outOfBattle();
    static void beforeExit();
    static void mainShellReinit();

    // Nothing installed: the state of a fresh process.
    static void reset();
};

}  // namespace view
