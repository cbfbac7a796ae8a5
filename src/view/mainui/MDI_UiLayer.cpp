/*
 * Keeps the main shell's bars in step with the player's record and moves between the five main
 * scenes. Tab taps, jump events and the first initialize all lead to switchTo(), the arena by way
 * of gotoLeitai(), which checks the player's level first. One static table ties each label to its
 * scene, tab, bar status and use of a page, and the other methods look their entries up there. The
 * injected uilayer must be set before initialize runs, while a missing user model or record only
 * leaves the bars unfilled and the level at 0.
 */
#include "view/mainui/MDI_UiLayer.h"

#include <cstdint>
#include <string>

#include "core/CoreViewEvent.h"
#include "core/QORTouchEvent.h"
#include "gamevo/UserVO.h"
#include "global/KWBaseData.h"
#include "global/PlayerGuideManager.h"
#include "global/Util.h"
#include "lightmvc/ViewDispatcher.h"
#include "models/UserModel.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/CommonControlFun.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/StatusBarScene.h"
#include "ui/TabBarScene.h"
#include "ui/ToggleController.h"
#include "ui/UiLayer.h"
#include "ui/UserBarScene.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"
#include "ui/Wnd_Base.h"
#include "util/SwitchManager.h"
#include "view/common/WindowLinks.h"
#include "xmldata/ConstReader.h"
#include "xmldata/tables/ItemShopTables.h"

namespace view {

namespace {

// Entries are told apart by this value. Its order carries no meaning, since tabOf() maps each
// value to its button by name.
enum class Tab { Dongfu, Jishi, Leitai, Meiren, Qiyu };

// A number of the player's record as a plain integer (the record's fields
// are typed attributes).
template <class T>
int whole(const T& value) {
    // The first cast uses the attribute's own conversion, the second narrows to int, so the value
    // must fit an int.
    return static_cast<int>(static_cast<std::int64_t>(value));
}

}  // namespace

// Both strings are held by reference, so an entry must be built from strings that outlive it, as
// the static label constants do.
struct MDI_UiLayer::SceneEntry {
    const std::string& label;
    const std::string& sceneName;
    Tab tab;
    ui::BarStatusPtr status;
    // Whether the scene takes the page of a jump.
    bool takesPage;
};

// The order also decides which open scene gotoLeitai() finds first when it puts the tab selection
// back.
const std::array<std::string, 5>& MDI_UiLayer::LabelArray() {
    static const std::array<std::string, 5> labels = {Label_DongfuScene, Label_MeirenScene, Label_QiyuScene,
                                                      Label_LeitaifuScene, Label_JishiScene};
    return labels;
}

// Returns a reference into a static table, so callers may keep it for as long as they like.
const MDI_UiLayer::SceneEntry& MDI_UiLayer::entryOf(const std::string& label) {
    using WM = ui::WindowManager_New;
    // The bar status objects are made once: the UI layer tells statuses apart
    // by identity.
    static const std::array<SceneEntry, 5> entries = {
        SceneEntry{Label_DongfuScene, WM::DongfuSceneWindow, Tab::Dongfu,
                   ui::BarStatus::make(true, true, true), false},
        SceneEntry{Label_MeirenScene, WM::MeirenSceneWindow, Tab::Meiren,
                   ui::BarStatus::make(true, true, false), true},
        SceneEntry{Label_QiyuScene, WM::QiyuSceneWindow, Tab::Qiyu, ui::BarStatus::make(true, true, true),
                   false},
        SceneEntry{Label_LeitaifuScene, WM::LeitaiSceneWindow, Tab::Leitai,
                   ui::BarStatus::make(true, true, false), false},
        SceneEntry{Label_JishiScene, WM::JishiSceneWindow, Tab::Jishi, ui::BarStatus::make(true, true, false),
                   true},
    };
    for (const auto& entry : entries)
        if (entry.label == label) return entry;
    // The fallback is by position: the home scene has to stay the first entry.
    return entries[0];
}

void MDI_UiLayer::declareInjections(lightmvc::InjectDecl<MDI_UiLayer>& d) {
    d.field("uilayer", &MDI_UiLayer::uilayer).field("userModel", &MDI_UiLayer::userModel);
}

MDI_UiLayer::MDI_UiLayer() = default;
MDI_UiLayer::~MDI_UiLayer() = default;

void MDI_UiLayer::initialize(const std::any& data) {
    Mediator::initialize(data);
    uilayer->loadData();
    // Both bars are filled by hand once, because update_SN only brings later changes. Each such
    // change then redraws both bars.
    refreshUserBar();
    refreshStatusBar();
    if (userModel && userModel->userVo) {
        addSignalListener(userModel->userVo->update_SN, &MDI_UiLayer::refreshUserBar);
        addSignalListener(userModel->userVo->update_SN, &MDI_UiLayer::refreshStatusBar);
    }
    if (const auto& bar = uilayer->user_bar(); bar && bar->_mc_vip)
        addViewListener(*bar->_mc_vip, core::QORTouchEvent::TOUCH_TAP, &MDI_UiLayer::onVipTap);

    _toggleController = std::make_shared<ui::ToggleController>();
    const auto& tabs = *uilayer->tab_bar();
    // Makes one handler per tab. The label is copied into it, as the handler outlives this call;
    // the raw this is why destroy() takes the controller down.
    const auto onTab = [this](const std::string& label) {
        return [this, label](const std::shared_ptr<ui::Button>&) {
            if (label == Label_LeitaifuScene)
                gotoLeitai();
            else
                switchTo(entryOf(label), std::nullopt);
        };
    };
    _toggleController->registerToggle(tabs.btn_dongfu(), onTab(Label_DongfuScene));
    _toggleController->registerToggle(tabs.btn_jishi(), onTab(Label_JishiScene));
    _toggleController->registerToggle(tabs.btn_leitai(), onTab(Label_LeitaifuScene));
    _toggleController->registerToggle(tabs.btn_meiren(), onTab(Label_MeirenScene));
    _toggleController->registerToggle(tabs.btn_qiyu(), onTab(Label_QiyuScene));

    if (viewDispatcher)
        addViewListener(*viewDispatcher, core::CoreViewEvent::JumpScene, &MDI_UiLayer::onJumpScene);

    global::PlayerGuideManager::getInstance().startGuide();

    if (isInit) {
        // The home scene takes no page, so the default page 0 of gotoScene() is dropped on the way
        // and the scene gets none.
        isInit = false;
        gotoScene(Label_DongfuScene);
    }
}

void MDI_UiLayer::destroy() {
    // The bar refreshes leave the player's record with the base's listeners:
    // the record is reached through them, not through the model, which the
    // game's clearing may have removed already.
    if (_toggleController) _toggleController->destory();
    _toggleController.reset();
    Mediator::destroy();
}

void MDI_UiLayer::onJumpScene(core::CoreViewEvent& event) {
    // The event's scene field holds the scene's label, and its label field is passed on as the
    // page.
    gotoScene(event.scene, event.label);
}

void MDI_UiLayer::gotoScene(const std::string& label, std::optional<int> page) {
    const SceneEntry& entry = entryOf(label);
    if (entry.tab == Tab::Leitai) {
        gotoLeitai();
        return;
    }
    // With page 2, Label_MeirenScene is opened with 2, while Label_QiyuScene is opened with no
    // page at all.
    switchTo(entry, entry.takesPage ? page : std::nullopt);
}

std::shared_ptr<ui::Button> MDI_UiLayer::tabOf(const SceneEntry& entry) const {
    const auto& tabs = *uilayer->tab_bar();
    switch (entry.tab) {
        case Tab::Dongfu:
            return tabs.btn_dongfu();
        case Tab::Jishi:
            return tabs.btn_jishi();
        case Tab::Leitai:
            return tabs.btn_leitai();
        case Tab::Meiren:
            return tabs.btn_meiren();
        case Tab::Qiyu:
            return tabs.btn_qiyu();
    }
    // Reached only by a value outside the enum; callers test the result for null.
    return nullptr;
}

// Enters the arena from the required level on: with a limit of 20, level 20 switches and level 19
// is refused. A refusal shows a note, leaves the open scene alone and only repairs the tab bar.
void MDI_UiLayer::gotoLeitai() {
    const SceneEntry& leitai = entryOf(Label_LeitaifuScene);
    const int limit = xmldata::ConstReader::intValue("rank_unlock_level");
    // Without a record the level counts as 0, so a limit above 0 refuses entry.
    const int level = userModel && userModel->userVo ? whole(userModel->userVo->userLevel()) : 0;
    if (level >= limit) {
        switchTo(leitai, std::nullopt);
        return;
    }
    global::Util::flow("擂台需要等级开始", limit);
    auto& scenes = ui::WindowManager_New::getInstance();
    // The arena tab may already look selected from the tap. The first other scene the manager
    // reports gets its tab selected again, and the search stops there.
    for (const auto& label : LabelArray()) {
        const SceneEntry& entry = entryOf(label);
        if (entry.tab == Tab::Leitai || !scenes.getWindowLabel(entry.sceneName)) continue;
        if (auto tab = tabOf(entry)) _toggleController->changeBtnStatus(*tab);
        return;
    }
    // No other scene was found to go back to, so the arena tab is just deselected.
    if (auto tab = tabOf(leitai)) tab->setIsSelected(false);
}

// Carries out every scene change: pointer, bar status and tab first, then the other scenes and the
// windows are closed, and the target is opened last.
void MDI_UiLayer::switchTo(const SceneEntry& entry, std::optional<int> page) {
    const bool lowLevel =
        userModel && userModel->userVo && whole(userModel->userVo->userLevel()) < QiyuPointerLevel;
    // At level 9 with the tutorial complete, going to Qiyu hides the pointer and going to another
    // scene shows it. From level 10 on neither call is made, so the pointer stays as it was.
    if (lowLevel && global::PlayerGuideManager::getInstance()._tutorialComplete) {
        if (entry.tab == Tab::Qiyu)
            uilayer->tab_bar()->hideQiyuYingdao();
        else
            uilayer->tab_bar()->showQiyuYingdao();
    }
    uilayer->pushStatus(entry.status);
    if (auto tab = tabOf(entry); tab && _toggleController) _toggleController->changeBtnStatus(*tab);

    auto& scenes = ui::WindowManager_New::getInstance();
    for (const auto& label : LabelArray()) {
        const SceneEntry& other = entryOf(label);
        // The target's own scene is skipped, so choosing the current tab again does not close it
        // here.
        if (other.tab == entry.tab) continue;
        if (auto open = scenes.getCurrentWindowOpened(other.sceneName)) open->closeWindow();
    }
    ui::CommonControlFun::clearNeicun();
    ui::WindowManager::closeAllWindow();
    // The page travels as an int inside the any. An empty any means that no page was asked for,
    // which is not the same as page 0.
    scenes.openWindow(entry.sceneName, page ? std::any(*page) : std::any());
}

void MDI_UiLayer::refreshUserBar() {
    const auto& bar = uilayer ? uilayer->user_bar() : nullptr;
    if (!bar || !userModel || !userModel->userVo) return;
    const auto& user = *userModel->userVo;
    bar->_fnt_lv->setText(std::to_string(whole(user.userLevel())));
    // With no node for the current level the divider is 0. The divider is set before the progress
    // that is measured against it.
    bar->_prg_exp->setDevider(userModel->currentLevelNode ? userModel->currentLevelNode->exp : 0);
    bar->_prg_exp->setProgress(whole(user.userExp()));
    bar->_fnt_name->setText(global::KWBaseData::userName.value_or(""));
    bar->_pos_vip->fillWithBitmapByClassName("vip" + std::to_string(whole(user.vipLevel())));
    // The glitter plays only while a VIP reward can be claimed; otherwise it is parked on frame 1
    // and hidden.
    if (userModel->couldGetVipReward().success) {
        bar->_mc_shanshuo->play();
        bar->_mc_shanshuo->setVisible(true);
    } else {
        bar->_mc_shanshuo->gotoAndStop(1);
        bar->_mc_shanshuo->setVisible(false);
    }
    const bool vipIcon = util::SwitchManager::getInstance().Switch_VIP_Icon;
    bar->_pos_vip->setVisible(vipIcon);
    bar->_mc_vip->setVisible(vipIcon);
    // Has to come after the reward branch, which may just have made the glitter visible; with the
    // icon switched off it must not show alone.
    if (!vipIcon) bar->_mc_shanshuo->setVisible(false);
}

// Fills money, cash and the two gauges. Each gauge gets its limit before its current value, and
// nothing is drawn while the bar or the record is missing.
void MDI_UiLayer::refreshStatusBar() {
    const auto& bar = uilayer ? uilayer->status_bar() : nullptr;
    if (!bar || !userModel || !userModel->userVo) return;
    const auto& user = *userModel->userVo;
    bar->_fnt_money->setText(std::to_string(whole(user.userMoney())));
    bar->_fnt_cash->setText(std::to_string(whole(user.userCash())));
    bar->_prg_tili->setDevider(whole(user.tiliLimit()));
    bar->_prg_tili->setProgress(whole(user.currentTili()));
    bar->_prg_flag->setDevider(whole(user.flagLimit()));
    bar->_prg_flag->setProgress(whole(user.currentFlag()));
}

void MDI_UiLayer::onVipTap(rt::Event&) {
    // The window is opened by its link name, so this mediator does not depend on its class.
    WindowLinks::open("VipWindow");
}

}  // namespace view
