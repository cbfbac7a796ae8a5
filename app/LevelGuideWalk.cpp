#include "LevelGuideWalk.h"

#include <cmath>

#include "core/AnimateManager.h"
#include "global/LevelGuideManager.h"
#include "net/ImageCache.h"
#include "runtime/MovieClip.h"
#include "tutorial/GuideFlow.h"
#include "tutorial/GuideMc.h"
#include "tutorial/JiantouMc.h"
#include "tutorial/LevelGuideFlow.h"
#include "ui/Button.h"
#include "ui/GrideViewMax.h"
#include "ui/JinggaoWindow.h"
#include "ui/LayerController.h"
#include "ui/ScrollControllerMax.h"
#include "ui/TopTip.h"
#include "ui/WindowManager.h"
#include "ui/_McBase.h"
#include "view/common/CommonRewardWindow.h"
#include "view/maoxian/Maoxian2Window.h"
#include "view/qiyu/Item_Copy_QiyuScene.h"
#include "view/qiyu/Wnd_QiyuScene.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/SystemTables.h"

namespace {

using global::LevelGuideManager;
using tutorial::LevelGuideFlow;

using K = MainShellWalk::Step::Kind;
using Steps = std::vector<MainShellWalk::Step>;
constexpr int kSettle = 30;
// A step's target may come with a reply or after a scene's slide, its
// picture once the screen's icons are in.
constexpr int kStepWait = 2400;

struct Pointed {
    int step;
    const char* click;
};
constexpr Pointed kArena[] = {{10002, "btn_dianjichakan"}, {10003, "btn_closeBox"}, {10004, "btn_queding"}};
constexpr Pointed kSkills[] = {{6002, "btn_1"},      {6003, "btn_2"},      {6004, "btn_hecheng"},
                               {6005, "btn_meiren"}, {6006, "btn_switch"}, {6007, "pos_skill1"},
                               {6008, "btn_choose"}, {6009, "btn_qiyu"},   {6010, "btn_queding"}};
constexpr Pointed kMines[] = {{20002, "mc_jinkuang"},
                              {20003, "btn_chakanguize"},
                              {20004, "btn_close"},
                              {20005, "itemrukou"},
                              {20006, "btn_queding"}};
constexpr Pointed kUpgrade[] = {
    {1000002, "btn_bianqian"}, {1000003, "btn_upgrade"},       {1000004, "mc_xuanzhekapai"},
    {1000005, "btn_choose"},   {1000006, "mc_xuanzhecailiao"}, {1000007, "btn_choose"},
    {1000008, "btn_queding"},  {1000009, "btn_shenji"},        {1000010, "btn_qiyu"},
    {1000011, "ItemFuben"},    {1000012, "btn_tiaozhan"}};
constexpr Pointed kBond[] = {{15201, "btn_buzhen"}, {15202, "buzhenItem"}, {15203, "btn_choose"},
                             {15202, "buzhenItem"}, {15203, "btn_choose"}, {15205, "btn_queding"},
                             {15301, "chuzhenMc"},  {15302, "jibanMC"},    {15303, "stage"}};
// The wheel's steps move on by themselves (the wheel closing); the chest's
// minor step comes between the first of them and the second trial.
constexpr Pointed kAdventure[] = {{5002, "mc_maoxian"},
                                  {5003, "btn_kaishi"},
                                  {5004, "btn_shilian"},
                                  {5005, "showzhuangpan"},
                                  {LevelGuideManager::ChestStep, "btn_rewardQueding"},
                                  {5006, "btn_shilian"},
                                  {5007, "showzhuangpan"},
                                  {5008, "btn_shilian"},
                                  {5009, "showzhuangpan"},
                                  {5010, "btn_shilian"},
                                  {5011, "showzhuangpan"},
                                  {5012, "btn_shilian"}};
constexpr int kOffers[] = {10001, 6001, 20001, 1000001, 15001, 5001};
// The prompt to leave the adventure that the guide's end leaves for the
// boss's victory.
constexpr const char* kAdventureExit = "guide-5013-exit";

std::string pointedScreen(const Pointed& p) {
    return "guide-" + std::to_string(p.step) + "-" + p.click;
}

std::vector<std::string> pictured() {
    std::vector<std::string> names;
    for (const int offer : kOffers) names.push_back("guide-offer-" + std::to_string(offer));
    for (const Pointed& p : kArena) names.push_back(pointedScreen(p));
    for (const Pointed& p : kSkills) names.push_back(pointedScreen(p));
    for (const Pointed& p : kMines) names.push_back(pointedScreen(p));
    for (const Pointed& p : kUpgrade) names.push_back(pointedScreen(p));
    for (const Pointed& p : kBond) names.push_back(pointedScreen(p));
    names.push_back("guide-gift");
    for (const Pointed& p : kAdventure) names.push_back(pointedScreen(p));
    names.push_back(kAdventureExit);
    return names;
}

// The offer accepted, then each pointed step pictured and its target tapped
// (the dialogue's own OK at the last).
template <std::size_t N>
void followGuide(Steps& steps, int offer, const Pointed (&pointed)[N]) {
    const std::string offerScreen = "guide-offer-" + std::to_string(offer);
    steps.push_back({K::WaitShown, "the guide offered", offerScreen, 0});
    steps.push_back({K::WaitFrames, "the offer shown", "", kSettle});
    steps.push_back({K::Tap, "accept the guide", "guide-offer-ok", 0});
    for (std::size_t i = 0; i < N; ++i) {
        const std::string screen = pointedScreen(pointed[i]);
        steps.push_back({K::WaitShown, "step " + screen, screen, kStepWait});
        steps.push_back({K::WaitFrames, "step " + screen + " shown", "", kSettle});
        const std::string click = pointed[i].click;
        // The wheel's steps: it stops and closes by itself.
        if (click == "showzhuangpan") continue;
        // A guide's last OK is the dialogue's own.
        const bool ownOk = i + 1 == N && click == "btn_queding";
        const char* tapped = ownOk ? "guide-ok" : click == "stage" ? "guide-dialogue" : "guide-target";
        steps.push_back({K::Tap, "follow " + screen, tapped, 0});
    }
    steps.push_back({K::WaitShown, "the guide over", "guide-over", 0});
    steps.push_back({K::WaitFrames, "the guide over shown", "", kSettle});
}

// Stage 1010 fought again from the encounter map, the battle skipped.
void fight(Steps& steps) {
    const Steps fight = {
        {K::Tap, "the encounter map", "btn_qiyu", 0},
        {K::WaitFrames, "the encounter map shown", "", 60},
        {K::Tap, "choose the first chapter", "chapter-row", 0},
        {K::WaitFrames, "first chapter chosen", "", 45},
        {K::Tap, "open the stage", "stage-row", 0},
        {K::WaitShown, "the stage's window", "stage-window-passed", 0},
        {K::WaitFrames, "the stage's window shown", "", kSettle},
        {K::Tap, "fight the stage", "btn_tiaozhan", 0},
    };
    steps.insert(steps.end(), fight.begin(), fight.end());
}

// The battle skipped and won, its victory closed.
void wonBattle(Steps& steps) {
    const Steps battle = {
        {K::WaitShown, "the battle", "battle", 2400},
        {K::WaitShown, "the battle's skip button", "battle-skip", 0},
        {K::Tap, "skip the battle", "battle-skip", 0},
        {K::WaitShown, "the stage won", "stage-victory", 2400},
        {K::WaitFrames, "the stage won shown", "", kSettle},
        {K::Tap, "close the victory", "stage-victory", 0},
    };
    steps.insert(steps.end(), battle.begin(), battle.end());
}

// Stage 1010 fought and won, the level-up window closed.
void wonFight(Steps& steps) {
    fight(steps);
    wonBattle(steps);
    const Steps levelUp = {
        {K::WaitShown, "the new level", "level-up", 0},
        {K::WaitFrames, "the new level shown", "", kSettle},
        {K::Tap, "close the level-up", "level-up", 0},
    };
    steps.insert(steps.end(), levelUp.begin(), levelUp.end());
}

const ui::JinggaoWindow* openAlert() {
    return dynamic_cast<const ui::JinggaoWindow*>(ui::WindowManager::currentAlert);
}

// The arrow while the guide runs (the dialogue at the steps that show it
// alone): its picture waits for it to stand still.
std::shared_ptr<rt::DisplayObject> shownArrow() {
    LevelGuideFlow& flow = LevelGuideFlow::getInstance();
    if (!flow.running() || !flow.arrow()) return nullptr;
    if (flow.arrow()->visible()) return flow.arrow();
    // The steps that show the dialogue alone.
    if (flow.guideMc() && flow.guideMc()->visible()) return flow.guideMc();
    return nullptr;
}

// The adventure's small stage rows slide in one after another whenever the
// list is set (on opening, after a trial, after the boss): a picture over
// them waits until the last has come to rest.
bool adventureRowsAtRest() {
    const auto stages = ui::WindowManager::getCurrentOpenedWindowByClass<view::Maoxian2Window>();
    if (!stages || !stages->_scrol_xiaoguan) return true;
    const ui::ScrollControllerMax& list = *stages->_scrol_xiaoguan;
    const auto* rows = list.gridView() ? list.gridView()->dataArray() : nullptr;
    for (int i = 0; rows && i < static_cast<int>(rows->size()); ++i) {
        const auto* row = dynamic_cast<const ui::_McBase*>(list.getRealyItemByIndex(i).get());
        if (row && row->scene() && row->scene()->x() != 0) return false;
    }
    return true;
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
    if (screen == "guide-gift") {
        // The bond's gift cards, before its offer.
        if (MainShellWalk::awaited() != screen || LevelGuideManager::isGuiding()) return nullptr;
        const auto gift = ui::WindowManager::getCurrentOpenedWindowByClass<view::CommonRewardWindow>();
        return gift ? gift->okButton() : nullptr;
    }
    if (screen == kAdventureExit || screen == "guide-exit-ok") {
        // The top-layer prompt, once the guide is over.
        const ui::TopTip& prompt = ui::TopTip::getInstance();
        if (!prompt.hasShow() || LevelGuideManager::isGuiding() || !prompt.okButton()) return nullptr;
        if (screen == kAdventureExit && (MainShellWalk::awaited() != screen || !adventureRowsAtRest()))
            return nullptr;
        return prompt.okButton()->container();
    }
    if (screen.rfind("guide-offer", 0) == 0) {
        const auto* alert = openAlert();
        if (!alert || LevelGuideManager::isGuiding()) return nullptr;
        if (screen == "guide-offer-ok") return alert->_btn_queding;
        // The offer's alert, known by its OK button, while the walk waits for it
        // (another chapter's alert may show with the step of an offer declined).
        if (MainShellWalk::awaited() != screen) return nullptr;
        if (screen != "guide-offer-" + std::to_string(LevelGuideManager::mainStep())) return nullptr;
        return alert->_btn_queding;
    }
    // The guide ended: the layer its clips stood on, now without them.
    if (screen == "guide-over")
        return flow.running() || LevelGuideManager::isGuiding()
                   ? nullptr
                   : ui::LayerController::instance().guideLayer();
    if (!flow.running()) return nullptr;
    const auto& dialogue = flow.guideMc();
    if (screen == "guide-target") return flow.currentObj();
    // Any press for a step that every click moves on: one on the dialogue,
    // which lets it through to what lies under it.
    if (screen == "guide-dialogue") return dialogue;
    if (screen == "guide-ok")
        return dialogue->btn_queding()->visible() ? dialogue->btn_queding()->view() : nullptr;
    if (MainShellWalk::awaited() != screen) return nullptr;
    const int step = LevelGuideManager::currentStep();
    if (screen != stepScreen(step)) return nullptr;
    // Once found, the step's screen stays while the walk waits on it (a
    // tick's aim at the same target moves the arrow nowhere).
    static std::string found;
    if (found == screen) return shownArrow();
    if (flow.pointedStep() != step) return nullptr;
    // A step without a target (every press passes) waits for nothing more.
    const auto target = flow.currentObj();
    if (target && core::AnimateManager::isHeld(target.get())) return nullptr;
    // Nor while the encounter map's stage rows slide in under a target of
    // their own (the dialogue's OK over the map).
    if (const auto* map = view::Wnd_QiyuScene::openScene())
        for (const auto& row : map->guanqiaItems())
            if (row && core::AnimateManager::isHeld(row.get())) return nullptr;
    // The arrow's tip on the target's corner as it stands now (a row that
    // slid in after the last aim is aimed at again by the next tick).
    const auto& arrow = flow.arrow();
    if (target && arrow && arrow->visible()) {
        const auto aim =
            tutorial::JiantouMc::aimAt(target->getBounds(tutorial::guideSpace()), arrow->rotation());
        if (std::abs(aim.x - arrow->x()) > 1 || std::abs(aim.y - arrow->y()) > 1) return nullptr;
    }
    // Pictured once the screen's icons have come in.
    const auto* images = net::ImageCache::current();
    if (images && (images->downloadsUnderWay() > 0 || !images->queuedKeys().empty())) return nullptr;
    if (!adventureRowsAtRest()) return nullptr;
    found = screen;
    return shownArrow();
}

std::vector<ScreenShots::Screen> levelGuideScreens() {
    std::vector<ScreenShots::Screen> screens;
    for (const std::string& name : pictured())
        screens.push_back({name, [name] { return levelGuideScreen(name); }});
    return screens;
}

std::vector<MainShellWalk::Step> guideArenaWalk() {
    Steps steps = {
        {K::Tap, "open the bag", "btn_baoguo", 0},      {K::WaitShown, "bag", "home-bag", 0},
        {K::WaitFrames, "bag shown", "", kSettle},      {K::DragUp, "scroll the bag down", "bag-list", 900},
        {K::WaitFrames, "bag scrolled", "", 60},        {K::WaitShown, "the pill's row", "bag-pill-use", 0},
        {K::Tap, "use the pills", "bag-pill-use", 0},   {K::WaitShown, "level-up", "home-levelup", 0},
        {K::WaitFrames, "level-up shown", "", kSettle}, {K::Tap, "close the level-up", "home-levelup", 0},
    };
    followGuide(steps, 10001, kArena);
    return steps;
}

std::vector<MainShellWalk::Step> guideSkillsWalk() {
    Steps steps;
    wonFight(steps);
    followGuide(steps, 6001, kSkills);
    return steps;
}

std::vector<MainShellWalk::Step> guideMinesWalk() {
    Steps steps;
    wonFight(steps);
    followGuide(steps, 20001, kMines);
    return steps;
}

std::vector<MainShellWalk::Step> guideUpgradeWalk() {
    Steps steps;
    fight(steps);
    const Steps lost = {
        {K::WaitShown, "the battle", "battle", 2400},
        {K::WaitShown, "the battle's skip button", "battle-skip", 0},
        {K::Tap, "skip the battle", "battle-skip", 0},
    };
    steps.insert(steps.end(), lost.begin(), lost.end());
    followGuide(steps, LevelGuideManager::UpgradeGuideStep, kUpgrade);
    // The challenge the guide ends on: the stage fought again and won.
    wonBattle(steps);
    return steps;
}

std::vector<MainShellWalk::Step> guideBondWalk() {
    Steps steps;
    wonFight(steps);
    const Steps gift = {
        {K::WaitShown, "the bond's gift cards", "guide-gift", 0},
        {K::WaitFrames, "the gift cards shown", "", kSettle},
        {K::Tap, "take the gift cards", "guide-gift", 0},
    };
    steps.insert(steps.end(), gift.begin(), gift.end());
    followGuide(steps, 15001, kBond);
    return steps;
}

std::vector<MainShellWalk::Step> guideAdventureWalk() {
    Steps steps;
    wonFight(steps);
    followGuide(steps, 5001, kAdventure);
    // The boss the guide ends on, fought and won: its victory's close asks
    // whether to leave the adventure, which closes the stage window.
    const Steps boss = {
        {K::WaitShown, "the boss battle", "adventure-battle", 2400},
        {K::WaitShown, "the boss won", "adventure-boss-result", 6000},
        {K::WaitFrames, "the boss won shown", "", kSettle},
        {K::Tap, "close the victory", "adventure-boss-result", 0},
        {K::WaitShown, "the prompt to leave", kAdventureExit, 0},
        {K::WaitFrames, "the prompt to leave shown", "", kSettle},
        {K::Tap, "leave the adventure", "guide-exit-ok", 0},
        {K::WaitShown, "the encounter map again", "adventure-closed", 0},
        {K::WaitFrames, "the encounter map again shown", "", kSettle},
    };
    steps.insert(steps.end(), boss.begin(), boss.end());
    return steps;
}
