/*
 * Drives the unlock and upgrade guides over a step number kept in LevelGuideManager. begin jumps
 * to a scene, sets the next step and starts the inherited flow; showStep then reads the step's
 * table row for its text, and advanceOn compares click names with the same row's target. A step
 * without a row ends the guide. point places the dialogue and the arrow, looking the target up
 * afresh from the open screens on each call, so a window that opens late only delays the pointing.
 */
#include "tutorial/LevelGuideFlow.h"

#include <vector>

#include "core/CoreViewEvent.h"
#include "global/HeldNumber.h"
#include "global/LevelGuideManager.h"
#include "lightmvc/Context.h"
#include "lightmvc/ViewDispatcher.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "tutorial/GuideMc.h"
#include "tutorial/JiantouMc.h"
#include "tutorial/ScreenLookups.h"
#include "ui/Button.h"
#include "ui/PageController.h"
#include "ui/Position.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/SceneJump.h"
#include "view/common/ViewControl.h"
#include "view/dongfu/MDI_Bianqiang.h"
#include "view/dongfu/SkillHechengWindow.h"
#include "view/dongfu/Wnd_DongfuScene.h"
#include "view/jineng/MDI_SkillGenghuan.h"
#include "view/jineng/SkillItems.h"
#include "view/jineng/SkillWindows.h"
#include "view/jinkuang/JinkuangMediators.h"
#include "view/jinkuang/JinkuangWindows.h"
#include "view/leitai/LeitaiMediators.h"
#include "view/leitai/Wnd_LeitaiScene.h"
#include "view/maoxian/MDI_Maoxian1.h"
#include "view/maoxian/MDI_Maoxian2.h"
#include "view/meiren/BuzhenWindow.h"
#include "view/meiren/ChooseChuzhenWindow.h"
#include "view/meiren/ChuzhenMc.h"
#include "view/meiren/HuodeKapaiWindow.h"
#include "view/meiren/Item_ChooseChuzhen_MeirenScene.h"
#include "view/meiren/MDI_Buzhen.h"
#include "view/meiren/MDI_ChooseCards.h"
#include "view/meiren/MDI_ChooseChuzhen.h"
#include "view/meiren/Panel_Chuzhen_MeirenScene.h"
#include "view/meiren/Wnd_MeirenScene.h"
#include "view/meiren/XiangqingWindow.h"
#include "view/qiyu/CopyWindow.h"
#include "view/qiyu/Item_Copy_QiyuScene.h"
#include "view/qiyu/ShengliWindow.h"
#include "view/qiyu/ShibaiWindow.h"
#include "view/qiyu/Wnd_QiyuScene.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/SystemTables.h"

namespace tutorial {

namespace {

using global::LevelGuideManager;
using Scenes = ui::WindowManager_New;
using Target = std::shared_ptr<rt::DisplayObject>;

// Holds the flow behind a function so that reset and the stopper can test whether one exists
// without making it.
std::unique_ptr<LevelGuideFlow>& slot() {
    static std::unique_ptr<LevelGuideFlow> flow;
    return flow;
}

using lookup::openScene;
using lookup::openWindow;
using lookup::Tab;
using lookup::tabButton;

// Gives a borrowed pointer that may be null. The lookups below fetch it anew each time and do not
// keep it, so they follow a mediator that comes and goes with its screen.
template <class M>
M* liveMediator() {
    return lightmvc::Context::getInjectInstance<M>();
}

std::shared_ptr<view::Wnd_DongfuScene> home() {
    return openScene<view::Wnd_DongfuScene>(Scenes::DongfuSceneWindow);
}

std::shared_ptr<view::Wnd_MeirenScene> cardScene() {
    return openScene<view::Wnd_MeirenScene>(Scenes::MeirenSceneWindow);
}

// A missing row gives nullopt rather than 0, so the caller can tell an absent setting from a stage
// id.
std::optional<int> constInt(const std::string& key) {
    const auto row = xmldata::XMLDataManager::getConstById(key);
    if (!row) return std::nullopt;
    return global::heldInt32(row->value);
}

// The steps that show the dialogue alone while the adventure wheel turns.
bool wheelStep(int step) {
    // These are the odd steps between the stage steps 5004 to 5012. 5003 and 5013 are odd too but
    // do not belong here.
    return step == 5005 || step == 5007 || step == 5009 || step == 5011;
}

Target adventureTarget(int step) {
    if (step == 5002) {
        const auto map = openScene<view::Wnd_QiyuScene>(Scenes::QiyuSceneWindow);
        return map ? Target(map->getShilianBtn()) : nullptr;
    }
    if (step == 5003) {
        const auto* chapter = liveMediator<view::MDI_Maoxian1>();
        return chapter ? Target(chapter->getYindaoClickButton()) : nullptr;
    }
    // The even steps 5004 to 5012 pick stage buttons 0 to 4: step 5008 gives (5008 - 5004) / 2 =
    // 2. The odd steps up to 5011 show the wheel, and point handles them before any lookup.
    if (step >= 5004 && step <= 5012 && step % 2 == 0) {
        const auto* stages = liveMediator<view::MDI_Maoxian2>();
        return stages ? Target(stages->getBtnShilian((step - 5004) / 2)) : nullptr;
    }
    if (step == LevelGuideManager::ChestStep) {
        const auto reward = openWindow<view::CommonRewardWindow>();
        return reward ? Target(reward->okButton()) : nullptr;
    }
    return nullptr;
}

Target skillTarget(int step) {
    switch (step) {
        case 6002:
            return home() ? Target(home()->skillLabel()) : nullptr;
        case 6003:
            return home() ? Target(home()->skillHecheng()) : nullptr;
        case 6004: {
            const auto compose = openWindow<view::SkillHechengWindow>();
            // The page list is tested before front(), which is undefined on an empty vector, and
            // the first page itself may be null.
            if (!compose || compose->pages().empty() || !compose->pages().front()) return nullptr;
            return compose->pages().front()->_btn_hecheng;
        }
        case 6005:
            return tabButton(Tab::Meiren);
        case 6006:
            return cardScene() ? Target(cardScene()->getSwitchBtn()) : nullptr;
        case 6007:
            return cardScene() ? cardScene()->getMCSkill1() : nullptr;
        case 6008: {
            // The window must be open before the mediator is asked, so a row counts only while its
            // chooser is on show. The bond steps below follow the same pattern.
            if (!openWindow<view::SkillGenghuanChooseWindow>()) return nullptr;
            const auto* chooser = liveMediator<view::MDI_SkillGenghuanChoose>();
            const auto row = chooser ? chooser->firstSkillGenghuanItem() : nullptr;
            return row ? Target(row->_btn_choose) : nullptr;
        }
        case 6009:
            return tabButton(Tab::Qiyu);
        default:
            return nullptr;
    }
}

Target arenaOrMinesTarget(int step) {
    switch (step) {
        case 10002: {
            const auto arena = openScene<view::Wnd_LeitaiScene>(Scenes::LeitaiSceneWindow);
            return arena ? Target(arena->getLeitaiBoxBtn()) : nullptr;
        }
        case 10003: {
            const auto* chests = liveMediator<view::MDI_Leitai>();
            return chests ? Target(chests->getCloseBtn()) : nullptr;
        }
        case 20002:
            return home() ? Target(home()->jinkuangMc()) : nullptr;
        // The three steps share one mediator and differ only in which of its controls they point
        // at.
        case 20003:
        case 20004:
        case 20005: {
            const auto* areas = liveMediator<view::MDI_JinkuangRukou>();
            if (!areas) return nullptr;
            if (step == 20003) return areas->getJinkuangGuizeBtn();
            if (step == 20004) return areas->getCloseBtn();
            return areas->getCouldJinruItem();
        }
        default:
            return nullptr;
    }
}

// kids are the cards of the bond being taught. The line-up step and step 15301 pass the full list
// to the screen, while step 15203 uses only the cards still left to place.
Target bondTarget(int step) {
    const std::vector<std::int32_t>& kids = LevelGuideManager::getYindaoJibanKids();
    switch (step) {
        case 15201:
            return cardScene() ? Target(cardScene()->getChuzhenBtn()) : nullptr;
        case 15202: {
            if (!openWindow<view::BuzhenWindow>()) return nullptr;
            const auto* lineUp = liveMediator<view::MDI_Buzhen>();
            const view::BuzhenWindowItem* item = lineUp ? lineUp->getJIbanBestBuzhenItem(kids) : nullptr;
            return item ? Target(item->m_mc) : nullptr;
        }
        case 15203: {
            if (!openWindow<view::ChooseChuzhenWindow>()) return nullptr;
            const std::vector<std::int32_t> left = LevelGuideManager::jibanKidsLeft();
            const auto* chooser = liveMediator<view::MDI_ChooseChuzhen>();
            // With no card left there is nothing to choose; this also keeps front() off an empty
            // list.
            if (left.empty() || !chooser) return nullptr;
            const auto row = chooser->getJibanYindaoItem(left.front());
            return row ? Target(row->_btn_choose) : nullptr;
        }
        case 15205: {
            if (!openWindow<view::BuzhenWindow>()) return nullptr;
            const auto* lineUp = liveMediator<view::MDI_Buzhen>();
            return lineUp && lineUp->buzhenWindow ? Target(lineUp->buzhenWindow->_btn_queding) : nullptr;
        }
        case 15301:
        case 15302: {
            const auto scene = cardScene();
            const auto panel = scene ? scene->getChuzhenPanel() : nullptr;
            if (!panel) return nullptr;
            // Both steps use the line-up panel: the first points at a slot picked from the bond's
            // cards, the second at the panel's own bond clip.
            return step == 15301 ? Target(panel->getChuzhenMcForLevelGuide(kids)) : Target(panel->_mc_jiban);
        }
        default:
            return nullptr;
    }
}

Target upgradeTarget(int step) {
    switch (step) {
        case 1000002: {
            const auto defeat = openWindow<view::ShibaiWindow>();
            return defeat ? Target(defeat->_btn_bianqiang) : nullptr;
        }
        case 1000003: {
            const auto* stronger = liveMediator<view::MDI_Bianqiang>();
            return stronger ? Target(stronger->getQianghuaBtn()) : nullptr;
        }
        case 1000004:
            return cardScene() ? cardScene()->getMeirenShenji_MCXuanzheMeiren() : nullptr;
        case 1000005: {
            const auto* chooser = liveMediator<view::MDI_ChooseShengji>();
            return chooser ? Target(chooser->getFirsetChooseItem()) : nullptr;
        }
        case 1000006:
            return cardScene() ? cardScene()->getMeirenShenji_MCCailiaoMeiren() : nullptr;
        case 1000007:
        // Both steps belong to one chooser: first an item's button, then the confirming one.
        case 1000008: {
            const auto* chooser = liveMediator<view::MDI_ChooseTunshi>();
            if (!chooser) return nullptr;
            return step == 1000007 ? chooser->getFirstItemButton() : chooser->getQuedingBtn();
        }
        case 1000009:
            return cardScene() ? cardScene()->getMeirenShenji_Btnshenji() : nullptr;
        case 1000010:
            return tabButton(Tab::Qiyu);
        case 1000011: {
            const auto map = openScene<view::Wnd_QiyuScene>(Scenes::QiyuSceneWindow);
            // The stage to point at comes from the constants table, not from the code. The map
            // must be open and the constant present, or the step has no target yet.
            const auto stage = constInt("card_lvup_guanqia");
            const auto row = map && stage ? map->getGuanqiaItemByCopyId(*stage) : nullptr;
            if (!row) return nullptr;
            // A row without a button of its own is pointed at as a whole.
            return row->_btn ? Target(row->_btn) : Target(row);
        }
        case 1000012: {
            const auto window = openWindow<view::CopyWindow>();
            return window ? Target(window->btn_tiaozhan()) : nullptr;
        }
        default:
            return nullptr;
    }
}

}  // namespace

LevelGuideFlow& LevelGuideFlow::getInstance() {
    if (!slot()) slot() = std::make_unique<LevelGuideFlow>();
    return *slot();
}

// The guide is ended before the flow is destroyed, because its wheel listeners capture this and
// would otherwise outlive it.
void LevelGuideFlow::reset() {
    if (slot()) slot()->end();
    slot().reset();
}

void LevelGuideFlow::install() {
    // The flow is fetched when a guide starts, not when this is installed, so the starter still
    // works after reset has dropped the instance. The stopper checks the slot instead, so a stop
    // does not create a flow.
    LevelGuideManager::installStarter([](int step) { getInstance().begin(step); });
    LevelGuideManager::installStopper([] {
        if (slot()) slot()->end();
    });
}

void LevelGuideFlow::begin(int firstStep) {
    // A guide still running is ended first; otherwise its wheel listeners would be added a second
    // time under the same key.
    if (running()) end();
    // Read before the scene jump, then used below to choose the step after the first.
    const bool cardsLeft = !LevelGuideManager::jibanKidsLeft().empty();
    switch (firstStep) {
        case 5001:
            view::jumpScene("Label_QiyuScene");
            break;
        case 10001:
            view::jumpScene("Label_LeitaifuScene");
            break;
        case 20001:
        case 6001:
            view::jumpScene("Label_DongfuScene");
            break;
        case 15001:
            view::jumpScene("Label_MeirenScene", view::Wnd_MeirenScene::ChuzhenLabel);
            break;
        // Other first steps jump nowhere and go on from the screen that is open.
        default:
            break;
    }
    LevelGuideManager::setMinorStep(-1);
    LevelGuideManager::setCurrentStep(LevelGuideManager::stepAfterBegin(firstStep, cardsLeft));
    // -1 matches no step, so point sets the text itself unless showStep has done so by then.
    shownStep_ = -1;
    lightmvc::ViewDispatcher& views = lightmvc::Context::getInsance().viewDispatcher();
    // The dispatcher is remembered so that the listeners are later removed from the very one they
    // were added to. One key serves both, since they listen for different events.
    listenedViews_ = &views;
    views.addEventListener(core::CoreViewEvent::HideZhuanpan, wheelKey_,
                           [this](rt::Event& e) { onWheelClosed(e); });
    views.addEventListener(core::CoreViewEvent::ZhuanpanJiangli, wheelKey_,
                           [this](rt::Event& e) { onWheelChest(e); });
    start();
}

// Also reached from inside the flow, when showStep finds no row, so a caller of showStep must not
// assume that the guide is still running afterwards.
void LevelGuideFlow::end() {
    LevelGuideManager::setGuiding(false);
    stop();
    LevelGuideManager::setMinorStep(-1);
    removeWheelListeners();
    setCurrentObj(nullptr);
    shownStep_ = -1;
    pointedStep_ = -1;
}

void LevelGuideFlow::removeWheelListeners() {
    // The pointer doubles as the mark that listeners are attached, so a second call does nothing.
    if (!listenedViews_) return;
    listenedViews_->removeEventListener(core::CoreViewEvent::HideZhuanpan, wheelKey_);
    listenedViews_->removeEventListener(core::CoreViewEvent::ZhuanpanJiangli, wheelKey_);
    listenedViews_ = nullptr;
}

int LevelGuideFlow::currentStep() const {
    return LevelGuideManager::currentStep();
}

bool& LevelGuideFlow::warningFlag() const {
    // The flag is mutable because this const method hands out a writable reference to it.
    return warning_;
}

std::string LevelGuideFlow::warningText() const {
    // The warning is the text of row 0 of the other guide table; without that row it is empty.
    const auto row = xmldata::XMLDataManager::getXinshouyindaoById(0);
    return row ? row->desc : std::string();
}

Target LevelGuideFlow::findTarget(int step) {
    // Steps are routed by their thousands: 15203 / 1000 = 15 goes to the bond steps and 1000011 /
    // 1000 = 1000 to the upgrade steps. ChestStep is tested by name, so its route does not depend
    // on its number. The rest, such as 10002 and 20003, fall to the last lookup, which gives null
    // for a step it does not know.
    if (step / 1000 == 5 || step == LevelGuideManager::ChestStep) return adventureTarget(step);
    if (step / 1000 == 6) return skillTarget(step);
    if (step / 1000 == 15) return bondTarget(step);
    if (step / 1000 == 1000) return upgradeTarget(step);
    return arenaOrMinesTarget(step);
}

// Special steps are handled first and return early; the others go through findTarget. pointedStep_
// is set only once a step has been dealt with, so it lags behind currentStep while a target is
// awaited.
void LevelGuideFlow::point() {
    const int step = currentStep();
    if (step != shownStep_) {
        // A step moved on outside the flow (the line-up reply): its text.
        const auto row = xmldata::XMLDataManager::getXinshouyindao_lvById(step);
        if (row && guideMc()) guideMc()->setDesc(row->desc);
        shownStep_ = step;
    }
    if (wheelStep(step)) {
        if (arrow()) arrow()->setVisible(false);
        if (guideMc()) {
            guideMc()->setVisible(true);
            guideMc()->setY(WheelDialogueY);
        }
        pointedStep_ = step;
        return;
    }
    // The closing steps of the skill, arena and gold-mine guides have no outside control to press,
    // so the arrow goes to the dialogue's own OK.
    if (step == 6010 || step == 10004 || step == 20006) {
        pointAtOwnOk();
        if (step == 20006 && guideMc() && arrow()) {
            // Lower down: the arrow aimed again at the OK where it now stands.
            guideMc()->setY(LowDialogueY);
            arrow()->pointTo(*guideMc()->btn_queding()->view(), guideSpace());
        }
        pointedStep_ = step;
        return;
    }
    // Nothing is shown or pointed at while the line-up reply is awaited, yet the step counts as
    // pointed.
    if (step == LevelGuideManager::JibanBuzhenStep) {
        hideClips();
        setCurrentObj(nullptr);
        pointedStep_ = step;
        return;
    }
    if (step == 15303) {
        if (!guideMc() || !arrow()) return;
        guideMc()->setVisible(true);
        guideMc()->setSceneVisible(true);
        guideMc()->setY(LowDialogueY);
        guideMc()->btn_queding()->setVisible(false);
        setCurrentObj(nullptr);  // every press passes; any click ends the step
        const auto* detail = liveMediator<view::MDI_Xiangqing>();
        const auto text = detail ? detail->getJibanItem() : nullptr;
        // The arrow waits for the bond text to exist; the dialogue shows either way.
        arrow()->setVisible(static_cast<bool>(text));
        if (text) arrow()->pointTo(*text, guideSpace());
        pointedStep_ = step;
        return;
    }
    const Target target = findTarget(step);
    // The clips and pointedStep_ stay as they were, and the next call looks again.
    if (!target) return;
    pointTo(target);
    pointedStep_ = step;
    // Comes after pointTo so that the dialogue ends up hidden whatever that call does to it; the
    // arrow alone marks the button of the defeat window.
    if (step == 1000002 && guideMc()) guideMc()->setVisible(false);
}

void LevelGuideFlow::showStep() {
    LevelGuideManager::setGuiding(true);
    const int step = currentStep();
    const auto row = xmldata::XMLDataManager::getXinshouyindao_lvById(step);
    // A missing row is the normal end of a guide: stepping past the last row lands here.
    if (!row) {
        // The adventure guide's end asks, once its victory window closes,
        // whether to leave the adventure.
        if (step == 5013) view::ViewControl::xinshouMaoxianAlert = true;
        end();
        return;
    }
    if (guideMc()) guideMc()->setDesc(row->desc);
    shownStep_ = step;
}

bool LevelGuideFlow::advanceOn(const std::string& name) {
    const auto row = xmldata::XMLDataManager::getXinshouyindao_lvById(currentStep());
    // Without a row the expected name is empty, so a real click name does not match.
    if (name != (row ? row->target : std::string())) return false;
    LevelGuideManager::nextStep();
    showStep();
    // True means that the click was the awaited one, even if showStep has just ended the guide.
    return true;
}

void LevelGuideFlow::onWheelChest(rt::Event&) {
    // The chest belongs to the adventure guide alone, so the event is ignored during the others,
    // for example at 6004.
    if (!running() || currentStep() / 1000 != 5) return;
    LevelGuideManager::setMinorStep(LevelGuideManager::ChestStep);
    showStep();
}

void LevelGuideFlow::onWheelClosed(rt::Event&) {
    // Only a wheel step waits for the closing. At 5006, say, the event changes nothing, so no
    // stage step is jumped over.
    if (!running() || !wheelStep(currentStep())) return;
    LevelGuideManager::nextStep();
    showStep();
}

void LevelGuideFlow::skip() {
    // A level guide is client-only: its skip tells the server nothing.
    end();
}

bool LevelGuideFlow::resultWindowOpen() const {
    if (openWindow<view::ShengliWindow>() || openWindow<view::HuodeKapaiWindow>()) return true;
    // The defeat window does not count during the upgrade guide, because step 1000002 points at a
    // button inside it.
    return currentStep() / 1000 != 1000 && openWindow<view::ShibaiWindow>();
}

void LevelGuideFlow::clickReached() {
    LevelGuideManager::createFadeButtonClick("stage");
}

}  // namespace tutorial
