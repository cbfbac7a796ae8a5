/*
 * Shows one event entry as a cell of the hub's strip and hands a tap on to the open hub. loadData
 * stores the entry, setShow draws its name and picture from the entry's table row, and setSelected
 * switches the back. Drawing and tapping both read the entry through entry(), so a cell without
 * one stays blank and ignores taps.
 */
#include "view/huodong/Item_HuodongIcon.h"

#include "core/QORTouchEvent.h"
#include "lightmvc/Context.h"
#include "models/HuodongControlModel.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "view/huodong/MDI_HuodongNew.h"
#include "xmldata/tables/EventTables.h"

namespace view {

Item_HuodongIcon::Item_HuodongIcon() : GridItemMaxDefaults(-1) {
    build();
}

Item_HuodongIcon::~Item_HuodongIcon() = default;

void Item_HuodongIcon::initModule() {
    // The whole cell is one target: a tap on the name or picture counts as a tap on the cell.
    setMouseChildren(false);
    _pos_huodong_image = ui::art::position(*m_mc, "pos_huodong_image");
    _fnt_huodong_name = ui::art::field(*m_mc, "fnt_huodong_name");
    _btn_huodong_iconbg = ui::artChild<rt::MovieClip>(*m_mc, "btn_huodong_iconbg");
    _btn_huodong_iconbg->gotoAndStop(1);
    _fnt_huodong_name->setText("");
}

void Item_HuodongIcon::registerEvent() {
    addTargetEvent(*this, core::QORTouchEvent::TOUCH_TAP, &Item_HuodongIcon::onTap);
}

void Item_HuodongIcon::loadData(const std::any& row) {
    setData(row);
}

std::shared_ptr<models::HuodongData> Item_HuodongIcon::entry() const {
    // The pointer form of any_cast gives null instead of throwing when the cell is empty or holds
    // another type. The match is exact, so the list must store this very shared_ptr type.
    const auto* held = std::any_cast<std::shared_ptr<models::HuodongData>>(&m_data);
    return held ? *held : nullptr;
}

void Item_HuodongIcon::setShow() {
    const auto shown = entry();
    if (!_fnt_huodong_name) return;
    if (!shown || !shown->xml) {
        _fnt_huodong_name->setText("");
        _pos_huodong_image->destoryChild();
        // Forgotten along with the picture, so the remembered name never outlives what is shown.
        shownIcon_.clear();
        return;
    }
    // Table texts are plain text.
    _fnt_huodong_name->setText(shown->xml->name);
    // The bitmap is rebuilt just when the icon name changes or the place is empty, so redrawing
    // the same event keeps its picture.
    if (shownIcon_ != shown->xml->icon || !_pos_huodong_image->child()) {
        shownIcon_ = shown->xml->icon;
        _pos_huodong_image->fillWithBitmapByClassName(shownIcon_);
    }
}

void Item_HuodongIcon::setSelected(bool selected) {
    selected_ = selected;
    if (_btn_huodong_iconbg) _btn_huodong_iconbg->gotoAndStop(selected ? 2 : 1);
}

void Item_HuodongIcon::onTap(rt::MouseEvent&) {
    const auto shown = entry();
    // Null when no hub mediator is registered; the tap is then dropped. The selection mark is not
    // touched here.
    auto* hub = lightmvc::Context::getInjectInstance<MDI_HuodongNew>();
    if (hub && shown) hub->onClickIcon(shown);
}

void Item_HuodongIcon::destory() {
    ui::art::release(_pos_huodong_image);
    ui::art::release(_fnt_huodong_name);
    _btn_huodong_iconbg.reset();
    Base_Item::destory();
}

}  // namespace view
