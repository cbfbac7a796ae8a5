/*
 * Runs the prestige shop: a list of goods, the player's prestige and the reward window after a
 * purchase. The mediator feeds the goods to the scroller, and each row shows one of them and
 * checks the limit and the purchase conditions itself before sending. A purchase is remembered in
 * ShengwangModel::cacheBuyXid; when the reply arrives, onBought finds the goods again and opens
 * the reward. List and prestige are redrawn by the models' signals, not by the click.
 */
#include "view/leitai/ShengwangDuihuanWindow.h"

#include <utility>
#include <vector>

#include "core/QORTouchEvent.h"
#include "core/QorEvent.h"
#include "gamevo/UserVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/RewardsPackData.h"
#include "models/ShengwangModel.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/FeatureLinks.h"
#include "view/common/Util.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

using ui::art::field;
using ui::art::release;

using ui::art::namedButton;

// Looked up on each call, so rows hold no model pointer; the result can be null and callers check
// it. Inside MDI_ShengwangDuihuan the same name means the injected member, which hides this
// function.
models::ShengwangModel* shengwangModel() {
    return lightmvc::Context::getInjectInstance<models::ShengwangModel>();
}

}  // namespace

// ---- a good

void Item_ShengwangDuihuan::loadData(const std::any& row) {
    if (!built_) {
        // Set before build(), so that a nested load cannot build the row twice.
        built_ = true;
        build();
    }
    setData(row);
}

void Item_ShengwangDuihuan::initModule() {
    _btn_goumai = namedButton(*m_mc, "btn_goumai");
    _pos_item = ui::art::position(*m_mc, "pos_item");
    _fnt_name = field(*m_mc, "fnt_name");
    _fnt_cost_cash = field(*m_mc, "fnt_cost_cash");
    _fnt_desc = field(*m_mc, "fnt_desc");
    _fnt_limit = field(*m_mc, "fnt_limit");
    // The progress manager writes into _fnt_limit, so that field must exist first.
    _prg_limit = std::make_shared<ui::ProgressManager>(nullptr, _fnt_limit);
}

void Item_ShengwangDuihuan::registerEvent() {
    addTargetEvent(*_btn_goumai->container(), core::QorEvent::BUTTON_CLICK, &Item_ShengwangDuihuan::onGoumai);
    // setShow disables the button once the limit is reached. Listening to the disabled click as
    // well lets onGoumai still tell the player why nothing is bought.
    addTargetEvent(*_btn_goumai->container(), core::QorEvent::BUTTON_CLICK_DISABLE,
                   &Item_ShengwangDuihuan::onGoumai);
}

void Item_ShengwangDuihuan::setShow() {
    const auto* held = std::any_cast<std::shared_ptr<const xmldata::Node_shengwang>>(&m_data);
    // Data of another type, a null pointer or a row without widgets is ignored, and goods_ keeps
    // its earlier value.
    if (!held || !*held || !_fnt_name) return;
    goods_ = *held;
    setName("item_shengwang_" + std::to_string(goods_->id));
    _fnt_name->setText(goods_->name);
    _fnt_desc->setText(goods_->desc);
    _fnt_cost_cash->setText(std::to_string(goods_->price));
    auto* model = shengwangModel();
    // A limit of 0 means unlimited and hides the counter. With limit 5 and three bought, the
    // divider is 5 and the progress 3.
    const bool limited = goods_->limit != 0;
    _fnt_limit->setVisible(limited);
    if (limited) {
        _prg_limit->setDevider(goods_->limit);
        _prg_limit->setProgress(model ? model->getAreadyBuyNum(goods_->id) : 0);
    }
    // Without a model the button stays enabled, but onGoumai then returns before sending.
    _btn_goumai->setIsEnabled(!(model && model->checkIfReachLimit(*goods_)));
    showIcon();
}

void Item_ShengwangDuihuan::showIcon() {
    auto icon = Util::createIcon(goods_->item_type, goods_->item_id);
    // With no icon the slot is reset, so a reused row does not go on showing the previous goods.
    if (!icon) {
        _pos_item->destory();
        return;
    }
    // Only a card itself opens its details; a fragment's card head stays inert.
    if (goods_->item_type == "card")
        addTargetEvent(*icon, core::QORTouchEvent::TOUCH_TAP, &Item_ShengwangDuihuan::onCardTap);
    _pos_item->fillWithObject(std::move(icon));
}

void Item_ShengwangDuihuan::onCardTap(rt::Event&) {
    if (!goods_) return;
    const auto row = xmldata::XMLDataManager::getKapaiById(goods_->item_id);
    const auto& open = FeatureLinks::instance().openCardDetails;
    // A tap does nothing if the card has no table row or no details callback is set.
    if (row && open) open(std::any(row));
}

void Item_ShengwangDuihuan::onGoumai(rt::Event&) {
    auto* model = shengwangModel();
    if (!goods_ || !model) return;
    // Checked again at the click, because the button also reports clicks while disabled.
    if (model->checkIfReachLimit(*goods_)) return global::Util::flow("购买次数超过上限");
    const models::JudgeResult check = models::ShengwangModel::couldGoumai(*goods_);
    if (check.success) {
        // Stored before sending, so the id is already there when the reply is handled.
        model->cacheBuyXid = goods_->id;
        net::C2SEmitter::shengwangBuy(goods_->id);
        return;
    }
    // Too many cards gets a dialog instead of the passing text used for the other refusals.
    if (check.code == models::JudgeResult::CD_HasCardsToMuch) {
        ui::JinggaoWindow::Data alert(global::Util::getLanguage("持卡数已达上限"));
        ui::WindowManager::getWindowByClass<ui::JinggaoWindow>(ui::JinggaoWindow::params(std::move(alert)))
            ->open();
        return;
    }
    // The text is optional; a refusal without one shows nothing.
    if (check.desc) global::Util::flow(*check.desc);
}

void Item_ShengwangDuihuan::destory() {
    // The manager goes before the field it writes to.
    if (_prg_limit) _prg_limit->destory();
    _prg_limit.reset();
    release(_btn_goumai);
    release(_pos_item);
    release(_fnt_name);
    release(_fnt_cost_cash);
    release(_fnt_desc);
    release(_fnt_limit);
    goods_.reset();
    Base_Item::destory();
}

// ---- the window

ShengwangDuihuanWindow::ShengwangDuihuanWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    _uiStatus = ui::BarStatus::make(true, false, true);
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _fnt_num = field(*art, "fnt_num");
    _pos_shengwang = ui::art::position(*art, "pos_shengwang");
    // The row class is not set here but in the mediator's initialize, which must happen before the
    // first setData.
    _scrollController =
        std::make_shared<ui::ScrollController>(*_pos_shengwang, ui::ScrollController::VERTICAL);
    _pos_shengwang->addChild(_scrollController);
}

ShengwangDuihuanWindow::~ShengwangDuihuanWindow() = default;

void ShengwangDuihuanWindow::destory() {
    release(_scrollController);
    release(_pos_shengwang);
    release(_btn_close);
    release(_fnt_num);
    _WindowBase::destory();
}

// ---- the mediator

void MDI_ShengwangDuihuan::declareInjections(lightmvc::InjectDecl<MDI_ShengwangDuihuan>& d) {
    d.field("view", &MDI_ShengwangDuihuan::view)
        .field("shengwangModel", &MDI_ShengwangDuihuan::shengwangModel)
        .field("userModel", &MDI_ShengwangDuihuan::userModel);
}

void MDI_ShengwangDuihuan::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    view->_scrollController->initItemClass(ui::GridItemClass::of<Item_ShengwangDuihuan>());
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_ShengwangDuihuan::onClose);
    // The listeners are added before the first fill, so changes from then on redraw the list and
    // the prestige. A missing model only drops its own listener.
    if (shengwangModel) addSignalListener(shengwangModel->LimitChange_SN, &MDI_ShengwangDuihuan::showList);
    if (userModel) addSignalListener(userModel->modelUpdata_SN, &MDI_ShengwangDuihuan::showShengwang);
    addSignalListener(net::S2CHanlder::instance().messageMax_SN, &MDI_ShengwangDuihuan::onBought);
    showList();
    showShengwang();
}

void MDI_ShengwangDuihuan::showList() {
    if (!view || !view->_scrollController || !shengwangModel) return;
    const auto& goods = shengwangModel->shengwangItemList();
    // The elements must convert to std::any as shared pointers to const Node_shengwang, the exact
    // type that the row's setShow asks for.
    view->_scrollController->setData(std::vector<std::any>(goods.begin(), goods.end()));
}

void MDI_ShengwangDuihuan::showShengwang() {
    if (!view || !view->_fnt_num) return;
    const auto* user = userModel ? userModel->userVo.get() : nullptr;
    // Without a user model or user data the prestige reads 0.
    view->_fnt_num->setText(std::to_string(user ? user->userShengwang() : 0));
}

std::shared_ptr<models::RewardsPackData> MDI_ShengwangDuihuan::rewardOf(
    const xmldata::Node_shengwang& goods) {
    // One field group is filled, chosen by item_type; an unknown type leaves the pack at its
    // defaults. Only items take their amount from item_num: an item with id 20 and item_num 5 sets
    // both values, a card sets just its id.
    auto pack = std::make_shared<models::RewardsPackData>();
    if (goods.item_type == "item") {
        pack->bouns_item_id = goods.item_id;
        pack->bouns_item_num = goods.item_num;
    } else if (goods.item_type == "card") {
        pack->bouns_kapai_id = goods.item_id;
    } else if (goods.item_type == "pet") {
        pack->bouns_pet_id = goods.item_id;
    } else if (goods.item_type == "skill") {
        pack->bouns_skill_id = goods.item_id;
    } else if (goods.item_type == "equip") {
        pack->bouns_equip_id = goods.item_id;
    }
    return pack;
}

void MDI_ShengwangDuihuan::onBought(const std::string& handler, const msg::VossaC2SProto& request) {
    // The signal also carries replies to other requests, which must not open a reward.
    if (handler != net::C2SEmitter::REQ_ShengwangBuyHandler) return;
    // The reward is the row this reply's own request bought, not whichever
    // purchase was sent last.
    std::int32_t xid = shengwangModel ? shengwangModel->cacheBuyXid : 0;
    // The cached id is only the fallback. If goods 3 and then 7 are bought quickly, the cache
    // holds 7 while the first reply still carries 3, and 3 is the reward shown.
    if (request.hasShengwang() && request.shengwang->hasBuyXid()) xid = request.shengwang->buyXid.value();
    const auto goods = xmldata::XMLDataManager::getShengwangById(xid);
    // If the id has no table row, the reward window still opens, with a default pack.
    auto pack = goods ? rewardOf(*goods) : std::make_shared<models::RewardsPackData>();
    ui::WindowManager::getWindowByClass<CommonRewardWindow>(
        ui::WindowParams({{ui::WindowParams::DATA, pack}}))
        ->open();
}

void MDI_ShengwangDuihuan::onClose(rt::Event&) {
    if (view) view->close();
}

void MDI_ShengwangDuihuan::destroy() {
    // The base is destroyed first, then the list while view is still set. Clearing the models last
    // makes a later showList return early.
    Mediator::destroy();
    if (view && view->_scrollController) view->_scrollController->destory();
    shengwangModel = nullptr;
    userModel = nullptr;
}

}  // namespace view
