/*
 * Keeps one piece, found by id, and draws it in two steps. The first writes what stays fixed while
 * the window is open, including the cap and costs; the second writes what a re-roll changes and
 * subtracts from that cap, so it must run after the first. The buttons only send requests and
 * leave the display alone. A successful reply reads the piece from the store again and repeats the
 * second step.
 */
#include "view/zhuangbei/MDI_EquipXilian.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "core/QorEvent.h"
#include "gamevo/EquipVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "lightmvc/ILogger.h"
#include "models/EquipData.h"
#include "models/EquipModel.h"
#include "models/ItemModel.h"
#include "models/JudgeResult.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ToggleController.h"
#include "view/common/CommonControlFun.h"
#include "view/common/ItemMc.h"
#include "view/zhuangbei/EquipLianhuaWindow.h"
#include "view/zhuangbei/EquipXilianWindow.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

// Narrows without wrapping: 2147483650 becomes 2147483647, where a plain cast would give a
// negative number.
std::int32_t held32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Any name other than the first three reads the speed bonus, so a new stat needs its own branch
// here and in changeOf.
std::int32_t bonusOf(const gamevo::EquipVO& record, std::string_view stat) {
    if (stat == "atk") return record.atkXilian();
    if (stat == "hp") return record.hpXilian();
    if (stat == "def") return record.defXilian();
    return record.speedXilian();
}

std::int32_t changeOf(const gamevo::EquipVO& record, std::string_view stat) {
    if (stat == "atk") return record.atkXilianUp();
    if (stat == "hp") return record.hpXilianUp();
    if (stat == "def") return record.defXilianUp();
    return record.speedXilianUp();
}

// The way a button stands for: the number after "btn_" in its name; 0 for another name.
std::int32_t wayOf(const ui::Button& button) {
    // "btn_2" gives 2. "btn_4" and "btn_12" give 0, the first because of its digit and the second
    // because of its length.
    const std::string& name = button.name();
    if (name.size() != 5 || name.rfind("btn_", 0) != 0) return 0;
    const char digit = name.back();
    return digit >= '1' && digit <= '3' ? digit - '0' : 0;
}

}  // namespace

void MDI_EquipXilian::declareInjections(lightmvc::InjectDecl<MDI_EquipXilian>& d) {
    d.field("equipXilianWindow", &MDI_EquipXilian::equipXilianWindow)
        .field("equipModel", &MDI_EquipXilian::equipModel)
        .field("itemModel", &MDI_EquipXilian::itemModel);
}

void MDI_EquipXilian::initialize(const std::any& data) {
    Mediator::initialize(data);
    auto* window = equipXilianWindow;
    if (!window) return;
    data_ = window->equipData();
    // Opened without a piece, the window falls back to the first one in the store. If the store is
    // empty too, data_ stays null and eid_ stays 0, and the handlers that send re-roll or keep
    // requests return early.
    if (!data_ && equipModel) {
        const auto all = equipModel->getAllEquips();
        if (!all.empty()) data_ = all.front();
    }
    if (data_) {
        eid_ = data_->id;
        // The store's record as it stands now, not the caller's copy.
        if (equipModel)
            if (auto fresh = equipModel->getEquipDataById(eid_)) data_ = std::move(fresh);
    } else {
        lightmvc::Context::getInsance().logger().warn(NoPieceLog);
    }
    ways_ = std::make_shared<ui::ToggleController>(true);
    // The callbacks capture this as a raw pointer, so the toggle group must not outlive the
    // mediator; destroy() tears it down first.
    for (const auto& button : window->_btn_way)
        ways_->registerToggle(button, [this](const std::shared_ptr<ui::Button>& pressed) { onWay(pressed); });
    // Marks the first button as chosen, in agreement with way_, which starts at 1.
    ways_->changeBtnStatus(*window->_btn_way[0]);
    addViewListener(*window->_btn_xilian->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_EquipXilian::onXilian);
    addViewListener(*window->_btn_xilian2->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_EquipXilian::onXilian);
    addViewListener(*window->_btn_tihuan->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_EquipXilian::onTihuan);
    addViewListener(*window->_btn_lianhua->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_EquipXilian::onLianhua);
    addViewListener(*window->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_EquipXilian::onClose);
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_EquipXilian::onReply);
    if (itemModel) addSignalListener(itemModel->modelUpdata_SN, &MDI_EquipXilian::showStones);
    // showPiece() sets cap_, which refresh() needs for the room left. In the other order the first
    // drawing would subtract from a cap of 0.
    showPiece();
    refresh();
}

void MDI_EquipXilian::destroy() {
    if (ways_) ways_->destory();
    ways_.reset();
    Mediator::destroy();
    data_.reset();
}

void MDI_EquipXilian::showPiece() {
    auto* window = equipXilianWindow;
    if (!window || !data_ || !data_->equipVO) return;
    const auto stats = models::EquipModel::getAttachedAtrArray(*data_);
    // The shorter of the two lists sets the bound, so a piece with fewer stats than fields leaves
    // the remaining fields untouched.
    for (std::size_t i = 0; i < window->_fnt_shuxing_n.size() && i < stats.size(); ++i)
        window->_fnt_shuxing_n[i]->setText(global::Util::getLanguage(stats[i]));
    if (data_->equipXml) {
        window->_fnt_name->setText(data_->equipXml->name);
        window->_fnt_desc->setText(data_->equipXml->desc);
    }
    window->_fnt_lv->setText(global::Util::getLanguage(LevelText, data_->equipVO->level()));
    if (data_->equipEnhanceXml) window->_fnt_lv_desc->setText(data_->equipEnhanceXml->desc);
    const std::string_view main = data_->mainStat();
    if (!main.empty()) window->_fnt_shuxing->setText(global::Util::getLanguage(main));
    // A piece without a main stat shows "+0".
    window->_fnt_num->setText("+" + std::to_string(main.empty() ? 0 : data_->statValue(main)));
    if (data_->equipXml) {
        auto icon = std::make_shared<ItemMc>();
        icon->loadData(*data_->equipXml);
        window->_pos_zhuangbei->fillWithObject(icon, false);
    }
    cap_ = models::EquipModel::getCouldAddAttrMax(*data_);
    window->_fnt_num_max->setText(global::Util::getLanguage(CapText, cap_));
    // Ways count from 1 and the array from 0, so way 3 is stored at index 2. The same shift
    // explains the two lines below the stone costs: money comes from way 2 and cash from way 3.
    for (std::int32_t way = 1; way <= 3; ++way)
        costs_[static_cast<std::size_t>(way - 1)] = models::EquipModel::getCostByXilianWay(*data_, way);
    for (std::size_t i = 0; i < costs_.size(); ++i)
        window->_fnt_xilianshi_n[i]->setText(std::to_string(costs_[i].xilianshi));
    window->_fnt_money->setText(std::to_string(costs_[1].money));
    window->_fnt_cash->setText(std::to_string(costs_[2].cash));
}

void MDI_EquipXilian::refresh() {
    auto* window = equipXilianWindow;
    if (!window) return;
    showStones();
    // Without a piece or its record there is nothing to keep, so the keep button, the second
    // re-roll button and the change fields are hidden. The first re-roll button is not touched,
    // but onXilian ignores the press when data_ is null.
    if (!data_ || !data_->equipVO) {
        window->_btn_tihuan->setVisible(false);
        window->_btn_xilian2->setVisible(false);
        for (const auto& field : window->_fnt_num_n_max) field->setVisible(false);
        return;
    }
    const auto& record = *data_->equipVO;
    // A state other than 0 means a proposal is waiting. It swaps the single re-roll button for the
    // pair of keep and re-roll, and shows the change fields.
    const bool pending = record.xilianState() != 0;
    const auto stats = models::EquipModel::getAttachedAtrArray(*data_);
    std::int64_t used = 0;
    for (std::size_t i = 0; i < window->_fnt_num_n.size() && i < stats.size(); ++i) {
        const std::int32_t bonus = bonusOf(record, stats[i]);
        used += bonus;
        window->_fnt_num_n[i]->setText(global::Util::getLanguage(BonusText, bonus));
        const std::int32_t change = changeOf(record, stats[i]);
        // Only the table's template is markup; the change goes in as a decimal number.
        window->_fnt_num_n_max[i]->setHtmlText(
            global::Util::getLanguage(change < 0 ? ChangeDownText : ChangeUpText, change));
        window->_fnt_num_n_max[i]->setVisible(pending);
    }
    // With a cap of 100 and bonuses of 30, 20, 10 and 0, the room shown is 40. The pending changes
    // are not counted, and the 64-bit subtraction cannot overflow before it is clamped.
    window->_fnt_num_shengyu->setText(global::Util::getLanguage(RoomText, held32(std::int64_t{cap_} - used)));
    window->_btn_xilian->setVisible(!pending);
    window->_btn_tihuan->setVisible(pending);
    window->_btn_xilian2->setVisible(pending);
}

void MDI_EquipXilian::showStones() {
    if (equipXilianWindow)
        equipXilianWindow->_fnt_xilianshi_all->setText(std::to_string(models::ItemModel::getLianhuashiNum()));
}

void MDI_EquipXilian::onWay(const std::shared_ptr<ui::Button>& button) {
    if (!button) return;
    // A button whose name gives 0 leaves the earlier choice standing, so way_ stays within 1 to 3,
    // the range that costs_ covers.
    if (const std::int32_t way = wayOf(*button)) way_ = way;
}

void MDI_EquipXilian::onXilian(rt::Event&) {
    if (!data_) return;
    // The check runs on the piece held here, while the request carries only its id and the way.
    // Too little cash gets its own handling; another refusal floats its description, or nothing if
    // that is empty.
    const models::JudgeResult check = models::EquipModel::couldXilian(*data_, way_);
    if (!check.success) {
        if (check.code == models::JudgeResult::CD_CashNotEnough)
            CommonControlFun::cashNotEnoughDo();
        else if (check.desc && !check.desc->empty())
            global::Util::flow(*check.desc);
        return;
    }
    net::C2SEmitter::EquipXilian(eid_, way_);
}

void MDI_EquipXilian::onTihuan(rt::Event&) {
    // The state is tested again here and not left to the button's visibility alone.
    if (!data_ || !data_->equipVO || data_->equipVO->xilianState() == 0) return;
    net::C2SEmitter::EquipXilianConfirm(eid_);
}

void MDI_EquipXilian::onLianhua(rt::Event&) {
    // The refining window opens once this one has closed.
    if (equipXilianWindow) equipXilianWindow->close();
    EquipLianhuaWindow::openNew();
}

void MDI_EquipXilian::onClose(rt::Event&) {
    if (equipXilianWindow) equipXilianWindow->close();
}

void MDI_EquipXilian::onReply(const std::string& handler, std::int32_t code) {
    // A refusal changes nothing, so the earlier bonuses and any waiting proposal stay on display.
    if (code <= 0 || !data_) return;
    if (handler == net::C2SEmitter::REQ_EquipXilianHandler) {
        reread();
        global::Util::flow(RerolledTip);
    } else if (handler == net::C2SEmitter::REQ_EquipSureXilianHandler) {
        reread();
        global::Util::flow(KeptTip);
    } else {
        // Replies to other requests also arrive on this signal and must not cause a redraw.
        return;
    }
    refresh();
}

void MDI_EquipXilian::reread() {
    if (!equipModel) return;
    // When the store no longer finds the id, the last piece read is kept, so data_ does not turn
    // null while the window is open.
    if (auto fresh = equipModel->getEquipDataById(eid_)) data_ = std::move(fresh);
}

}  // namespace view
