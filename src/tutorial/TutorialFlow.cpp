/*
 * Ties each tutorial step to a live control on the screen and moves the tutorial on when that
 * control's click name arrives. The step number lives in PlayerGuideManager and is read afresh
 * each time: point() uses it to find a target, advanceOn() checks a name against the step's row
 * and moves the manager, and showStep() then displays the new row or ends the flow when there is
 * none. Lookups give null while a scene, window or child is absent, so callers must test the
 * result. The single instance sits in slot(), and the callbacks given out by install() reach it
 * from there.
 */
#include "tutorial/TutorialFlow.h"

#include "global/SwitchConfig.h"
#include "lightmvc/Context.h"
#include "lightmvc/ILogger.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "runtime/DisplayObjectContainer.h"
#include "tutorial/GuideMc.h"
#include "tutorial/ScreenLookups.h"
#include "ui/Button.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "view/dongfu/DazaoWindow.h"
#include "view/dongfu/Wnd_DongfuScene.h"
#include "view/meiren/BuzhenWindow.h"
#include "view/meiren/ChooseChuzhenWindow.h"
#include "view/meiren/GenghuanChooseWindow.h"
#include "view/meiren/Item_ChooseChuzhen_MeirenScene.h"
#include "view/meiren/MDI_Buzhen.h"
#include "view/meiren/MDI_ChooseChuzhen.h"
#include "view/meiren/MDI_Genhuan.h"
#include "view/meiren/Wnd_MeirenScene.h"
#include "view/meiren/ZhuangbeiChooseItem.h"
#include "view/qiyu/CopyWindow.h"
#include "view/qiyu/Item_Copy_QiyuScene.h"
#include "view/qiyu/QiyuChushouWindow.h"
#include "view/qiyu/QiyuWindow.h"
#include "view/qiyu/Wnd_QiyuScene.h"
#include "view/xuanxiu/XuanxiuMediators.h"
#include "view/xuanxiu/XuanxiuWindows.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/SystemTables.h"

namespace tutorial {

namespace {

using global::PlayerGuideManager;
using Scenes = ui::WindowManager_New;
using Target = std::shared_ptr<rt::DisplayObject>;

// A function-local static, so the pointer exists from the first call whatever the initialisation
// order of other statics. The reference is to the owner itself, which lets getInstance() fill it
// and reset() empty it.
std::unique_ptr<TutorialFlow>& slot() {
    static std::unique_ptr<TutorialFlow> flow;
    return flow;
}

using lookup::openScene;
using lookup::openWindow;
using lookup::Tab;
using lookup::tabButton;

// The index counts from zero: steps 1002, 1018, 1022 and 1029 ask for 0, 1, 2 and 3.
Target stageRow(int index) {
    const auto scene = openScene<view::Wnd_QiyuScene>(Scenes::QiyuSceneWindow);
    return scene ? Target(scene->getGuanqiaItem(index)) : nullptr;
}

Target challengeButton() {
    const auto window = openWindow<view::CopyWindow>();
    return window ? Target(window->btn_tiaozhan()) : nullptr;
}

Target alertOk() {
    // The cast gives null both when no alert is up and when the alert is of another class, so one
    // test covers both.
    const auto* alert = dynamic_cast<const ui::JinggaoWindow*>(ui::WindowManager::currentAlert);
    return alert ? Target(alert->_btn_queding) : nullptr;
}

// Part 0 gives btn_chouqu, part 2 gives _btn_close, and any other value falls through to the first
// child of pos_kapai_2. Steps 1008, 1009 and 1011 pass 0, 1 and 2.
Target pickWindowPart(int part) {
    if (!global::SwitchConfig::ST_NewXuanxiu) return nullptr;
    const auto window = openWindow<view::NewXuanxiuWindow>();
    if (!window) return nullptr;
    if (part == 0) return window->btn_chouqu();
    if (part == 2) return window->_btn_close;
    const auto& position = window->pos_kapai_2();
    // getChildAt(0) needs a child to return, so an empty position means no target until something
    // has been put into it.
    if (!position || position->numChildren() == 0) return nullptr;
    return position->getChildAt(0);
}

}  // namespace

TutorialFlow& TutorialFlow::getInstance() {
    if (!slot()) slot() = std::make_unique<TutorialFlow>();
    return *slot();
}

// The flow is stopped while the object still exists and only then dropped; the next getInstance()
// makes a new one. With an empty slot neither line has any effect.
void TutorialFlow::reset() {
    if (slot()) slot()->stop();
    slot().reset();
}

void TutorialFlow::install() {
    PlayerGuideManager::Flow flow;
    // Starting makes the flow on demand, while stop and running test the slot first, so neither
    // creates a flow just to stop or question it. The lambdas capture nothing and look the
    // instance up when called, so they stay valid after reset().
    flow.start = [] { getInstance().start(); };
    flow.stop = [] {
        if (slot()) slot()->stop();
    };
    flow.running = [] { return slot() && slot()->running(); };
    PlayerGuideManager::installFlow(std::move(flow));
}

// findTarget() has no case for these numbers, so point() must ask here first; otherwise the clips
// would stay up through these steps.
bool TutorialFlow::isHiddenStep(int step) {
    switch (step) {
        case 1004:
        case 1010:
        case 1020:
        case 1021:
        case 1024:
        case 1031:
        case 1032:
            return true;
        default:
            return false;
    }
}

int TutorialFlow::currentStep() const {
    return PlayerGuideManager::getInstance().getCurrentStep();
}

// The reference is to the manager's own member, so a write through it changes the manager's state
// and not a copy.
bool& TutorialFlow::warningFlag() const {
    return PlayerGuideManager::getInstance()._warning;
}

std::string TutorialFlow::warningText() const {
    // Row 0 supplies the warning's text and is not one of the steps; if it is missing the text is
    // empty.
    const auto row = xmldata::XMLDataManager::getXinshouyindaoById(0);
    return row ? row->desc : std::string();
}

// Looks everything up anew on each call and caches nothing, so a control is found once its window
// is open and no longer returned after the window closes. Steps may share a control: 1001, 1017
// and 1040 all give the Qiyu tab. Numbers without a case, among them the hidden steps and
// FinalStep, give null.
Target TutorialFlow::findTarget(int step) {
    switch (step) {
        case 1001:
        case 1017:
        case 1040:
            return tabButton(Tab::Qiyu);
        case 1005:
        case 1037:
            return tabButton(Tab::Meiren);
        case 1033:
            return tabButton(Tab::Dongfu);
        case 1002:
            return stageRow(0);
        case 1018:
            return stageRow(1);
        case 1022:
            return stageRow(2);
        case 1029:
            return stageRow(3);
        case 1003:
        case 1019:
        case 1023:
        case 1030:
            return challengeButton();
        case 1006: {
            const auto scene = openScene<view::Wnd_MeirenScene>(Scenes::MeirenSceneWindow);
            return scene ? Target(scene->getBtn_xuanxiu1()) : nullptr;
        }
        case 1007: {
            // The switch and the open window are checked before the injector is asked, so the
            // mediator is consulted only while its window is up.
            if (!global::SwitchConfig::ST_NewXuanxiu || !openWindow<view::NewXuanxiuxuanzeWindow>())
                return nullptr;
            const auto* hub = lightmvc::Context::getInjectInstance<view::MDI_NewXuanxiuxuanze>();
            const Target entry = hub ? hub->getHaixuanBtn() : nullptr;
            // The arrow aims at the entry's free-draw label: without it there is nothing to aim at.
            const auto* clip = dynamic_cast<const rt::DisplayObjectContainer*>(entry.get());
            return clip && clip->getChildByName("fnt_mianfei") ? entry : nullptr;
        }
        case 1008:
            return pickWindowPart(0);
        case 1009:
            return pickWindowPart(1);
        case 1011:
            return pickWindowPart(2);
        case 1012: {
            if (!global::SwitchConfig::ST_NewXuanxiu) return nullptr;
            const auto hub = openWindow<view::NewXuanxiuxuanzeWindow>();
            return hub ? Target(hub->_btn_close) : nullptr;
        }
        case 1013: {
            const auto scene = openScene<view::Wnd_MeirenScene>(Scenes::MeirenSceneWindow);
            return scene ? Target(scene->getChuzhenBtn()) : nullptr;
        }
        case 1014: {
            if (!openWindow<view::BuzhenWindow>()) return nullptr;
            // The item comes from the mediator and not from the window, and either link may be
            // missing, so each is tested before it is followed.
            const auto* lineup = lightmvc::Context::getInjectInstance<view::MDI_Buzhen>();
            const view::BuzhenWindowItem* slotItem = lineup ? lineup->getBuzhenItem() : nullptr;
            return slotItem ? Target(slotItem->m_mc) : nullptr;
        }
        case 1015: {
            if (!openWindow<view::ChooseChuzhenWindow>()) return nullptr;
            const auto* chooser = lightmvc::Context::getInjectInstance<view::MDI_ChooseChuzhen>();
            const auto row = chooser ? chooser->getChooseItem() : nullptr;
            return row ? Target(row->_btn_choose) : nullptr;
        }
        case 1016: {
            if (!openWindow<view::BuzhenWindow>()) return nullptr;
            const auto* lineup = lightmvc::Context::getInjectInstance<view::MDI_Buzhen>();
            // The && binds tighter than the ?:, so the button is read only when both the mediator
            // and its buzhenWindow are set.
            return lineup && lineup->buzhenWindow ? Target(lineup->buzhenWindow->_btn_queding) : nullptr;
        }
        case 1025: {
            const auto chest = openWindow<view::QiyuWindow>();
            return chest ? Target(chest->_btn_goumai) : nullptr;
        }
        case 1026:
        case 1028:
            return alertOk();
        case 1027: {
            const auto item = openWindow<view::QiyuChushouWindow>();
            return item ? Target(item->_btn_lijichushou) : nullptr;
        }
        case 1034: {
            const auto home = openScene<view::Wnd_DongfuScene>(Scenes::DongfuSceneWindow);
            return home ? Target(home->zhuanbeiLabel()) : nullptr;
        }
        case 1035: {
            const auto home = openScene<view::Wnd_DongfuScene>(Scenes::DongfuSceneWindow);
            return home ? Target(home->zhuanbeiDazaoButton()) : nullptr;
        }
        case 1036: {
            const auto forge = openWindow<view::DazaoWindow>();
            // An open window is not enough here, because the button belongs to _wuqiScene, which
            // is tested as well.
            return forge && forge->_wuqiScene ? Target(forge->_wuqiScene->_btn_dazao) : nullptr;
        }
        case 1038: {
            const auto scene = openScene<view::Wnd_MeirenScene>(Scenes::MeirenSceneWindow);
            return scene ? scene->getWuqiBtn() : nullptr;
        }
        case 1039: {
            if (!openWindow<view::GenghuanChooseWindow>()) return nullptr;
            const auto* chooser = lightmvc::Context::getInjectInstance<view::MDI_GenghuanChoose>();
            const auto row = chooser ? chooser->zhuangbeiItem() : nullptr;
            return row ? Target(row->btn_choose) : nullptr;
        }
        default:
            return nullptr;
    }
}

// Hidden steps and FinalStep are settled first because findTarget() gives null for both. For
// example, 1010 hides the clips, 1041 goes to the dialogue's own button, and 1013 looks up a
// control.
void TutorialFlow::point() {
    const int step = currentStep();
    if (isHiddenStep(step)) {
        hideClips();
        return;
    }
    if (step == FinalStep) {
        pointAtOwnOk();
        return;
    }
    // Without a target nothing is changed, so a later call can still aim once the control has
    // appeared.
    if (const Target target = findTarget(step)) pointTo(target);
}

void TutorialFlow::showStep() {
    PlayerGuideManager& guide = PlayerGuideManager::getInstance();
    const auto row = xmldata::XMLDataManager::getXinshouyindaoById(guide.getCurrentStep());
    if (!row) {
        // A step past the table (or a gap in it) ends the guide; the table's
        // last row decides whether the tutorial counts as complete.
        const PlayerGuideManager::Rules rules = models::UserModel::tutorialRules();
        // lastStep may be empty, so it is tested before it is read. Only a gap inside the table is
        // logged: with a last step of 1041, a missing row 1020 gives a warning, while step 1042
        // ends the guide quietly.
        if (rules.lastStep && guide.getCurrentStep() < *rules.lastStep)
            lightmvc::Context::getInsance().logger().warn("tutorial table: no row for step " +
                                                          std::to_string(guide.getCurrentStep()));
        // The flow stops before the manager applies the rules, and the return keeps the null row
        // from reaching setDesc() below.
        stop();
        guide.applyAdvanceRule(rules);
        return;
    }
    // Without a guide clip the text is not shown, but the step remains the current one.
    if (guideMc()) guideMc()->setDesc(row->desc);
}

// The manager is advanced before showStep(), which reads the step again and so shows the new row.
// False tells the caller that the name did not match and nothing has moved.
bool TutorialFlow::advanceOn(const std::string& name) {
    PlayerGuideManager& guide = PlayerGuideManager::getInstance();
    const auto row = xmldata::XMLDataManager::getXinshouyindaoById(guide.getCurrentStep());
    // A missing row is compared as an empty name, so a click with a non-empty name is refused.
    if (name != (row ? row->target : std::string())) return false;
    guide.advance(models::UserModel::tutorialRules());
    showStep();
    return true;
}

void TutorialFlow::skip() {
    // Sent before the tutorial completes, so that it still carries the step.
    net::C2SEmitter::skipTutorial();
    // Code run by the two calls below already sees the manager as its skip() left it.
    PlayerGuideManager::getInstance().skip();
    stopWarning();
    stop();
}

}  // namespace tutorial
