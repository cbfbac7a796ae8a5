/*
 * Presents one won item and carries out the player's choice about it. Sell and use share a
 * hand-over through ItemModel's cacheItem: the bag record is stored there before the request is
 * sent, and onMessage reads it back to word the notice, ignoring replies while it is empty. Keep
 * and close send nothing. All of these endings meet in closeWindow, which must come last in its
 * caller because it destroys the mediator.
 */
#include "view/qiyu/MDI_QiyuChushou.h"

#include <memory>
#include <optional>

#include "core/QorEvent.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/ItemVO.h"
#include "global/HeldNumber.h"
#include "global/PlayerGuideManager.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/ItemData.h"
#include "models/ItemModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/JsonValue.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/LayerController.h"
#include "ui/Position.h"
#include "ui/TabBarScene.h"
#include "ui/UiLayer.h"
#include "view/common/ItemMc.h"
#include "view/common/Util.h"
#include "view/qiyu/QiyuChushouWindow.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

// The object's bounds on the stage: in the space of its topmost ancestor.
rt::Rectangle stageBounds(const rt::DisplayObject& object) {
    // An object without a parent is its own root and is measured in its own space. Two results can
    // be compared only when both objects hang under the same root.
    const rt::DisplayObject* root = &object;
    while (root->parent()) root = root->parent();
    return object.getBounds(root);
}

// The experience an experience item's `effect` gives; nothing when the text
// is no JSON object with a number under "exp".
std::optional<double> effectExp(const std::string& effect) {
    const rt::JsonParseResult parsed = rt::parseJson(effect);
    if (!parsed.value || !parsed.value->is_object()) return std::nullopt;
    // {"exp": 500} gives 500, while {"exp": "500"} gives nothing because the value is text.
    const auto it = parsed.value->find("exp");
    if (it == parsed.value->end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
}

}  // namespace

void MDI_QiyuChushou::declareInjections(lightmvc::InjectDecl<MDI_QiyuChushou>& d) {
    d.field("view", &MDI_QiyuChushou::view).field("itemModel", &MDI_QiyuChushou::itemModel);
}

void MDI_QiyuChushou::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addSignalListener(net::S2CHanlder::instance().message_SN, &MDI_QiyuChushou::onMessage);
    addViewListener(*view->_btn_lijichushou->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_QiyuChushou::onSell);
    addViewListener(*view->_btn_lijishiyong->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_QiyuChushou::onUse);
    addViewListener(*view->_btn_shoujinbaoguo->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_QiyuChushou::onKeep);
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK, &MDI_QiyuChushou::onClose);

    if (const auto item = view->itemXml()) {
        // Downloaded texts: shown as plain text, never read as markup.
        view->_fnt_name->setText(item->name);
        view->_fnt_desc->setText(item->desc);
        auto icon = std::make_shared<ItemMc>();
        icon->loadData(*item);
        view->_pos_item->fillWithObject(icon, false);
    }
    // Exactly one of the two buttons shows. With no item isExp is false, so the sell button shows,
    // but onSell then returns without asking anything.
    const bool exp = isExp();
    view->_btn_lijichushou->setVisible(!exp);
    view->_btn_lijishiyong->setVisible(exp);
}

bool MDI_QiyuChushou::isExp() const {
    const auto item = view ? view->itemXml() : nullptr;
    return item && item->tag == models::ItemModel::Item_Tag_Exp;
}

void MDI_QiyuChushou::onSell(rt::Event&) {
    global::PlayerGuideManager::getInstance().createFadeButtonClick(SellClickName);
    const auto item = view ? view->itemXml() : nullptr;
    if (!item) return;
    // The price is for one piece, matching the count of 1 sent in the request below.
    const std::string message = global::Util::getLanguage("出售道具", item->name, 1, item->sell_price * 1,
                                                          global::Util::getLanguage(item->sell_type));
    // The alert keeps the item id alone: the window may be gone by its OK.
    const std::int32_t id = item->id;
    // The bag record is looked up when OK is pressed, through the context and not through
    // itemModel, since this mediator may no longer exist. It is cached before the request so that
    // the reply finds it.
    ui::JinggaoWindow::Data confirm(message, [id](const ui::JinggaoWindow::Args&) {
        if (auto* bag = lightmvc::Context::getInjectInstance<models::ItemModel>())
            bag->cacheItem = bag->getItemDataByXid(id);
        net::C2SEmitter::sellItem(id, 1);
    });
    std::make_shared<ui::JinggaoWindow>(ui::JinggaoWindow::params(std::move(confirm)))->open();
}

// Use is sent without a confirmation, and only for experience items. Caching comes first for the
// same reason as in the sell path.
void MDI_QiyuChushou::onUse(rt::Event&) {
    const auto item = view ? view->itemXml() : nullptr;
    if (!item || !isExp()) return;
    if (itemModel) itemModel->cacheItem = itemModel->getItemDataByXid(item->id);
    net::C2SEmitter::useItem(item->id, 1);
}

void MDI_QiyuChushou::onKeep(rt::Event&) {
    if (!view) return;
    const auto item = view->itemXml();
    const auto& layer = ui::LayerController::instance().uiLayer();
    // Null when the layer or its tab bar is absent; the flight is then skipped and the window
    // still closes.
    const auto* home = layer && layer->tab_bar() ? layer->tab_bar()->btn_dongfu().get() : nullptr;
    if (item && home) {
        auto copy = std::make_shared<ItemMc>();
        copy->loadData(*item);
        // A fresh icon flies, not the window's own, and both bounds are read before the window
        // closes.
        Util::fly(copy, stageBounds(*view->_pos_item), stageBounds(*home));
    }
    closeWindow();
}

void MDI_QiyuChushou::onClose(rt::Event&) {
    closeWindow();
}

void MDI_QiyuChushou::onMessage(const std::string& handler) {
    if (!view || !itemModel || !itemModel->cacheItem) return;
    // Holding a share keeps the record alive through the notice, even if the model replaces
    // cacheItem meanwhile.
    const std::shared_ptr<models::ItemData> cached = itemModel->cacheItem;
    if (handler == net::C2SEmitter::REQ_ItemSellHandler) {
        global::Util::flow("出售成功", cached->sell_price * 1, global::Util::getLanguage(cached->sell_type));
        closeWindow();
    } else if (handler == net::C2SEmitter::REQ_ItemUseHandler) {
        // When the bag no longer holds a record under this id, the cached id finds the item row
        // instead.
        const auto record = gamevo::GameVOManager::getInstance().getItemVOByxid(cached->xid);
        const auto row = xmldata::XMLDataManager::getItemById(
            record ? static_cast<std::int32_t>(record->xid()) : cached->xid);
        // A missing row or an effect without a number only drops the notice; the window closes all
        // the same.
        if (const auto exp = row ? effectExp(row->effect) : std::nullopt)
            global::Util::flow("经验丹使用", global::heldInt64(*exp));
        closeWindow();
    }
}

void MDI_QiyuChushou::closeWindow() {
    if (!view) return;
    // Closing destroys this mediator: nothing of it is read after.
    view->close();
    Util::showLevelUpWindow();
}

}  // namespace view
