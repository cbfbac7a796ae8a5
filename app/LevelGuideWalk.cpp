#include "LevelGuideWalk.h"

#include "core/AnimateManager.h"
#include "global/LevelGuideManager.h"
#include "runtime/MovieClip.h"
#include "tutorial/GuideMc.h"
#include "tutorial/JiantouMc.h"
#include "tutorial/LevelGuideFlow.h"
#include "ui/Button.h"
#include "ui/JinggaoWindow.h"
#include "ui/WindowManager.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/SystemTables.h"

namespace {

using global::LevelGuideManager;
using tutorial::LevelGuideFlow;

constexpr const char* kPictured[] = {"guide-offer-10001", "guide-10002-btn_dianjichakan",
                                     "guide-10003-btn_closeBox", "guide-10004-btn_queding"};

const ui::JinggaoWindow* openAlert() {
    return dynamic_cast<const ui::JinggaoWindow*>(ui::WindowManager::currentAlert);
}

// The arrow while the guide runs: its picture waits for it to stand still,
// and every tick's aim at an unchanged target leaves it where it stands.
std::shared_ptr<rt::DisplayObject> shownArrow() {
    LevelGuideFlow& flow = LevelGuideFlow::getInstance();
    if (!flow.running() || !flow.arrow() || !flow.arrow()->visible()) return nullptr;
    return flow.arrow();
}

// The picture name of the step pointed at: the step and its row's click name.
std::string stepScreen(int step) {
    const auto row = xmldata::XMLDataManager::getXinshouyindao_lvById(step);
    return "guide-" + std::to_string(step) + "-" + (row ? row->target : std::string());
}

}  // namespace

std::shared_ptr<rt::DisplayObject> levelGuideScreen(const std::string& screen) {
    if (screen.rfind("guide-", 0) != 0) return nullptr;
    LevelGuideFlow& flow = LevelGuideFlow::getInstance();
    if (screen.rfind("guide-offer", 0) == 0) {
        const auto* alert = openAlert();
        if (!alert || LevelGuideManager::isGuiding()) return nullptr;
        if (screen == "guide-offer-ok") return alert->_btn_queding;
        // The offer's alert, known by its OK button.
        if (screen != "guide-offer-" + std::to_string(LevelGuideManager::mainStep())) return nullptr;
        return alert->_btn_queding;
    }
    if (!flow.running()) return nullptr;
    const auto& dialogue = flow.guideMc();
    if (screen == "guide-target") return flow.currentObj();
    if (screen == "guide-ok")
        return dialogue->btn_queding()->visible() ? dialogue->btn_queding()->view() : nullptr;
    if (MainShellWalk::awaited() != screen) return nullptr;
    const int step = LevelGuideManager::currentStep();
    if (screen != stepScreen(step)) return nullptr;
    const auto target = flow.currentObj();
    if (!target || core::AnimateManager::isHeld(target.get())) return nullptr;
    return shownArrow();
}

std::vector<ScreenShots::Screen> levelGuideScreens() {
    std::vector<ScreenShots::Screen> screens;
    for (const char* name : kPictured)
        screens.push_back({name, [screen = std::string(name)] { return levelGuideScreen(screen); }});
    return screens;
}

std::vector<MainShellWalk::Step> guideArenaWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 30;
    return {
        {K::Tap, "open the bag", "btn_baoguo", 0},
        {K::WaitShown, "bag", "home-bag", 0},
        {K::WaitFrames, "bag shown", "", settle},
        {K::DragUp, "scroll the bag down", "bag-list", 900},
        {K::WaitFrames, "bag scrolled", "", 60},
        {K::WaitShown, "the pill's row", "bag-pill-use", 0},
        {K::Tap, "use the pills", "bag-pill-use", 0},
        {K::WaitShown, "level-up", "home-levelup", 0},
        {K::WaitFrames, "level-up shown", "", settle},
        {K::Tap, "close the level-up", "home-levelup", 0},
        {K::WaitShown, "the arena's guide offered", "guide-offer-10001", 0},
        {K::WaitFrames, "the offer shown", "", settle},
        {K::Tap, "accept the guide", "guide-offer-ok", 0},
        {K::WaitShown, "the rank chests pointed at", "guide-10002-btn_dianjichakan", 600},
        {K::WaitFrames, "the rank chests pointed at shown", "", settle},
        {K::Tap, "open the rank chests", "guide-target", 0},
        {K::WaitShown, "the chests' close pointed at", "guide-10003-btn_closeBox", 600},
        {K::WaitFrames, "the chests' close pointed at shown", "", settle},
        {K::Tap, "close the rank chests", "guide-target", 0},
        {K::WaitShown, "the guide's last step", "guide-10004-btn_queding", 0},
        {K::WaitFrames, "the guide's last step shown", "", settle},
        {K::Tap, "end the guide", "guide-ok", 0},
        {K::WaitFrames, "the guide over", "", settle},
    };
}
