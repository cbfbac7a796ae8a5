/*
 * Shows the item row held in m_data with its count in the bag and offers either buying or using
 * it. A tap that passes its checks opens a dialog, and the request goes out only on its OK.
 * Replies arrive over the shared message signal and bag changes over the bag's own; both lead back
 * to setShow(), which counts again and picks the button. A use leaves its item id in ItemModel
 * before sending, so that the reply shows the gain only in the cell of that item.
 */
#include "view/dongfu/Item_Tili.h"

#include "core/QorEvent.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/UserVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/ItemModel.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "view/common/CommonControlFun.h"
#include "view/common/ItemMc.h"
#include "xmldata/tables/ItemShopTables.h"

namespace view {

namespace {

models::ItemModel* bag() {
    return lightmvc::Context::getInjectInstance<models::ItemModel>();
}

// The dialog's callback takes arguments; this wrapper drops them, so callers can pass a plain
// action.
void confirm(const std::string& message, std::function<void()> ok) {
    ui::JinggaoWindow::Data data(message, [ok = std::move(ok)](const ui::JinggaoWindow::Args&) { ok(); });
    std::make_shared<ui::JinggaoWindow>(ui::JinggaoWindow::params(std::move(data)))->open();
}

}  // namespace

Item_Tili::Item_Tili() = default;

Item_Tili::~Item_Tili() {
    unlisten();
}

void Item_Tili::initModule() {
    _btn_goumai = ui::Button::create(ui::artChild<rt::MovieClip>(*m_mc, "btn_goumai"));
    _btn_shiyong = ui::Button::create(ui::artChild<rt::MovieClip>(*m_mc, "btn_shiyong"));
    _fnt_name = ui::FontField::create(ui::artChild<rt::TextField>(*m_mc, "fnt_name"));
    _fnt_desc = ui::FontField::create(ui::artChild<rt::TextField>(*m_mc, "fnt_desc"));
    _fnt_num = ui::FontField::create(ui::artChild<rt::TextField>(*m_mc, "fnt_num"));
    _pos_image = ui::Position::wrap(*ui::artChild(*m_mc, "pos_image"));
    icon_ = std::make_shared<ItemMc>();
    _pos_image->fillWithObject(icon_, false);
}

void Item_Tili::registerEvent() {
    _btn_goumai->addEventListener(core::QorEvent::BUTTON_CLICK, this, &Item_Tili::onBuy);
    _btn_shiyong->addEventListener(core::QorEvent::BUTTON_CLICK, this, &Item_Tili::onUse);
    net::S2CHanlder::instance().message_SN.add(this, &Item_Tili::onMessage);
    if (auto* items = bag()) items->modelUpdata_SN.add(this, &Item_Tili::onBagChanged);
    listening_ = true;
}

void Item_Tili::unlisten() {
    // Both destory() and the destructor come here; the flag turns the second call into a no-op.
    if (!listening_) return;
    listening_ = false;
    net::S2CHanlder::instance().message_SN.remove(this, &Item_Tili::onMessage);
    if (auto* items = bag()) items->modelUpdata_SN.remove(this, &Item_Tili::onBagChanged);
}

std::shared_ptr<const xmldata::Node_item> Item_Tili::item() const {
    // The cast matches this exact pointer type only, const included. Any other value, or an empty
    // one, reads as no item, and the callers return early.
    const auto* held = std::any_cast<std::shared_ptr<const xmldata::Node_item>>(&m_data);
    return held ? *held : nullptr;
}

void Item_Tili::setShow() {
    const auto row = item();
    // _fnt_name stands for all the widgets: it is null before initModule() and after destory().
    if (!row || !_fnt_name) return;
    _fnt_name->setText(row->name);
    _fnt_desc->setText(row->desc);
    icon_->loadData(*row);
    const std::int32_t count = models::ItemModel::getItemNumByItemId(row->id);
    _fnt_num->setText(std::to_string(count));
    // Exactly one button shows: a count of 0 offers buying, a count of 3 using. Enabling both
    // below also undoes the disabling done by onUse().
    _btn_shiyong->setVisible(count > 0);
    _btn_goumai->setVisible(count <= 0);
    _btn_shiyong->setIsEnabled(true);
    _btn_goumai->setIsEnabled(true);
}

void Item_Tili::onBuy(rt::Event&) {
    const auto row = item();
    if (!row) return;
    // Cash equal to the price is enough: at price 50, 50 goes on to the dialog and 49 does not. A
    // missing user counts as too little cash.
    const auto& user = gamevo::GameVOManager::getInstance().user();
    // Always against cash, whatever the row's price type says.
    if (!user || user->userCash() < row->price) {
        CommonControlFun::cashNotEnoughDo();
        return;
    }
    // The callback carries only the id, so it still buys the item asked about if the cell is
    // destroyed or given another row meanwhile.
    const std::int32_t id = row->id;
    confirm(global::Util::getLanguage("购买道具", row->price, global::Util::getLanguage(row->price_type),
                                      row->name),
            [id] { net::C2SEmitter::buyItem(id); });
}

void Item_Tili::onUse(rt::Event&) {
    const auto row = item();
    if (!row) return;
    // The daily-style use limit is asked for only when isQizhi() is false; a missing UserModel
    // counts as the limit reached.
    if (!isQizhi()) {
        auto* player = lightmvc::Context::getInjectInstance<models::UserModel>();
        if (!player || !player->couldUseTiliCard()) {
            global::Util::flow("体力药剂次数上限");
            return;
        }
    }
    const std::int32_t id = row->id;
    const bool qizhi = isQizhi();
    // The row may be gone by the dialog's OK.
    std::weak_ptr<ui::Button> use = _btn_shiyong;
    confirm(global::Util::getLanguage(qizhi ? "使用旗帜" : "使用体力", row->name, row->desc),
            [id, qizhi, use] {
                // Stays disabled until setShow() runs again, so the same button cannot start a
                // second use while the reply is pending.
                if (auto button = use.lock()) button->setIsEnabled(false);
                // The conditional yields a reference to one of the two members, so the id is
                // written straight into it. It must be there before the request, because
                // onMessage() compares the reply against it.
                if (auto* items = bag()) (qizhi ? items->cacheUsQizhiItemId : items->cacheUseTiliItemId) = id;
                net::C2SEmitter::useItem(id, 1);
            });
}

void Item_Tili::onMessage(const std::string& handler) {
    const auto row = item();
    if (!row) return;
    // The reply names no item, so each listening cell recounts, whichever item was bought.
    if (handler == net::C2SEmitter::REQ_ItemBuyHandler) {
        setShow();
    } else if (handler == net::C2SEmitter::REQ_ItemUseHandler) {
        setShow();
        auto* items = bag();
        const std::int32_t cached = !items      ? 0
                                    : isQizhi() ? items->cacheUsQizhiItemId
                                                : items->cacheUseTiliItemId;
        // If this cell holds item 7 and the cached id is 9, its count is refreshed but no gain is
        // shown. Without a bag the cached id reads as 0.
        if (cached != row->id) return;
        // The amount comes from the row's own effect data, not from the reply; a row without that
        // effect shows 0.
        if (isQizhi())
            global::Util::flow("获得旗帜", xmldata::itemEffectAmount(*row, "qizhi").value_or(0));
        else
            global::Util::flow("体力恢复", xmldata::itemEffectAmount(*row, "tili").value_or(0));
    }
}

void Item_Tili::onBagChanged() {
    setShow();
}

void Item_Tili::destory() {
    // Comes first, so that no signal reaches the cell while its widgets are going away.
    unlisten();
    // Loops over addresses, so reset() empties the members themselves and not copies; setShow()
    // relies on finding _fnt_name null.
    for (auto* button : {&_btn_goumai, &_btn_shiyong}) {
        if (*button) (*button)->destory();
        button->reset();
    }
    for (auto* text : {&_fnt_name, &_fnt_desc, &_fnt_num}) {
        if (*text) (*text)->destory();
        text->reset();
    }
    if (icon_) icon_->destory();
    icon_.reset();
    if (_pos_image) _pos_image->destory();
    _pos_image.reset();
    ui::Base_Item::destory();
}

}  // namespace view
