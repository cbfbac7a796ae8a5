/*
 * Shows one chest and opens its window on a tap. loadData hands the row to the base class, and
 * both setShow and onTap read it back through boxData.
 */
#include "view/qiyu/Item_CopyBox_QiyuScene.h"

#include "models/CopyBoxModel.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/Position.h"
#include "ui/WindowParams.h"
#include "view/common/WindowLinks.h"
#include "xmldata/XMLDataManager.h"

namespace view {

Item_CopyBox_QiyuScene::Item_CopyBox_QiyuScene() {
    // Called from this constructor because virtual calls made in a base constructor would not
    // reach this class's overrides.
    build();
}

Item_CopyBox_QiyuScene::~Item_CopyBox_QiyuScene() = default;

void Item_CopyBox_QiyuScene::initModule() {
    _pos_item_bg = ui::Position::wrap(*ui::artChild(*m_mc, "pos_item_bg"));
    _pos_item = ui::Position::wrap(*ui::artChild(*m_mc, "pos_item"));
    // With its children out of mouse handling, a click on the icon has the row itself as its
    // target.
    setMouseChildren(false);
    addTargetEvent(*this, rt::MouseEvent::CLICK, &Item_CopyBox_QiyuScene::onTap);
}

void Item_CopyBox_QiyuScene::loadData(const std::any& row) {
    setData(row);
}

std::shared_ptr<models::CopyBoxData> Item_CopyBox_QiyuScene::boxData() const {
    // The pointer form of any_cast yields null instead of throwing when no chest is held.
    const auto* data = std::any_cast<std::shared_ptr<models::CopyBoxData>>(&m_data);
    return data ? *data : nullptr;
}

void Item_CopyBox_QiyuScene::setShow() {
    const auto box = boxData();
    if (!box || !_pos_item) return;
    if (box->itemXml) {
        _pos_item->fillWithBitmapByClassName(box->itemXml->icon);
        // A 3-star item gets "bg_zhuangbei_3".
        _pos_item_bg->fillWithBitmapByClassName("bg_zhuangbei_" + std::to_string(box->itemXml->star));
    } else {
        // Without an item both pictures go, or those of an earlier chest would remain.
        _pos_item->destoryChild();
        _pos_item_bg->destoryChild();
    }
}

void Item_CopyBox_QiyuScene::onTap(rt::MouseEvent&) {
    if (const auto box = boxData()) WindowLinks::open("QiyuWindow", ui::WindowParams::whole(box));
}

void Item_CopyBox_QiyuScene::destory() {
    if (_pos_item) _pos_item->destory();
    if (_pos_item_bg) _pos_item_bg->destory();
    _pos_item.reset();
    _pos_item_bg.reset();
    ui::Base_Item::destory();
}

}  // namespace view
