/*
 * Runs the ranking window: the window class gathers the widgets from its art, and the mediator
 * fills and drives them. Opening picks a board from the window's parameters; each tab tap goes
 * through showBoard, which takes down the current panel and makes a new one, so one board at most
 * is alive. Replies and the rank model's signal keep the day's counter current, and a successful
 * worship or despise opens the reward window. The mediator's destroy has to take down the panel
 * and the tabs, which the window does not own.
 */
#include "view/paihangbang/RankingWindow.h"

#include <utility>

#include "core/QorEvent.h"
#include "global/Util.h"
#include "models/RankModel.h"
#include "models/RewardsPackData.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/ToggleController.h"
#include "ui/ViewBuild.h"
#include "ui/WindowManager.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/WindowLinks.h"
#include "view/paihangbang/RankingPanels.h"

namespace view {

namespace {

using ui::art::field;
using ui::art::release;

using ui::art::namedButton;

// The tab the window was opened on: a whole number given whole; anything
// else (none included) is the level board.
int tabOf(const ui::WindowParams& params) {
    if (const auto* tab = params.as<int>()) return *tab;
    if (const auto* tab = params.as<std::int32_t>()) return *tab;
    // The cast cuts toward zero, so 2.0 and 2.9 both give 2. No range is checked here: showBoard
    // sends unknown numbers to the level board.
    if (const auto* tab = params.as<double>()) return static_cast<int>(*tab);
    return MDI_Ranking::Label_Dengji;
}

// Names the replies that pay money: worship on each of the four boards, and despise on the
// recharge board. A hide or show reply is not among them, so it opens no reward window.
bool rewardedHandler(const std::string& handler) {
    using E = net::C2SEmitter;
    return handler == E::REQ_ChongbaiLevelHonorHandler || handler == E::REQ_ChongbaiLianshengHonorHandler ||
           handler == E::REQ_ChongbaiChongzhiHonorHandler || handler == E::REQ_ChongbaiLeitaiHonorHandler ||
           handler == E::REQ_BishiChonzhiHonorHandler;
}

}  // namespace

// ---- the window

RankingWindow::RankingWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    _uiStatus = ui::BarStatus::make(false, true, false);
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _btn_dengjibang = namedButton(*art, "btn_dengjibang");
    _btn_xiongbabang = namedButton(*art, "btn_xiongbabang");
    _btn_lianshengbang = namedButton(*art, "btn_lianshengbang");
    _btn_tuhaobang = namedButton(*art, "btn_tuhaobang");
    _fnt_desc = field(*art, "fnt_desc");
    _fnt_cishu = field(*art, "fnt_cishu");
    // Made after _fnt_cishu because it writes into that field; it gets no bar, only the text.
    _prg_cishu = std::make_shared<ui::ProgressManager>(nullptr, _fnt_cishu);
    _pos_scene_paihangbang = ui::art::position(*art, "pos_scene_paihangbang");
}

RankingWindow::~RankingWindow() = default;

void RankingWindow::destory() {
    // The progress manager uses _fnt_cishu, so it goes before the field is released.
    if (_prg_cishu) _prg_cishu->destory();
    _prg_cishu.reset();
    release(_btn_close);
    release(_btn_dengjibang);
    release(_btn_xiongbabang);
    release(_btn_lianshengbang);
    release(_btn_tuhaobang);
    release(_fnt_desc);
    release(_fnt_cishu);
    release(_pos_scene_paihangbang);
    _WindowBase::destory();
}

// ---- the mediator

void MDI_Ranking::declareInjections(lightmvc::InjectDecl<MDI_Ranking>& d) {
    // The injected members can be null, and the methods below test them before use.
    d.field("view", &MDI_Ranking::view).field("rankModel", &MDI_Ranking::rankModel);
}

void MDI_Ranking::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    view->_fnt_desc->setText(global::Util::getLanguage("今日操作次数"));
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK, &MDI_Ranking::onClose);
    // Without a model the window still shows its label and can be closed, but it gets no tabs,
    // board or counter.
    if (!rankModel) return;
    addSignalListener(rankModel->rankOpt_SN, &MDI_Ranking::refreshCounter);
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_Ranking::onReply);
    tabs_ = std::make_shared<ui::ToggleController>();
    const std::pair<std::shared_ptr<ui::Button>, int> tabs[] = {{view->_btn_dengjibang, Label_Dengji},
                                                                {view->_btn_xiongbabang, Label_Xiongba},
                                                                {view->_btn_lianshengbang, Label_Liansheng},
                                                                {view->_btn_tuhaobang, Label_Tuhao}};
    // The lambda copies the tab number, since it runs long after the loop has ended. It also holds
    // this, so the toggles must not outlive the mediator; destroy ends them.
    for (const auto& [button, tab] : tabs)
        tabs_->registerToggle(button,
                              [this, tab = tab](const std::shared_ptr<ui::Button>&) { showBoard(tab); });
    // Comes after the tabs are registered, because showBoard marks the board's button through
    // tabs_.
    showBoard(tabOf(view->_params));
    refreshCounter();
}

// Always builds a new panel, even for the board already shown, and each new panel asks the server
// for its list again.
void MDI_Ranking::showBoard(int tab) {
    if (!view || !view->_pos_scene_paihangbang) return;
    // The old panel leaves the place first and is then cleared, which detaches its signals;
    // skipping clear() would leave that to its destructor.
    if (panel_) {
        view->_pos_scene_paihangbang->destory();
        panel_->clear();
        panel_.reset();
    }
    std::shared_ptr<ui::Button> button;
    switch (tab) {
        case Label_Xiongba:
            panel_ = ui::newView<Panel_Xiongba_RankingWindow>();
            button = view->_btn_xiongbabang;
            break;
        case Label_Liansheng:
            panel_ = ui::newView<Panel_Liansheng_RankingWindow>();
            button = view->_btn_lianshengbang;
            break;
        case Label_Tuhao:
            panel_ = ui::newView<Panel_Tuhao_RankingWindow>();
            button = view->_btn_tuhaobang;
            break;
        // Takes the level board and every unknown number. tab is rewritten so that currentTab_
        // only ever holds one of the four labels.
        default:
            tab = Label_Dengji;
            panel_ = ui::newView<Panel_Dengji_RankingWindow>();
            button = view->_btn_dengjibang;
            break;
    }
    currentTab_ = tab;
    view->_pos_scene_paihangbang->fillWithObject(panel_->panelContainer(), false);
    // Needed for the opening board as well, where no tap has marked a button yet.
    if (tabs_) tabs_->changeBtnStatus(*button);
}

// Sets the day's maximum and then the count used, both read fresh from the model. It can be called
// at any time, as it returns when the window, its counter or the model is missing.
void MDI_Ranking::refreshCounter() {
    if (!view || !view->_prg_cishu || !rankModel) return;
    view->_prg_cishu->setDevider(rankModel->getMaxRankOptCount());
    view->_prg_cishu->setProgress(rankModel->getRankOptCount());
}

void MDI_Ranking::onReply(const std::string& handler, std::int32_t code) {
    if (code <= 0) return;
    // The level board's list reply refreshes the counter too. It is no rewarded handler, so the
    // next test ends the call.
    if (handler == net::C2SEmitter::REQ_GetLevelHonorListHandler) refreshCounter();
    if (!rewardedHandler(handler)) return;
    // The amount is the constant's: the reply carries none.
    auto pack = std::make_shared<models::RewardsPackData>();
    pack->bonus_money = models::RankModel::getRankOptRewardMoney();
    // The pack travels in the parameters under DATA, and a window is opened for each rewarded
    // reply.
    ui::WindowManager::getWindowByClass<CommonRewardWindow>(
        ui::WindowParams({{ui::WindowParams::DATA, pack}}))
        ->open();
}

void MDI_Ranking::onClose(rt::Event&) {
    if (view) view->close();
}

void MDI_Ranking::destroy() {
    // The base goes first. Then the toggles go, whose lambdas point here, and the place is emptied
    // before its panel is cleared, the same order as in showBoard.
    Mediator::destroy();
    if (tabs_) tabs_->destory();
    tabs_.reset();
    if (view && view->_pos_scene_paihangbang) view->_pos_scene_paihangbang->destory();
    if (panel_) panel_->clear();
    panel_.reset();
    // With the model gone, a late refreshCounter returns at once.
    rankModel = nullptr;
}

// Links the window class to the name "RankingWindow", so this has to run before the window is
// asked for by that name.
void installPaihangbangWindows() {
    WindowLinks::add<RankingWindow>("RankingWindow");
}

}  // namespace view
