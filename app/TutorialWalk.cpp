#include "TutorialWalk.h"

#include <cmath>

#include "core/AnimateManager.h"
#include "global/PlayerGuideManager.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/MovieClip.h"
#include "tutorial/GuideFlow.h"
#include "tutorial/GuideMc.h"
#include "tutorial/JiantouMc.h"
#include "tutorial/TutorialFlow.h"
#include "ui/Button.h"
#include "ui/WindowManager.h"
#include "view/meiren/HuodeKapaiWindow.h"
#include "view/qiyu/Item_Copy_QiyuScene.h"
#include "view/qiyu/Wnd_QiyuScene.h"
#include "view/xuanxiu/XuanxiuWindows.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/SystemTables.h"

namespace {

using tutorial::TutorialFlow;

// The steps the new player follows, in order, with the click name each waits
// for. A pointed step is pictured as "tutorial-<step>-<click name>" and its
// target tapped; a hidden step waits for the result window it names to be
// closed: after a battle the victory window, the level-up window or the
// card obtained.
enum class Road { Pointed, Victory, LevelUp, CardObtained, Final };
struct RoadStep {
    int step;
    const char* target;
    Road road = Road::Pointed;
};
constexpr RoadStep kRoad[] = {
    {1001, "btn_qiyu"},
    {1002, "ItemFuben"},
    {1003, "btn_tiaozhan"},
    {1004, "closeShengliWindow", Road::Victory},
    {1005, "btn_meiren"},
    {1006, "btn_xuanxiu"},
    {1007, "btn_haixuan"},
    {1008, "btn_chouqu"},
    {1009, "chouqu"},
    {1010, "closeHuodeKapai", Road::CardObtained},
    {1011, "btn_close"},
    {1012, "btn_close"},
    {1013, "btn_buzhen"},
    {1014, "buzhenItem2"},
    {1015, "btn_choose"},
    {1016, "btn_queding"},
    {1017, "btn_qiyu"},
    {1018, "ItemFuben"},
    {1019, "btn_tiaozhan"},
    {1020, "closeShengliWindow", Road::Victory},
    {1021, "closeShengjiWindow", Road::LevelUp},
    {1022, "ItemFuben"},
    {1023, "btn_tiaozhan"},
    {1024, "closeShengliWindow", Road::Victory},
    {1025, "btn_goumai"},
    {1026, "btn_queding"},
    {1027, "btn_chushou"},
    {1028, "btn_queding"},
    {1029, "ItemFuben"},
    {1030, "btn_tiaozhan"},
    {1031, "closeShengliWindow", Road::Victory},
    {1032, "closeHuodeKapai", Road::CardObtained},
    {1033, "btn_dongfu"},
    {1034, "btn_1"},
    {1035, "btn_2"},
    {1036, "btn_dazao"},
    {1037, "btn_meiren"},
    {1038, "pos_wuqi"},
    {1039, "btn_choose"},
    {1040, "btn_qiyu"},
    {1041, "done", Road::Final},
};

// The steps of the six-card pick: its draw button, then one of its cards.
constexpr int kDrawStep = 1008;
constexpr int kPickStep = 1009;

std::string roadScreen(const RoadStep& s) {
    return "tutorial-" + std::to_string(s.step) + "-" + s.target;
}

// The arrow while the guide runs, once it stands on the corner of `aimed`
// that its aim at the step chooses (a repeated aim at an unchanged target
// leaves it there). At the draw hub's step the arrow aims at the free draw's
// label inside the target, as the arrow itself does.
std::shared_ptr<rt::DisplayObject> arrowOn(const std::shared_ptr<rt::DisplayObject>& aimed, int step = 0) {
    TutorialFlow& flow = TutorialFlow::getInstance();
    if (!aimed || !flow.running() || !flow.arrow() || !flow.arrow()->visible()) return nullptr;
    const rt::DisplayObject* spot = aimed.get();
    if (step == tutorial::JiantouMc::LabelStep)
        if (const auto* holder = dynamic_cast<const rt::DisplayObjectContainer*>(spot))
            if (const auto label = holder->getChildByName("fnt_mianfei")) spot = label.get();
    const tutorial::JiantouMc& arrow = *flow.arrow();
    const auto aim =
        tutorial::JiantouMc::aimAt(spot->getBounds(tutorial::guideSpace()), arrow.rotation(), step);
    if (std::abs(arrow.x() - aim.x) > 0.5 || std::abs(arrow.y() - aim.y) > 0.5) return nullptr;
    return flow.arrow();
}

// The picture name of the step pointed at: the step and its row's click name.
std::string stepScreen(int step) {
    if (step == TutorialFlow::FinalStep) return "tutorial-" + std::to_string(step) + "-done";
    const auto row = xmldata::XMLDataManager::getXinshouyindaoById(step);
    return "tutorial-" + std::to_string(step) + "-" + (row ? row->target : std::string());
}

// The step's target once the arrow has settled on it: the current target is
// the step's, it no longer slides in, and the arrow stands on its corner.
std::shared_ptr<rt::DisplayObject> settledTarget() {
    TutorialFlow& flow = TutorialFlow::getInstance();
    const global::PlayerGuideManager& guide = global::PlayerGuideManager::getInstance();
    if (guide._warning) return nullptr;
    const int step = guide.getCurrentStep();
    if (step == TutorialFlow::FinalStep) {
        // Over the encounter map, once its stage rows have slid in.
        if (const auto* map = view::Wnd_QiyuScene::openScene())
            for (int i = 0; const auto row = map->getGuanqiaItem(i); ++i)
                if (core::AnimateManager::isHeld(row.get())) return nullptr;
        const auto& ok = flow.guideMc()->btn_queding();
        return ok->visible() && flow.currentObj() == ok->view() ? arrowOn(ok->view()) : nullptr;
    }
    const auto target = TutorialFlow::findTarget(step);
    if (!target || target != flow.currentObj()) return nullptr;
    // A target still sliding in (the stage rows) is aimed at again by the next tick.
    if (core::AnimateManager::isHeld(target.get())) return nullptr;
    // The six-card pick draws once its cards have turned face up (its draw
    // button comes on), and takes a pick once they are spread again (its
    // change button comes back).
    if (step == kDrawStep || step == kPickStep) {
        const auto pick = ui::WindowManager::getCurrentOpenedWindowByClass<view::NewXuanxiuWindow>();
        if (!pick || !(step == kDrawStep ? pick->_btn_chouqu : pick->_btn_huanyipi)->isEnabled())
            return nullptr;
    }
    return arrowOn(target, step);
}

}  // namespace

std::shared_ptr<rt::DisplayObject> tutorialScreen(const std::string& screen) {
    if (screen.rfind("tutorial-", 0) != 0) return nullptr;
    // The card obtained of a hidden step, over the draw's pick or after a battle.
    if (screen == "tutorial-card")
        return ui::WindowManager::getCurrentOpenedWindowByClass<view::HuodeKapaiWindow>();
    TutorialFlow& flow = TutorialFlow::getInstance();
    const global::PlayerGuideManager& guide = global::PlayerGuideManager::getInstance();
    if (!flow.running()) return nullptr;
    const auto& dialogue = flow.guideMc();
    if (screen == "tutorial-target") return guide._warning ? nullptr : flow.currentObj();
    if (screen == "tutorial-settled") return settledTarget() ? flow.currentObj() : nullptr;
    if (screen == "tutorial-continue") return guide._warning ? dialogue->btn_jixu()->view() : nullptr;
    if (screen == "tutorial-ok")
        return dialogue->btn_queding()->visible() ? dialogue->btn_queding()->view() : nullptr;
    // The arrow stands on its target's corner with its body outside it: a
    // tap on it (deaf to the pointer) reaches what lies beside the target.
    if (screen == "tutorial-beside") return guide._warning ? nullptr : flow.arrow();
    if (MainShellWalk::awaited() != screen) return nullptr;
    if (screen == "tutorial-warning") return guide._warning ? arrowOn(dialogue->btn_jixu()->view()) : nullptr;
    if (screen != stepScreen(guide.getCurrentStep())) return nullptr;
    return settledTarget();
}

std::vector<ScreenShots::Screen> tutorialScreens() {
    std::vector<ScreenShots::Screen> screens;
    const auto add = [&screens](const std::string& name) {
        screens.push_back({name, [name] { return tutorialScreen(name); }});
    };
    for (const RoadStep& s : kRoad)
        if (s.road == Road::Pointed || s.road == Road::Final) add(roadScreen(s));
    add("tutorial-warning");
    return screens;
}

std::vector<MainShellWalk::Step> tutorialRoadWalk() {
    using K = MainShellWalk::Step::Kind;
    constexpr int settle = 30;
    // A pointed step is pictured as soon as the arrow stands still on its
    // target, which waits for the target itself to stand still.
    constexpr int pictured = 10;
    // Waits on a reply or a scene's build; a battle plays out in full while
    // the tutorial runs (it offers no skip then).
    constexpr int kReplyFrames = 900;
    constexpr int kBattleFrames = 6000;
    std::vector<MainShellWalk::Step> steps;
    const auto add = [&steps](K kind, std::string name, std::string target, int frames) {
        steps.push_back({kind, std::move(name), std::move(target), frames});
    };
    for (const RoadStep& s : kRoad) {
        const std::string step = std::to_string(s.step);
        const std::string screen = roadScreen(s);
        switch (s.road) {
            case Road::Victory:
                add(K::WaitShown, step + ": the victory", "stage-victory", kBattleFrames);
                add(K::WaitFrames, step + ": the victory shown", "", settle);
                add(K::Tap, step + ": close the victory", "stage-victory", 0);
                continue;
            case Road::LevelUp:
                add(K::WaitShown, step + ": the level-up", "level-up", kReplyFrames);
                add(K::WaitFrames, step + ": the level-up shown", "", settle);
                add(K::Tap, step + ": close the level-up", "level-up", 0);
                continue;
            case Road::CardObtained:
                add(K::WaitShown, step + ": the card obtained", "tutorial-card", kBattleFrames);
                add(K::WaitFrames, step + ": the card obtained shown", "", settle);
                add(K::Tap, step + ": close the card obtained", "WindowHuodeKapai.fnt_desc", 0);
                continue;
            case Road::Final:
                add(K::WaitShown, step + ": the final dialogue", screen, kReplyFrames);
                add(K::WaitFrames, step + ": the final dialogue shown", "", pictured);
                add(K::Tap, step + ": the final dialogue's OK", "tutorial-ok", 0);
                add(K::WaitFrames, step + ": the guide ended", "", settle);
                continue;
            case Road::Pointed:
                break;
        }
        add(K::WaitShown, step + ": pointed at", screen, kReplyFrames);
        add(K::WaitFrames, step + ": pointed at shown", "", pictured);
        if (s.step == 1001) {
            // Once on the road: a tap beside the target warns, and the player continues.
            add(K::Tap, step + ": tap beside the target", "tutorial-beside", 0);
            add(K::WaitShown, step + ": the skip warning", "tutorial-warning", 0);
            add(K::WaitFrames, step + ": the skip warning shown", "", settle);
            add(K::Tap, step + ": continue the tutorial", "tutorial-continue", 0);
            add(K::WaitShown, step + ": pointed at again", "tutorial-settled", 0);
        }
        add(K::Tap, step + ": tap the target", "tutorial-target", 0);
        // The sale's floating text goes before the next step is pictured.
        if (s.step == 1028) add(K::WaitFrames, step + ": the sale's text gone", "", 75);
    }
    // The account switch starts from the home's system menu.
    add(K::Tap, "back home after the tutorial", "btn_dongfu", 0);
    add(K::WaitShown, "home after the tutorial", "home", 0);
    add(K::WaitFrames, "home after the tutorial shown", "", settle);
    return steps;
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
