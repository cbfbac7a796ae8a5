// The level-unlock and card-upgrade guides' flow: a guide's first step jumps
// to the feature's scene, then each step points at one named control of a
// scene or window another feature owns and waits for the click name of its
// row of the level-guide table. The adventure reward wheel's events move the
// wheel steps on and insert the chest's step. Installed as the start and the
// stop of global::LevelGuideManager, whose steps it moves; nothing of it is
// sent to the server.
#pragma once

#include <memory>
#include <string>

#include "runtime/ListenerKey.h"
#include "tutorial/GuideFlow.h"

namespace lightmvc {
class ViewDispatcher;
}

namespace tutorial {

class LevelGuideFlow : public GuideFlow {
public:
    // The one flow; made on first use.
    static LevelGuideFlow& getInstance();
    // Stops and drops the flow: the state of a fresh process.
    static void reset();
    // Hands the start and the stop to the level guide's manager.
    static void install();

    // Runs the first step's begin (the scene jump and the step after it),
    // then starts the guide.
    void begin(int firstStep);
    // Stops a running guide: the warning, the tick, the listeners and the
    // clips go, the running flag and the minor step are cleared.
    void end();

    // The step the clips were last placed for (a step whose target is not
    // there yet keeps the one before).
    int pointedStep() const { return pointedStep_; }

    // The dialogue's height at the wheel steps, while the wheel turns.
    static constexpr double WheelDialogueY = 650;
    // The dialogue's height at the gold-mine guide's last step and at the
    // bond guide's last step.
    static constexpr double LowDialogueY = 300;

protected:
    int currentStep() const override;
    void point() override;
    void showStep() override;
    bool advanceOn(const std::string& name) override;
    void skip() override;
    std::string warningText() const override;
    bool& warningFlag() const override;
    bool resultWindowOpen() const override;
    void clickReached() override;

private:
    void onWheelClosed(rt::Event& e);
    void onWheelChest(rt::Event& e);
    void removeWheelListeners();
    // The step's target, or null while it is not there.
    static std::shared_ptr<rt::DisplayObject> findTarget(int step);

    mutable bool warning_ = false;
    // The step whose text the dialogue shows.
    int shownStep_ = -1;
    int pointedStep_ = -1;
    lightmvc::ViewDispatcher* listenedViews_ = nullptr;
    rt::ListenerKey wheelKey_ = rt::ListenerKey::unique();
};

}  // namespace tutorial
