/*
 * Shows one bag item and turns clicks on its two buttons into events that carry that item. The row
 * data is kept as a std::any, and itemData() is the one place that unpacks it, both for drawing
 * and for the events.
 */
#include "view/dongfu/BaoguoItem.h"

#include "core/QorEvent.h"
#include "models/ItemData.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "view/common/ItemMc.h"

namespace view {

BaoguoItem::BaoguoItem() {
    // Called from this constructor's body, where virtual calls already reach the overrides below;
    // from a base constructor they would not.
    build();
}

BaoguoItem::~BaoguoItem() = default;

void BaoguoItem::initModule() {
    _btn_chushou = ui::Button::create(ui::artChild<rt::MovieClip>(*m_mc, "btn_chushou"));
    _btn_shiyong = ui::Button::create(ui::artChild<rt::MovieClip>(*m_mc, "btn_shiyong"));
    _fnt_name = ui::FontField::create(ui::artChild<rt::TextField>(*m_mc, "fnt_name"));
    _fnt_desc = ui::FontField::create(ui::artChild<rt::TextField>(*m_mc, "fnt_desc"));
    _pos_item = ui::Position::wrap(*ui::artChild(*m_mc, "pos_item"));
    icon_ = std::make_shared<ItemMc>();
    _pos_item->fillWithObject(icon_, false);
}

void BaoguoItem::registerEvent() {
    _btn_chushou->addEventListener(core::QorEvent::BUTTON_CLICK, this, &BaoguoItem::onSell);
    _btn_shiyong->addEventListener(core::QorEvent::BUTTON_CLICK, this, &BaoguoItem::onUse);
}

void BaoguoItem::loadData(const std::any& row) {
    setData(row);
}

std::shared_ptr<models::ItemData> BaoguoItem::itemData() const {
    // The pointer form of any_cast gives null instead of throwing when the row holds another type.
    // The match is exact: a shared_ptr to const ItemData would not be accepted.
    const auto* held = std::any_cast<std::shared_ptr<models::ItemData>>(&m_data);
    return held ? *held : nullptr;
}

void BaoguoItem::setShow() {
    const auto item = itemData();
    // The field test covers a row already destroyed, since destory() empties _fnt_name.
    if (!item || !_fnt_name) return;
    // Table texts: shown as plain text, never read as markup.
    _fnt_name->setText(item->name + " x" + std::to_string(item->num));
    _fnt_desc->setText(item->desc);
    icon_->loadData(item->icon, item->star);
}

void BaoguoItem::onSell(rt::Event&) {
    core::QorEvent event(SELL, itemData(), true);
    dispatchEvent(event);
}

void BaoguoItem::onUse(rt::Event&) {
    core::QorEvent event(USE, itemData(), true);
    dispatchEvent(event);
}

void BaoguoItem::destory() {
    // Loops over the addresses of the members, so reset() empties the members themselves and not
    // copies.
    for (auto* button : {&_btn_chushou, &_btn_shiyong}) {
        if (*button) (*button)->destory();
        button->reset();
    }
    for (auto* text : {&_fnt_name, &_fnt_desc}) {
        if (*text) (*text)->destory();
        text->reset();
    }
    if (icon_) icon_->destory();
    icon_.reset();
    if (_pos_item) _pos_item->destory();
    _pos_item.reset();
    ui::Base_Item::destory();
}

}  // namespace view
