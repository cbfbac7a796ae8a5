/*
 * Fills two similar windows, one with stamina items and one with flag items, by putting one row
 * object into each prepared slot. The stamina window also keeps a counter that follows the user
 * model's update signal, and the flag window a countdown renewed on each timer second. Rows are
 * made once while initializing and belong to the mediator, which destroys them before its base
 * class is torn down.
 */
#include "view/dongfu/MDI_Tili.h"

#include <cmath>
#include <string>

#include "core/QorEvent.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/UserVO.h"
#include "lightmvc/Context.h"
#include "lightmvc/Logger.h"
#include "models/ItemModel.h"
#include "models/UserModel.h"
#include "net/TimerModel.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "util/GameTime.h"
#include "view/dongfu/Item_Tili.h"
#include "view/dongfu/TiliWindow.h"
#include "xmldata/tables/ItemShopTables.h"

namespace view {

namespace {

using Items = std::vector<std::shared_ptr<const xmldata::Node_item>>;

// One row per item in the next slot; the items beyond the slots are logged.
template <class Row>
void placeRows(const Items& items, const std::vector<std::shared_ptr<ui::Position>>& slots,
               std::vector<std::shared_ptr<Item_Tili>>& rows) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        // With 6 items and 4 slots, indexes 0 to 3 get rows and 4 and 5 are logged. The loop
        // continues instead of stopping so that each surplus item has its id in the log.
        if (i >= slots.size()) {
            lightmvc::Context::getInsance().logger().warn("more items than row slots",
                                                          {std::to_string(items[i]->id)});
            continue;
        }
        // Row has to derive from Item_Tili, since the rows are kept in one list of that type. The
        // row is built before it gets its data, and enters the slot complete.
        auto row = std::make_shared<Row>();
        row->build();
        row->setData(items[i]);
        slots[i]->fillWithObject(row, false);
        rows.push_back(row);
    }
}

// Clearing the list makes a second call harmless, as no row is then left to destroy twice.
void destroyRows(std::vector<std::shared_ptr<Item_Tili>>& rows) {
    for (auto& row : rows) row->destory();
    rows.clear();
}

}  // namespace

void MDI_Tili::declareInjections(lightmvc::InjectDecl<MDI_Tili>& d) {
    d.field("view", &MDI_Tili::view).field("userModel", &MDI_Tili::userModel);
}

void MDI_Tili::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK, &MDI_Tili::onClose);
    if (userModel) addSignalListener(userModel->modelUpdata_SN, &MDI_Tili::updateCounter);
    // Made before the updateCounter call below, which returns early without a counter.
    counter_ =
        std::make_shared<ui::ProgressManager>(nullptr, view->_fnt_cishu_num, ui::ProgressManager::LIMIT);
    // A missing user model gives an empty list: no rows, but the window still opens and can be
    // closed.
    placeRows<Item_Tili>(userModel ? userModel->itemTiliArray() : Items{}, view->slots, rows_);
    updateCounter();
}

void MDI_Tili::updateCounter() {
    if (!counter_ || !userModel || !userModel->userVo) return;
    // The counter shows what is left under the cap: with a cap of 5 and an item number of 2, the
    // progress is 3 over a divider of 5. The cap is read anew each time, so a raised limit shows
    // on the next model update.
    const std::int32_t cap = userModel->tiliMaxUseNum();
    counter_->setDevider(cap);
    counter_->setProgress(cap - userModel->userVo->tiliItemNum());
}

void MDI_Tili::onClose(core::QorEvent&) {
    if (view) view->close();
}

void MDI_Tili::destroy() {
    destroyRows(rows_);
    if (counter_) counter_->destory();
    // After the reset a late update finds no counter and returns.
    counter_.reset();
    Mediator::destroy();
}

void MDI_Qizhi::declareInjections(lightmvc::InjectDecl<MDI_Qizhi>& d) {
    d.field("view", &MDI_Qizhi::view).field("timerModel", &MDI_Qizhi::timerModel);
}

void MDI_Qizhi::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK, &MDI_Qizhi::onClose);
    if (timerModel) addSignalListener(timerModel->secondTimer_SN, &MDI_Qizhi::updateTime);
    placeRows<Item_Qizhi_QizhiWindow>(models::ItemModel::getQizhiXMlList(), view->slots, rows_);
    updateTime();
}

void MDI_Qizhi::updateTime() {
    const auto& user = gamevo::GameVOManager::getInstance().user();
    if (!view || !user || !timerModel) return;
    // A refresh time of 0 means none is set and shows as zero time, where the subtraction would
    // give a large negative number.
    const double refresh = static_cast<double>(user->flagRefreshTime());
    // Whole units only, cut toward zero: 90.7 shows as 90, and -0.5 becomes zero and is still
    // shown. From -1 down the method returns, and the last text stays.
    const double remaining = refresh == 0 ? 0 : std::trunc(refresh - timerModel->serverTime());
    if (remaining < 0) return;
    view->_fnt_time->setText(util::GameTime(remaining).toString2());
}

void MDI_Qizhi::onClose(core::QorEvent&) {
    if (view) view->close();
}

void MDI_Qizhi::destroy() {
    destroyRows(rows_);
    Mediator::destroy();
}

}  // namespace view
