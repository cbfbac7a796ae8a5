#include "TutorialWalk.h"

#include <cmath>

#include "core/AnimateManager.h"
#include "global/PlayerGuideManager.h"
#include "runtime/MovieClip.h"
#include "tutorial/GuideFlow.h"
#include "tutorial/GuideMc.h"
#include "tutorial/JiantouMc.h"
#include "tutorial/TutorialFlow.h"
#include "ui/Button.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/SystemTables.h"

namespace {

using tutorial::TutorialFlow;

constexpr const char* kPictured[] = {"tutorial-1001-btn_qiyu", "tutorial-1002-ItemFuben",
                                     "tutorial-1003-btn_tiaozhan", "tutorial-warning"};

// The arrow while the guide runs, once it stands on the corner of `aimed`
// that its aim at the step chooses (a repeated aim at an unchanged target
// leaves it there).
std::shared_ptr<rt::DisplayObject> arrowOn(const std::shared_ptr<rt::DisplayObject>& aimed, int step = 0) {
    TutorialFlow& flow = TutorialFlow::getInstance();
    if (!aimed || !flow.running() || !flow.arrow() || !flow.arrow()->visible()) return nullptr;
    const tutorial::JiantouMc& arrow = *flow.arrow();
    const auto aim =
        tutorial::JiantouMc::aimAt(aimed->getBounds(tutorial::guideSpace()), arrow.rotation(), step);
    if (std::abs(arrow.x() - aim.x) > 0.5 || std::abs(arrow.y() - aim.y) > 0.5) return nullptr;
    return flow.arrow();
}

// The picture name of the step pointed at: the step and its row's click name.
std::string stepScreen(int step) {
    const auto row = xmldata::XMLDataManager::getXinshouyindaoById(step);
    return "tutorial-" + std::to_string(step) + "-" + (row ? row->target : std::string());
}

}  // namespace

std::shared_ptr<rt::DisplayObject> tutorialScreen(const std::string& screen) {
    if (screen.rfind("tutorial-", 0) != 0) return nullptr;
    TutorialFlow& flow = TutorialFlow::getInstance();
    const global::PlayerGuideManager& guide = global::PlayerGuideManager::getInstance();
    if (!flow.running()) return nullptr;
    const auto& dialogue = flow.guideMc();
    if (screen == "tutorial-target") return guide._warning ? nullptr : flow.currentObj();
    if (screen == "tutorial-continue") return guide._warning ? dialogue->btn_jixu()->view() : nullptr;
    if (screen == "tutorial-ok")
        return dialogue->btn_queding()->visible() ? dialogue->btn_queding()->view() : nullptr;
    // The arrow stands on its target's corner with its body outside it: a
    // tap on it (deaf to the pointer) reaches what lies beside the target.
    if (screen == "tutorial-beside") return guide._warning ? nullptr : flow.arrow();
    if (MainShellWalk::awaited() != screen) return nullptr;
    if (screen == "tutorial-warning") return guide._warning ? arrowOn(dialogue->btn_jixu()->view()) : nullptr;
    const int step = guide.getCurrentStep();
    if (guide._warning || screen != stepScreen(step)) return nullptr;
    const auto target = TutorialFlow::findTarget(step);
    if (!target || target != flow.currentObj()) return nullptr;
    // A target still sliding in (the stage rows) is aimed at again by the next tick.
    if (core::AnimateManager::isHeld(target.get())) return nullptr;
    return arrowOn(target, step);
}

std::vector<ScreenShots::Screen> tutorialScreens() {
    std::vector<ScreenShots::Screen> screens;
    for (const char* name : kPictured)
        screens.push_back({name, [screen = std::string(name)] { return tutorialScreen(screen); }});
    return screens;
}

std::vector<MainShellWalk::Step> tutorialRoadWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 30;
    return {
        {K::WaitShown, "the tutorial's first step", "tutorial-1001-btn_qiyu", 0},
        {K::WaitFrames, "the tutorial's first step shown", "", settle},
        {K::Tap, "tap beside the arrow's target", "tutorial-beside", 0},
        {K::WaitShown, "the skip warning", "tutorial-warning", 0},
        {K::WaitFrames, "the skip warning shown", "", settle},
        {K::Tap, "skip the tutorial", "tutorial-ok", 0},
        {K::WaitFrames, "the tutorial skipped", "", settle},
    };
}

std::vector<MainShellWalk::Step> tutorialWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 30;
    // The encounter map's chapter list and its stage rows come in with its reply.
    constexpr int kMapFrames = 600;
    return {
        {K::WaitShown, "the tutorial's first step", "tutorial-1001-btn_qiyu", 0},
        {K::WaitFrames, "the tutorial's first step shown", "", settle},
        {K::Tap, "tap the encounter map's tab", "tutorial-target", 0},
        {K::WaitShown, "the first stage pointed at", "tutorial-1002-ItemFuben", kMapFrames},
        {K::WaitFrames, "the first stage pointed at shown", "", settle},
        {K::Tap, "tap beside the arrow's target", "tutorial-beside", 0},
        {K::WaitShown, "the skip warning", "tutorial-warning", 0},
        {K::WaitFrames, "the skip warning shown", "", settle},
        {K::Tap, "continue the tutorial", "tutorial-continue", 0},
        {K::WaitShown, "the first stage pointed at again", "tutorial-1002-ItemFuben", 0},
        {K::WaitFrames, "the first stage pointed at again shown", "", settle},
        {K::Tap, "open the first stage", "tutorial-target", 0},
        {K::WaitShown, "the challenge pointed at", "tutorial-1003-btn_tiaozhan", 0},
        {K::WaitFrames, "the challenge pointed at shown", "", settle},
        {K::Tap, "tap beside the challenge", "tutorial-beside", 0},
        {K::WaitShown, "the skip warning again", "tutorial-warning", 0},
        {K::WaitFrames, "the skip warning again shown", "", settle},
        {K::Tap, "skip the tutorial", "tutorial-ok", 0},
        {K::WaitFrames, "the tutorial skipped", "", settle},
    };
}
