/*
 * Fills the window once, when the mediator starts: the item id held by the window drives both the
 * lookup of the item's row and the query for its stages. Nothing is kept between calls, so the
 * close listener is all that acts afterwards.
 */
#include "view/zhuangbei/MDI_CailiaoList.h"

#include <vector>

#include "core/QorEvent.h"
#include "models/MapModel.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "view/common/ItemMc.h"
#include "view/zhuangbei/CailiaoListWindow.h"
#include "xmldata/XMLDataManager.h"

namespace view {

void MDI_CailiaoList::declareInjections(lightmvc::InjectDecl<MDI_CailiaoList>& d) {
    d.field("cailiaoListWindow", &MDI_CailiaoList::cailiaoListWindow);
}

void MDI_CailiaoList::initialize(const std::any& data) {
    Mediator::initialize(data);
    auto* window = cailiaoListWindow;
    if (!window) return;
    addViewListener(*window->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_CailiaoList::onClose);
    const std::int32_t itemId = window->itemId();
    // The row guards only the texts and the icon, which dereference it. The stage list below is
    // set either way, and with no stages the scroller receives an empty list.
    if (const auto item = xmldata::XMLDataManager::getItemById(itemId)) {
        window->_fnt_name->setText(item->name);
        window->_fnt_desc->setText(item->desc);
        auto icon = std::make_shared<ItemMc>();
        icon->loadData(*item);
        window->_pos_image->fillWithObject(icon, false);
    }
    std::vector<std::any> rows;
    for (const auto& stage : models::MapModel::getCopyListByItemId(itemId)) rows.emplace_back(stage);
    window->_scroll->setData(rows);
}

void MDI_CailiaoList::onClose(rt::Event&) {
    if (cailiaoListWindow) cailiaoListWindow->close();
}

}  // namespace view
