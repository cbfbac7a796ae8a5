/*
 * Builds the merchant window from its art clip and implements the exchange row that its scroll
 * list repeats. A row gets its data through loadData(), draws it in setShow(), and on a tap checks
 * the model's rules before it sends a request. It does not change its own counts after a tap; new
 * figures arrive with the next data load.
 */
#include "view/huodong/ShoujiDuihuanWindow.h"

#include <utility>

#include "core/QorEvent.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "lightmvc/Logger.h"
#include "models/ShoujiModel.h"
#include "net/C2SEmitter.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtParts.h"
#include "ui/BarStatus.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "view/common/ChongzhiTishiWindow.h"
#include "view/common/ItemMc.h"
#include "view/common/Util.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

using ui::art::release;

using ui::art::namedButton;

}  // namespace

// ---- the window

ShoujiDuihuanWindow::ShoujiDuihuanWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    // None of the status, tab and user bars while the merchant talks.
    _uiStatus = ui::BarStatus::make(false, false, false);
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _fnt_talk = ui::art::field(*art, "fnt_talk");
    _fnt_talk->setName("fnt_talk");
    _fnt_buqi_num = ui::art::field(*art, "fnt_buqi_num");
    _fnt_time = ui::art::field(*art, "fnt_time");
    _pos_duihuan_item = ui::art::position(*art, "pos_duihuan_item");
    // The list is laid out on _pos_duihuan_item, so that position has to exist first; destory()
    // releases the two in the opposite order.
    _scr_duihuan = ui::ScrollControllerMax::create(_pos_duihuan_item, ui::ScrollControllerMax::VERTICAL);
}

ShoujiDuihuanWindow::~ShoujiDuihuanWindow() = default;

void ShoujiDuihuanWindow::destory() {
    release(_scr_duihuan);
    release(_pos_duihuan_item);
    release(_btn_close);
    // The loop runs over pointers to the members, so release() is handed the member itself and not
    // a copy of the shared_ptr.
    for (auto* text : {&_fnt_talk, &_fnt_buqi_num, &_fnt_time}) release(*text);
    _WindowBase::destory();
}

// ---- an exchange row

Item_shoujiDuihuan::Item_shoujiDuihuan() = default;

Item_shoujiDuihuan::~Item_shoujiDuihuan() = default;

void Item_shoujiDuihuan::loadData(const std::any& row) {
    // The art is built once and kept, because the same row object can be loaded again with other
    // data.
    if (!built_) {
        built_ = true;
        build();
    }
    // Data of any other type gives null here; row_ is then cleared and setShow() leaves the fields
    // untouched.
    const auto* held = std::any_cast<std::shared_ptr<models::ShoujiItemData>>(&row);
    row_ = held ? *held : nullptr;
    // Comes after row_ is set, so that a redraw started by setData() reads the new row and not the
    // one before.
    setData(row);
}

void Item_shoujiDuihuan::initModule() {
    // The names must match the instances in the "ItemGoodsExchange" art.
    _btn_buqi = namedButton(*m_mc, "btn_buqi");
    _btn_exchange = namedButton(*m_mc, "btn_exchange");
    _fnt_cost_num = ui::art::field(*m_mc, "fnt_cost_num");
    _fnt_exchange_name = ui::art::field(*m_mc, "fnt_exchange_name");
    _fnt_exchange_num = ui::art::field(*m_mc, "fnt_exchange_num");
    _fnt_inexchange_name = ui::art::field(*m_mc, "fnt_inexchange_name");
    _fnt_inexchange_num = ui::art::field(*m_mc, "fnt_inexchange_num");
    _pos_1 = ui::art::position(*m_mc, "pos_1");
    _pos_2 = ui::art::position(*m_mc, "pos_2");
}

void Item_shoujiDuihuan::registerEvent() {
    addTargetEvent(*_btn_buqi->container(), core::QorEvent::BUTTON_CLICK, &Item_shoujiDuihuan::onBuqi);
    addTargetEvent(*_btn_exchange->container(), core::QorEvent::BUTTON_CLICK,
                   &Item_shoujiDuihuan::onExchange);
    // A disabled exchange button still leads to tapExchange(), whose check fails and shows the
    // player the reason. Without this listener the tap would have no answer.
    addTargetEvent(*_btn_exchange->container(), core::QorEvent::BUTTON_CLICK_DISABLE,
                   &Item_shoujiDuihuan::onExchange);
}

void Item_shoujiDuihuan::setShow() {
    if (!row_ || !row_->node || !_btn_exchange) return;
    const auto& node = *row_->node;
    // Named by its exchange row, so a player's road can find it.
    setName("item_shouji_" + std::to_string(node.id));
    // The same check as in tapExchange(), so the button's look and the result of a tap follow one
    // rule.
    _btn_exchange->setIsEnabled(models::ShoujiModel::couldDuihuan(*row_).success);
    // The old icon is removed first. If this row has no item, the warning below is logged and the
    // place stays empty instead of showing the icon of the data loaded before.
    _pos_1->fillWithObject(nullptr);
    if (row_->sourceItemNode) {
        auto icon = std::make_shared<ItemMc>();
        icon->loadData(*row_->sourceItemNode);
        _pos_1->fillWithObject(icon, false);
    } else {
        lightmvc::Logger().warn("merchant row {0}: no item row {1}",
                                {std::to_string(node.id), std::to_string(node.shouji_id)});
    }
    _pos_2->fillWithObject(nullptr);
    if (auto reward = Util::createIcon(node.duihuan_type, node.duihuan_id))
        _pos_2->fillWithObject(reward, false);
    else
        lightmvc::Logger().warn(
            "merchant row {0}: no icon for {1} {2}",
            {std::to_string(node.id), node.duihuan_type, std::to_string(node.duihuan_id)});
    _fnt_cost_num->setText(std::to_string(row_->calcBuqiUseCash()));
    // Table texts, shown as plain text.
    _fnt_exchange_name->setText(node.shouji_name);
    // Owned against needed: 3 collected of 5 needed reads "3/5".
    _fnt_exchange_num->setText(std::to_string(row_->collect_num) + "/" + std::to_string(node.shouji_num));
    _fnt_inexchange_name->setText(node.duihuan_name);
    _fnt_inexchange_num->setText("x" + std::to_string(node.duihuan_num));
}

void Item_shoujiDuihuan::tapBuqi() {
    // couldBuqi() is called on the model instance, so without one the tap does nothing;
    // couldDuihuan() is static and judges by the row alone.
    auto* model = lightmvc::Context::getInjectInstance<models::ShoujiModel>();
    if (!model || !row_ || !row_->node) return;
    const models::JudgeResult check = model->couldBuqi(*row_);
    if (check.success) {
        net::C2SEmitter::shoujiBuqiItem(row_->node->id);
    } else if (check.code == models::JudgeResult::CD_CashNotEnough) {
        ui::WindowManager::getWindowByClass<ChongzhiTishiWindow>()->open();
    } else if (check.desc) {
        global::Util::flow(*check.desc);
    }
}

void Item_shoujiDuihuan::tapExchange() {
    if (!row_ || !row_->node) return;
    // Checked again at the tap, since a click on the disabled button arrives here too.
    const models::JudgeResult check = models::ShoujiModel::couldDuihuan(*row_);
    if (check.success)
        net::C2SEmitter::shoujiDuihuanItem(row_->node->id);
    else if (check.desc)
        global::Util::flow(*check.desc);
}

void Item_shoujiDuihuan::onBuqi(rt::Event&) {
    tapBuqi();
}

void Item_shoujiDuihuan::onExchange(rt::Event&) {
    tapExchange();
}

void Item_shoujiDuihuan::destory() {
    for (auto* button : {&_btn_buqi, &_btn_exchange}) release(*button);
    for (auto* text : {&_fnt_cost_num, &_fnt_exchange_name, &_fnt_exchange_num, &_fnt_inexchange_name,
                       &_fnt_inexchange_num})
        release(*text);
    release(_pos_1);
    release(_pos_2);
    // The row drops its share of the data, and the base class is taken down last, after the parts
    // made by this class.
    row_.reset();
    Base_Item::destory();
}

}  // namespace view
