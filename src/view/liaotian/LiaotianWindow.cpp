/*
 * Builds the chat window from its art and lets the mediator drive it. The window's constructor
 * only finds the parts and reads from the params which channel comes first; the mediator then
 * makes the tab switch over the placeholder, wires the close and help taps and shows the first
 * panel. The mediator owns the switch and the window holds it weakly, so the window can name the
 * shown panel without keeping the switch alive. The item count is drawn once at the start and
 * again at each bag signal.
 */
#include "view/liaotian/LiaotianWindow.h"

#include <utility>

#include "core/QORTouchEvent.h"
#include "core/QorEvent.h"
#include "lightmvc/Context.h"
#include "models/ChatModel.h"
#include "models/ItemModel.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/BarStatus.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/LabelSwitch.h"
#include "ui/Position.h"
#include "ui/ViewBuild.h"
#include "view/common/CommonControlFun.h"
#include "view/common/Util.h"
#include "view/common/WindowLinks.h"
#include "view/liaotian/LiaotianPanels.h"

namespace view {

namespace {

using ui::art::field;
using ui::art::position;
using ui::art::release;

using ui::art::namedButton;

}  // namespace

LiaotianWindow::LiaotianWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    _uiStatus = ui::BarStatus::make(false, false, false);
    // The argument was moved into the base above, so the choice is read from _params and not from
    // params.
    const auto* first = _params.as<std::string>();
    opensGuild_ = first && *first == Panel_Gonghui_LiaotianWindow::NAME;
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _mc_gonglve = ui::artChild<rt::MovieClip>(*art, "mc_gonglve");
    // The clip is not wrapped as a button; with its children out of the hit test, a tap on an
    // inner part counts as a tap on the clip.
    _mc_gonglve->setMouseChildren(false);
    _btn_shijie = namedButton(*art, "btn_shijie");
    _btn_banghui = namedButton(*art, "btn_banghui");
    _pos_item = position(*art, "pos_item");
    // The tab switch puts the panel into the placeholder as it is: the
    // placeholder stands where the art drew it.
    _pos_item->setX(_pos_item->rect().x);
    _pos_item->setY(_pos_item->rect().y);
    _fnt_num = field(*art, "fnt_num");
}

LiaotianWindow::~LiaotianWindow() = default;

std::shared_ptr<ui::Panel_Base> LiaotianWindow::shownPanel() const {
    const auto tabs = _labelSwitch.lock();
    return tabs ? tabs->shownPanel() : nullptr;
}

void LiaotianWindow::destory() {
    release(_btn_close);
    release(_btn_shijie);
    release(_btn_banghui);
    release(_pos_item);
    release(_fnt_num);
    _mc_gonglve.reset();
    _WindowBase::destory();
}

void MDI_Liaotian::declareInjections(lightmvc::InjectDecl<MDI_Liaotian>& d) {
    d.field("view", &MDI_Liaotian::view);
}

void MDI_Liaotian::initialize(const std::any& data) {
    Mediator::initialize(data);
    chatModel = lightmvc::Context::getInjectInstance<models::ChatModel>();
    itemModel = lightmvc::Context::getInjectInstance<models::ItemModel>();
    // On this early return switch_ stays null, which is why destroy() tests it.
    if (!view || !chatModel) return;
    const auto world = ui::viewClass<Panel_Shijie_LiaotianWindow, ui::Panel_Base>();
    const auto guild = ui::viewClass<Panel_Gonghui_LiaotianWindow, ui::Panel_Base>();
    // A refused guild tab puts the selection back on the world tab, whose
    // panel stays as it is.
    std::weak_ptr<ui::Button> worldTab = view->_btn_shijie;
    std::weak_ptr<ui::Button> guildTab = view->_btn_banghui;
    // The switch stores this check, so it captures the tabs weakly; strong captures would keep
    // both buttons alive as long as the switch.
    ui::LabelSwitch::Check guildCheck = [worldTab, guildTab] {
        if (Util::checkCouldBanghuiLiaotian()) return true;
        if (auto tab = guildTab.lock()) tab->setIsSelected(false);
        if (auto tab = worldTab.lock()) tab->setIsSelected(true);
        return false;
    };
    // The three lists go together by index: entry 0 is the world tab with no check, entry 1 the
    // guild tab with guildCheck. A new tab needs an entry in each list.
    switch_ = std::make_shared<ui::LabelSwitch>(
        view->_pos_item, std::vector<std::shared_ptr<ui::Button>>{view->_btn_shijie, view->_btn_banghui},
        std::vector<ui::LabelSwitch::PanelClass>{world, guild},
        std::vector<ui::LabelSwitch::Check>{nullptr, guildCheck});
    view->_labelSwitch = switch_;
    if (itemModel) addSignalListener(itemModel->modelUpdata_SN, &MDI_Liaotian::showCount);
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK, &MDI_Liaotian::onClose);
    addViewListener(*view->_mc_gonglve, core::QORTouchEvent::TOUCH_TAP, &MDI_Liaotian::onHelp);
    switch_->changeShowPanel(view->opensGuild() ? guild : world);
    showCount();
}

void MDI_Liaotian::destroy() {
    if (switch_) {
        // Moving the switch out empties the member before destory() runs, while the local keeps
        // the object alive until that call has returned.
        const auto held = std::move(switch_);
        held->destory();
    }
    // With chatModel null, a later showCount() returns before it touches the view.
    chatModel = nullptr;
    itemModel = nullptr;
    Mediator::destroy();
}

void MDI_Liaotian::showCount() {
    if (!view || !chatModel || !view->_fnt_num) return;
    view->_fnt_num->setText(
        "x" + std::to_string(models::ItemModel::getItemNumByItemId(chatModel->ChatCostItemId())));
}

void MDI_Liaotian::onClose(rt::Event&) {
    if (view) view->close();
}

void MDI_Liaotian::onHelp(rt::Event&) {
    if (view) view->close();
    // This call uses nothing of the window, so it can follow the close.
    CommonControlFun::showHelpWebpage();
}

void installLiaotianWindows() {
    WindowLinks::add<LiaotianWindow>("LiaotianWindow");
}

}  // namespace view
