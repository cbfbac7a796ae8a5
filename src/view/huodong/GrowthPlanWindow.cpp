/*
 * Finds the parts of the plan window and runs its rows. The window places a vertical scroller in
 * its placeholder and adds no button listeners of its own. A row builds its art on the first load,
 * keeps its plan record and sends a tap on its button through the claim checks to the growth
 * model. The claimed plan's id is left in the model, which the rows share; they hear the same
 * reply signal, and that id tells a row whether the answer is its own.
 */
#include "view/huodong/GrowthPlanWindow.h"

#include <utility>

#include "core/QorEvent.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/GrowthModel.h"
#include "models/RewardsPackData.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "ui/WindowParams.h"
#include "view/common/CommonRewardWindow.h"
#include "xmldata/tables/RewardTables.h"

namespace view {

namespace {

using ui::art::release;

using ui::art::namedButton;

// Looked up at each use instead of being kept; the callers test the result for null.
models::GrowthModel* growthModel() {
    return lightmvc::Context::getInjectInstance<models::GrowthModel>();
}

}  // namespace

// ---- the window

GrowthPlanWindow::GrowthPlanWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_chongzhi = namedButton(*art, "btn_chongzhi");
    _btn_close = namedButton(*art, "btn_close");
    _btn_goumai = namedButton(*art, "btn_goumai");
    _fnt_cash = ui::art::field(*art, "fnt_cash");
    _fnt_fanhuan_cash = ui::art::field(*art, "fnt_fanhuan_cash");
    _pos_scroll_jihua = ui::art::position(*art, "pos_scroll_jihua");
    _scroll = std::make_shared<ui::ScrollController>(*_pos_scroll_jihua, ui::ScrollController::VERTICAL);
    _pos_scroll_jihua->addChild(_scroll);
}

GrowthPlanWindow::~GrowthPlanWindow() = default;

void GrowthPlanWindow::destory() {
    // The scroller goes before the placeholder it was built on and sits in.
    release(_scroll);
    release(_pos_scroll_jihua);
    // The list holds addresses because an initializer list of the pointers themselves would copy
    // them, and release() would then work on the copies.
    for (auto* button : {&_btn_chongzhi, &_btn_close, &_btn_goumai}) release(*button);
    release(_fnt_cash);
    release(_fnt_fanhuan_cash);
    _WindowBase::destory();
}

// ---- a plan row

Item_GrowthPlanWindow::Item_GrowthPlanWindow() = default;

// Covers a row dropped without destory(): the reply signal was given this raw pointer. After
// destory() the call does nothing, as listening_ is already false.
Item_GrowthPlanWindow::~Item_GrowthPlanWindow() {
    stopListening();
}

void Item_GrowthPlanWindow::loadData(const std::any& row) {
    if (!built_) {
        built_ = true;
        build();
    }
    // The pointer form of any_cast yields null on another type instead of throwing, so a wrong or
    // empty row clears data_ and the later null tests stop there.
    const auto* plan = std::any_cast<std::shared_ptr<models::GrowthPlanData>>(&row);
    data_ = plan ? *plan : nullptr;
    setData(row);
}

void Item_GrowthPlanWindow::initModule() {
    _pos_image = ui::art::position(*m_mc, "pos_image");
    _fnt_name = ui::art::field(*m_mc, "fnt_name");
    _fnt_desc = ui::art::field(*m_mc, "fnt_desc");
    _btn_lingqu = namedButton(*m_mc, "btn_lingqu");
}

void Item_GrowthPlanWindow::registerEvent() {
    addTargetEvent(*_btn_lingqu->container(), core::QorEvent::BUTTON_CLICK, &Item_GrowthPlanWindow::onLingqu);
    net::S2CHanlder::instance().Opt_Message_SN.add(this, &Item_GrowthPlanWindow::onReply);
    listening_ = true;
}

void Item_GrowthPlanWindow::stopListening() {
    if (!listening_) return;
    listening_ = false;
    // existing() can give null, for instance late in shutdown, and then there is no signal left to
    // leave.
    if (net::S2CHanlder* replies = net::S2CHanlder::existing())
        replies->Opt_Message_SN.remove(this, &Item_GrowthPlanWindow::onReply);
}

void Item_GrowthPlanWindow::setShow() {
    if (!data_ || !data_->xml || !_fnt_name) return;
    // Named by its plan row, so a player's road can find it.
    setName("item_jihua_" + std::to_string(data_->xml->id));
    // Table texts, shown as plain text.
    _fnt_name->setText(data_->xml->name);
    _fnt_desc->setText(data_->xml->desc);
    _pos_image->fillWithBitmapByClassName(data_->xml->icon);
    // Only a claimed row is disabled. One that is not bought or is below the level can still be
    // pressed, so that tapLingqu() can say why it refuses.
    _btn_lingqu->setIsEnabled(!data_->isLingqu);
}

void Item_GrowthPlanWindow::onLingqu(rt::Event&) {
    tapLingqu();
}

void Item_GrowthPlanWindow::tapLingqu() {
    auto* model = growthModel();
    if (!model || !data_ || !data_->xml) return;
    if (!model->isAreadyBuy()) {
        global::Util::flow("尚未购买成长计划，不能领取");
        return;
    }
    if (data_->isLingqu) {
        global::Util::flow("已经领取过，不能再次领取");
        return;
    }
    if (!data_->levelCouldLingqu()) {
        global::Util::flow("达到等级才能领取成长计划", data_->xml->lv_limit);
        return;
    }
    // Must be set before the request goes out. The reply signal brings a handler name and a code
    // but no plan id, so onReply() compares this one: after a claim of plan 2, rows 1 and 3 hear
    // the answer too and ignore it.
    model->cacheXmlId = data_->xml->id;
    model->lingqu(data_->xml->id);
}

void Item_GrowthPlanWindow::onReply(const std::string& handler, std::int32_t code) {
    if (handler != net::C2SEmitter::REQ_LingquChengzhangJihuaHandler || code != 1) return;
    const auto* model = growthModel();
    if (!model || !data_ || !data_->xml || data_->xml->id != model->cacheXmlId) return;
    auto pack = std::make_shared<models::RewardsPackData>();
    pack->bouns_cash = data_->xml->cash;
    ui::WindowManager::getWindowByClass<CommonRewardWindow>(ui::WindowParams::whole(pack))->open();
}

void Item_GrowthPlanWindow::destory() {
    stopListening();
    release(_pos_image);
    release(_fnt_name);
    release(_fnt_desc);
    release(_btn_lingqu);
    data_.reset();
    Base_Item::destory();
}

}  // namespace view
