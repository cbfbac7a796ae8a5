/*
 * Runs the arena scene from its opening to its closing. Opening takes the models from the
 * injector, wires the buttons, joins the reply signal and only then asks for the arena info, so
 * the rank, the opponents and the chest buttons wait for a reply. The first full redraw also joins
 * the clock's one-second signal, which from then on redraws both countdowns. Closing leaves the
 * signals before it drops the model pointers and destroys the art. A pointer shared by the whole
 * file remembers the open scene and answers isOpen().
 */
#include "view/leitai/Wnd_LeitaiScene.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <vector>

#include "core/QorEvent.h"
#include "gamevo/LeitaiVO.h"
#include "gamevo/TimeField.h"
#include "global/LevelGuideManager.h"
#include "lightmvc/Context.h"
#include "models/LeitaiItemData.h"
#include "models/LeitaiModel.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "util/GameTime.h"
#include "util/SwitchManager.h"
#include "view/common/WindowLinks.h"
#include "view/leitai/Item_Leitai_LeitaiScene.h"
#include "view/leitai/LeitaiWindows.h"
#include "view/leitai/Material_LeitaiScene.h"

namespace view {

namespace {

// The scene between its opening and its closing; the challenge road's
// dialogs go on only while it is there.
const Wnd_LeitaiScene* openScene = nullptr;

}  // namespace

Wnd_LeitaiScene::Wnd_LeitaiScene() = default;

Wnd_LeitaiScene::~Wnd_LeitaiScene() {
    // Only the scene that is registered clears the pointer: an older scene destroyed after a newer
    // one has opened must not make isOpen() false.
    if (openScene == this) openScene = nullptr;
}

ui::ViewClass<ui::Material_Base> Wnd_LeitaiScene::windowClassName() const {
    return ui::viewClass<Material_LeitaiScene, ui::Material_Base>();
}

bool Wnd_LeitaiScene::isOpen() {
    return openScene != nullptr;
}

std::shared_ptr<Material_LeitaiScene> Wnd_LeitaiScene::art() const {
    // Null when there is no material or it is of another class, so the callers test the result
    // before they touch a part.
    return std::dynamic_pointer_cast<Material_LeitaiScene>(material());
}

std::shared_ptr<ui::Button> Wnd_LeitaiScene::getLeitaiBoxBtn() const {
    const auto a = art();
    return a ? a->_btn_chakan : nullptr;
}

void Wnd_LeitaiScene::excuteBeforeOpen() {
    openScene = this;
    leitaiModel = lightmvc::Context::getInjectInstance<models::LeitaiModel>();
    timerModel = lightmvc::Context::getInjectInstance<net::TimerModel>();
    const auto a = art();
    if (!a) return;
    if (leitaiModel) a->_fnt_tiaozhancishu->setText(std::to_string(leitaiModel->getLeitaiCostFlag()));
    a->_btn_paihangbang->setVisible(util::SwitchManager::getInstance().Switch_Paihangbang);
    const auto& click = core::QorEvent::BUTTON_CLICK;
    addTargetEvent(*a->_btn_chakan->container(), click, &Wnd_LeitaiScene::onChakan);
    addTargetEvent(*a->_btn_lingqu->container(), click, &Wnd_LeitaiScene::onLingqu);
    addTargetEvent(*a->_btn_paihangbang->container(), click, &Wnd_LeitaiScene::onPaihangbang);
    addTargetEvent(*a->_btn_shengwang->container(), click, &Wnd_LeitaiScene::onShengwang);
    // Joined before requestLeitaiInfo() below, so that the reply to that request finds a listener.
    net::S2CHanlder::instance().message_SN.add(this, &Wnd_LeitaiScene::onReply);
    _scroll =
        std::make_shared<ui::ScrollController>(*a->_pos_scroll_v_leitai, ui::ScrollController::VERTICAL);
    a->_pos_scroll_v_leitai->addChild(_scroll);
    _scroll->initItemClass(ui::GridItemClass::of<Item_Leitai_LeitaiScene>());
    if (leitaiModel) leitaiModel->requestLeitaiInfo();
}

void Wnd_LeitaiScene::excuteBeforeClose() {
    if (openScene == this) openScene = nullptr;
    // existing() may give null, and then there is no dispatcher left to leave.
    if (net::S2CHanlder* dispatcher = net::S2CHanlder::existing())
        dispatcher->message_SN.remove(this, &Wnd_LeitaiScene::onReply);
    // The clock may have gone with a cleared game before this scene.
    if (_listening && timerModel && net::TimerModel::instance == timerModel)
        timerModel->secondTimer_SN.remove(this, &Wnd_LeitaiScene::onSecond);
    // Cleared so that the next opening's first full redraw joins the clock again. The pointers go
    // only after this, because leaving the tick signal needs timerModel.
    _listening = false;
    leitaiModel = nullptr;
    timerModel = nullptr;
    if (_scroll) _scroll->destory();
    _scroll.reset();
    if (material()) material()->destory();
}

void Wnd_LeitaiScene::onReply(const std::string& handler) {
    // An info or challenge reply redraws the whole scene, while the two chest replies touch only
    // the chest buttons. Replies to other requests pass through here too and are ignored.
    if (handler == models::LeitaiModel::REQ_GetLeitaiHandler ||
        handler == models::LeitaiModel::REQ_ChallengeLeitaiHanlder) {
        fullRedraw();
    } else if (handler == models::LeitaiModel::REQ_RefreshBoxLeitaiHandler) {
        showChestButtons();
    } else if (handler == models::LeitaiModel::REQ_GetBoxLeitaiHandler) {
        showChestButtons();
        if (leitaiModel)
            ui::WindowManager::getWindowByClass<BaoxiangWindow>(
                ui::WindowParams::whole(leitaiModel->currentBoxXml()))
                ->open();
    }
}

void Wnd_LeitaiScene::fullRedraw() {
    const auto a = art();
    if (!a || !leitaiModel) return;
    if (const auto& record = leitaiModel->leitaiVO())
        a->_fnt_paiming->setText(std::to_string(record->myRank()));
    // Run once by hand, so the countdowns are filled at once and do not wait for the next tick.
    onSecond();
    // Each info or challenge reply comes through here, so the flag keeps the tick from being added
    // a second time.
    if (timerModel && !_listening) {
        timerModel->secondTimer_SN.add(this, &Wnd_LeitaiScene::onSecond);
        _listening = true;
    }
    if (_scroll) {
        const auto& rows = leitaiModel->leitaiItemDataArray();
        _scroll->setData(std::vector<std::any>(rows.begin(), rows.end()));
    }
    showChestButtons();
}

void Wnd_LeitaiScene::showChestButtons() {
    const auto a = art();
    if (!a || !leitaiModel || !leitaiModel->leitaiVO()) return;
    // Status 0 shows the claim button and any other value the view button, so exactly one of the
    // two is visible.
    const bool waiting = leitaiModel->leitaiVO()->baoxiangStatus() == 0;
    a->_btn_lingqu->setVisible(waiting);
    a->_btn_chakan->setVisible(!waiting);
}

void Wnd_LeitaiScene::onSecond() {
    const auto a = art();
    if (!a || !leitaiModel || !timerModel || !leitaiModel->leitaiVO()) return;
    const double now = timerModel->serverTime();
    // Nothing is drawn without a finite time. An infinite clock would push chestLeft below -10 and
    // use up the one request.
    if (!std::isfinite(now)) return;
    const auto& record = *leitaiModel->leitaiVO();
    // The request waits until the due time is more than 10 past. With a due time of 1000, a clock
    // of 1010 gives -10 and asks nothing, while 1011 gives -11 and asks. The flag is set before
    // the call, so later ticks do not ask again.
    const double chestLeft = gamevo::timeOf(record.fafangTime()) - now;
    if (chestLeft < -10 && !_refreshFlag) {
        _refreshFlag = true;
        leitaiModel->updateBox();
    }
    // A countdown once past shows zero, never negative parts.
    a->_fnt_time->setText(util::GameTime(std::max(0.0, chestLeft)).toString3());
    const double coolLeft = gamevo::timeOf(record.lenqueTime()) - now;
    // Exactly zero still counts as cooling, so the countdown reaches zero on screen before a later
    // tick hides both fields.
    const bool cooling = coolLeft >= 0;
    a->_fnt_tiaozhantime->setVisible(cooling);
    a->_fnt_tiaozhanlengque->setVisible(cooling);
    if (cooling) a->_fnt_tiaozhantime->setText(util::GameTime(coolLeft).toString2());
}

void Wnd_LeitaiScene::onChakan(rt::Event&) {
    global::LevelGuideManager::createFadeButtonClick("btn_dianjichakan");
    ui::WindowManager::getWindowByClass<LeitaiWindow>()->open();
}

void Wnd_LeitaiScene::onLingqu(rt::Event&) {
    // The click changes no button itself; showChestButtons() does that when the reply arrives.
    if (leitaiModel) leitaiModel->lingquBaoxiang();
}

void Wnd_LeitaiScene::onPaihangbang(rt::Event&) {
    WindowLinks::open("RankingWindow");
}

void Wnd_LeitaiScene::onShengwang(rt::Event&) {
    WindowLinks::open("ShengwangDuihuanWindow");
}

}  // namespace view
