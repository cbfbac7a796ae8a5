// The switch into a battle and back: it tears the 2D game down (windows,
// scenes, layers, timers, animations, tweens, cached bitmaps and the core
// module with its mediators; the models and the store stay), shows the
// loading clip, plays the stage's start story when one is due and starts the
// battle; at the end or on skip it rebuilds the core module and the layers,
// plays the stage's end story when one is due, binds the main shell again,
// jumps to the mode's scene and opens the mode's windows and result screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace rt {
class MovieClip;
}
namespace xmldata {
struct Node_cloth;
}

namespace shell {

class SwitchSceneController {
public:
    static constexpr const char* LOADING_CLASS = "FightLoading";

    static SwitchSceneController& getInstance();
    // A fresh controller, out of battle: the state of a fresh process.
    static void resetInstance();

    // The battle type number (1 to 8) of a mode keyword; 0 for another text.
    static std::int32_t battleTypeOf(const std::string& keyword);

    // Enters the battle of the mode. A stored record the replay cannot play
    // tears nothing down: the player stays where they are, out of battle,
    // and the error display shows its reaction to a reply it cannot process.
    void enterBattle(const std::string& keyword);
    // Leaves the battle (its end or its skip) and returns to the 2D game.
    void enterFlash();
    // The tear-down of the 2D game; also the game clear's.
    void clearFlashView();
    // Removes the battle and builds the display layers anew; also the game clear's.
    void clearBattleView();

    // The game clear's last battle step: no loading clip, no story screen,
    // no story awaited, out of battle.
    void leaveBattleCleared();

    // True from the first step of entering until the last step of the return.
    bool isInBattle() const;
    void setIsInBattle(bool value);
    // The clothes-burst switch on and the battle under way decided for it.
    bool couldShowBaoyifu() const;
    // The cloth row of the stage just fought, or null.
    std::shared_ptr<const xmldata::Node_cloth> getBaoyifuNode() const;

    // The keyword of the battle under way (or the last one).
    std::string battleType;
    bool needShowBoayi = false;
    // The loading clip while it is shown.
    const std::shared_ptr<rt::MovieClip>& waitDisplay() const { return waitDisplay_; }

private:
    void showSwitchLoading();
    void hideSwitchLoading();
    void startBattle(std::int32_t type);
    bool needShowBaoyifu(std::int32_t stageId) const;
    std::int32_t cachedStageId() const;
    void onStoryComplete(std::int32_t stageId, std::int32_t type);
    void sendStorySeen(std::int32_t stageId);
    // The return of the battle type: the scene, the mode's windows, the result window.
    void proccessBack();
    void proccessBackCopy();

    std::shared_ptr<rt::MovieClip> waitDisplay_;
};

// Installs the switch into the lower layers: the battle screen's return,
// the replay's clothes-burst query and the game clear's battle steps.
void installBattleSwitch();
// The debug command "story" (playDebugStory): the story of stage 1001 before
// its battle, over the game root; nothing when the table has none.
void playDebugStory();
void installStoryDebugCommand();

}  // namespace shell
