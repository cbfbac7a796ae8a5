/*
 * Draws from three sources: the recharge tables, the player and money-tree records, and the
 * feature switches. initialize takes the records, binds redraw to their update signals and draws
 * once; the gift cells and the two switch-bound buttons are set only then. redraw runs loadRows
 * before showPanels, because a tier's visibility depends on the row it holds. Taps come back
 * through the tiers' callbacks and end in pay, which the tree reaches only while none is running.
 */
#include "view/jishi/MDI_NewChongzhi.h"

#include <string>

#include "core/QorEvent.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/UserVO.h"
#include "gamevo/UsertreeVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/UserModel.h"
#include "models/UserTreeModel.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/WindowManager.h"
#include "util/ResourceConst.h"
#include "util/SwitchManager.h"
#include "view/common/FeatureLinks.h"
#include "view/common/JiangliMc.h"
#include "view/jishi/ChongzhiJiangliWindow.h"
#include "view/jishi/NewChongzhiWindow.h"
#include "view/jishi/VipWindow.h"
#include "xmldata/ConstReader.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/ItemShopTables.h"
#include "xmldata/tables/LanguageTables.h"

namespace view {

namespace {

using util::ResourceConst;
using xmldata::XMLDataManager;

void warn(const std::string& text) {
    lightmvc::Context::getInsance().logger().warn("recharge window: " + text);
}

// The purchase goes through a link set elsewhere; while it is empty a tap does nothing.
void pay(const xmldata::Node_chongzhi& row) {
    if (const auto& link = FeatureLinks::instance().payChongzhi) link(row.id);
}

}  // namespace

void MDI_NewChongzhi::declareInjections(lightmvc::InjectDecl<MDI_NewChongzhi>& d) {
    d.field("view", &MDI_NewChongzhi::view)
        .field("userModel", &MDI_NewChongzhi::userModel)
        .field("userTreeModel", &MDI_NewChongzhi::userTreeModel);
}

void MDI_NewChongzhi::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK, &MDI_NewChongzhi::onClose);
    addViewListener(*view->_btn_vip->container(), core::QorEvent::BUTTON_CLICK, &MDI_NewChongzhi::onVip);
    addViewListener(*view->_btn_lingjiang->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_NewChongzhi::onLingjiang);
    for (auto& tier : view->_tiers) tier->tapped = [this](const xmldata::Node_chongzhi& row) { onTier(row); };
    view->_tree->tapped = [this](const xmldata::Node_chongzhi& row) { onTree(row); };
    const auto& store = gamevo::GameVOManager::getInstance();
    // Both records are kept as members, so the signals listened to below live at least until
    // destroy. Either may be null, and is then simply not listened to.
    user_ = store.user();
    tree_ = store.usertree();
    if (user_) addSignalListener(user_->update_SN, &MDI_NewChongzhi::redraw);
    if (tree_) addSignalListener(tree_->update_SN, &MDI_NewChongzhi::redraw);
    // The signals report later updates only, so the first picture is drawn by hand.
    redraw();
    fillGift();
    const auto& switches = util::SwitchManager::getInstance();
    view->_btn_lingjiang->setVisible(switches.Switch_VIP_Lingjiang);
    view->_btn_vip->setVisible(switches.Switch_VIP_Tequan);
}

// The records are released after the base teardown, so their signals still exist while it runs.
void MDI_NewChongzhi::destroy() {
    Mediator::destroy();
    user_.reset();
    tree_.reset();
}

void MDI_NewChongzhi::redraw() {
    if (!view || !view->_fnt_cash_num) return;
    // Without a player record the cash reads 0.
    view->_fnt_cash_num->setText(std::to_string(user_ ? user_->userCash() : 0));
    loadRows();
    showPanels();
}

void MDI_NewChongzhi::loadRows() {
    // Table ids count from 1 and the view's slots from 0: id 1 goes to slot 0, id Tiers to slot
    // Tiers - 1. A missing row is still passed on as null, which showPanels later reads as hidden.
    for (int k = 1; k <= NewChongzhiWindow::Tiers; ++k) {
        auto row = XMLDataManager::getChongzhiById(k);
        if (!row) warn("no row for tier " + std::to_string(k));
        view->_tiers[k - 1]->loadData(row);
    }
    const std::int32_t treeId = models::UserModel::yuanbaoshuItemId();
    // A negative id is never looked up; it ends as a null row, like an unknown id.
    auto treeRow = treeId >= 0 ? XMLDataManager::getChongzhiById(treeId) : nullptr;
    if (!treeRow) warn("no row for the cash tree " + std::to_string(treeId));
    view->_tree->loadData(treeRow);
}

void MDI_NewChongzhi::showPanels() {
    // The model decides when there is one. Without it a record flag of 0 counts as first recharge,
    // and with neither model nor record the answer is no.
    const bool first = userModel ? userModel->isShouchong() : (user_ && user_->shouchongFlag() == 0);
    const auto& switches = util::SwitchManager::getInstance();
    // The two panels never show together, since one needs first and the other its opposite. Both
    // can be hidden when the matching switch is off.
    view->_mc_shouchong->setVisible(first && switches.Switch_Shouchong);
    view->_mc_chongzhi->setVisible(!first && switches.Switch_VipLiwu);
    // A row without its table row stays hidden.
    for (int k = 0; k < NewChongzhiWindow::Tiers; ++k) {
        // The last tier and the cash tree take turns. For the last k, k + 1 equals Tiers, so the
        // left side fails and the tier shows only with Switch_Yuanbaoshu off; the tree needs that
        // switch on.
        const bool shown = k + 1 < NewChongzhiWindow::Tiers || !switches.Switch_Yuanbaoshu;
        view->_tiers[k]->setVisible(shown && view->_tiers[k]->row());
    }
    view->_tree->setVisible(switches.Switch_Yuanbaoshu && view->_tree->row());
}

void MDI_NewChongzhi::fillGift() {
    const auto id = XMLDataManager::getConstById("shouchong_id");
    // The constant's value is read only once its entry is known to exist; a missing constant and
    // an unknown gift id both end in the warning below.
    const auto gift =
        id ? XMLDataManager::getLibaoById(xmldata::ConstReader::intValue("shouchong_id")) : nullptr;
    if (!gift) {
        warn("no first-recharge gift row");
        return;
    }
    // The order here is the order of the view's gift cells. Money has no id and carries its amount
    // in num, while card and pet carry only an id and leave num at 0.
    const models::RewardRow rows[NewChongzhiWindow::GiftCells] = {
        {ResourceConst::R_money, 0, gift->bonus_money},
        {ResourceConst::R_item, gift->bouns_item_id, gift->bouns_item_num},
        {ResourceConst::R_card, gift->bouns_kapai_id, 0},
        {ResourceConst::R_pet, gift->bouns_pet_id, 0}};
    for (int i = 0; i < NewChongzhiWindow::GiftCells; ++i) {
        // A cell of id or amount 0 stays empty.
        if ((i == 0 ? rows[i].num : rows[i].xid) <= 0) {
            warn("first-recharge gift cell " + std::to_string(i + 1) + " is empty");
            // Skipping keeps the index, so later rewards stay in their own cells and don't move
            // up.
            continue;
        }
        auto cell = std::make_shared<JiangliMc>();
        cell->load(rows[i]);
        view->_pos_jiangli[i]->fillWithObject(cell, false);
    }
}

void MDI_NewChongzhi::onTier(const xmldata::Node_chongzhi& row) {
    pay(row);
}

void MDI_NewChongzhi::onTree(const xmldata::Node_chongzhi& row) {
    // Asked at the moment of the tap, so a tree that started while the window was open is noticed.
    // Without a model the tap goes straight to pay.
    if (userTreeModel && userTreeModel->isVipTree()) {
        global::Util::flow(TreeRunningText);
        return;
    }
    pay(row);
}

void MDI_NewChongzhi::onClose(rt::Event&) {
    if (view) view->close();
}

void MDI_NewChongzhi::onVip(rt::Event&) {
    ui::WindowManager::getWindowByClass<VipWindow>()->open();
}

void MDI_NewChongzhi::onLingjiang(rt::Event&) {
    ui::WindowManager::getWindowByClass<ChongzhiJiangliWindow>()->open();
}

}  // namespace view
