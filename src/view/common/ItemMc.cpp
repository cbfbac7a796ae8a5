/*
 * Shows one item as two pictures, the icon and a quality background chosen by star, each in its
 * own place of the art clip. loadData can run again to show another item, and destory releases
 * both places before the base class's teardown.
 */
#include "view/common/ItemMc.h"

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/Position.h"

namespace view {

ItemMc::ItemMc() {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    _pos_item_bg = ui::Position::wrap(*ui::artChild(*art, "pos_item_bg"));
    _pos_item = ui::Position::wrap(*ui::artChild(*art, "pos_item"));
}

ItemMc::~ItemMc() = default;

// Uses both places unchecked, so it must be called before destory.
ItemMc& ItemMc::loadData(const std::string& icon, std::int32_t star) {
    _pos_item->fillWithBitmapByClassName(icon);
    _pos_item_bg->fillWithBitmapByClassName("bg_zhuangbei_" + std::to_string(star));
    return *this;
}

void ItemMc::destory() {
    if (_pos_item) _pos_item->destory();
    if (_pos_item_bg) _pos_item_bg->destory();
    _pos_item.reset();
    _pos_item_bg.reset();
    ui::_McBase::destory();
}

}  // namespace view
