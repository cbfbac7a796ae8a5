/*
 * Drives the two windows through which a card's equipment slot is inspected and changed. The
 * detail window looks its piece up by id and closes itself after every button, opening a follow-up
 * window where one applies. The card travels between the windows in cardModel->cacheCardData: the
 * choice stores its card there on opening, and the detail window reads it when it hands over.
 * Removal has two halves, since onXiexia only sends the request and onMessage closes the window
 * once the reply's handler name arrives.
 */
#include "view/meiren/MDI_Genhuan.h"

#include <vector>

#include "core/QorEvent.h"
#include "gamevo/CardVO.h"
#include "gamevo/EquipVO.h"
#include "global/Util.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/EquipData.h"
#include "models/EquipModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "view/common/ItemMc.h"
#include "view/common/WindowLinks.h"
#include "view/meiren/GenghuanChooseWindow.h"
#include "view/meiren/GenghuanWindow.h"
#include "view/meiren/ZhuangbeiChooseItem.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

// Gives the id of the piece worn in the slot of that type. A card without a record and an unknown
// type both give -1, and onXiexia treats a negative id as an empty slot.
std::int32_t slotOf(const models::CardData& card, const std::string& type) {
    if (!card.cardVo) return -1;
    if (type == models::EquipModel::TP_Wuqi) return card.cardVo->wuqiId();
    if (type == models::EquipModel::TP_Yishan) return card.cardVo->yishanId();
    if (type == models::EquipModel::TP_Shoushi) return card.cardVo->shoushiId();
    return -1;
}

}  // namespace

// ---- slot detail

void MDI_Genhuan::declareInjections(lightmvc::InjectDecl<MDI_Genhuan>& d) {
    d.field("genghuanWindow", &MDI_Genhuan::genghuanWindow)
        .field("equipModel", &MDI_Genhuan::equipModel)
        .field("cardModel", &MDI_Genhuan::cardModel);
}

void MDI_Genhuan::initialize(const std::any& data) {
    Mediator::initialize(data);
    auto* window = genghuanWindow;
    if (!window) return;
    // The buttons are wired before the piece is looked up, so the window can be closed even when
    // the early return below leaves it unfilled.
    addViewListener(*window->_btn_genghuan->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_Genhuan::onGenghuan);
    addViewListener(*window->_btn_qianghua->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_Genhuan::onQianghua);
    addViewListener(*window->_btn_xilian->container(), core::QorEvent::BUTTON_CLICK, &MDI_Genhuan::onXilian);
    addViewListener(*window->_btn_close->container(), core::QorEvent::BUTTON_CLICK, &MDI_Genhuan::onClose);
    // Read once: later changes in the store do not refill the texts.
    if (equipModel) data_ = equipModel->getEquipDataById(window->eid());
    if (!data_) return;
    if (data_->equipXml) {
        window->_fnt_desc->setText(data_->equipXml->desc);
        window->_fnt_name->setText(data_->equipXml->name);
    }
    if (data_->equipEnhanceXml) window->_fnt_lv_desc->setText(data_->equipEnhanceXml->desc);
    // Without a main stat both fields keep the art's texts.
    if (const std::string_view stat = data_->mainStat(); !stat.empty()) {
        window->_fnt_shuxing->setText(global::Util::getLanguage(stat));
        window->_fnt_num->setText(global::Util::getLanguage(AddText, data_->statValue(stat)));
    }
    if (data_->equipXml) {
        auto icon = std::make_shared<ItemMc>();
        icon->loadData(*data_->equipXml);
        window->_pos_zhuangbei->fillWithObject(icon, false);
    }
}

void MDI_Genhuan::destroy() {
    // The piece is released at teardown, so a mediator that is still referenced afterwards does
    // not keep it alive.
    Mediator::destroy();
    data_.reset();
}

void MDI_Genhuan::onGenghuan(rt::Event&) {
    // The detail window knows only the piece's id, so the card comes from the cache. Without a
    // card model the choice opens with no card, and without a piece nothing opens.
    if (data_) GenghuanChooseWindow::openFor(data_->type, cardModel ? cardModel->cacheCardData : nullptr);
    closeWindow();
}

void MDI_Genhuan::onQianghua(rt::Event&) {
    // Opened for any piece: unlike the equipment list, no refusal for crit or dodge here.
    if (genghuanWindow) WindowLinks::open("QianghuaWindow", ui::WindowParams::whole(genghuanWindow->eid()));
    closeWindow();
}

void MDI_Genhuan::onXilian(rt::Event&) {
    // Looks the piece up again instead of using data_, so the re-roll window gets the store's
    // present record. If the piece is gone, this window just closes.
    if (genghuanWindow && equipModel)
        if (auto piece = equipModel->getEquipDataById(genghuanWindow->eid()))
            WindowLinks::open("EquipXilianWindow", ui::WindowParams::whole(std::move(piece)));
    closeWindow();
}

void MDI_Genhuan::onClose(rt::Event&) {
    closeWindow();
}

// Shared end of the four button handlers. They call it last, because the follow-up window's
// parameters are read from this window first.
void MDI_Genhuan::closeWindow() {
    if (genghuanWindow) genghuanWindow->close();
}

// ---- choice

void MDI_GenghuanChoose::declareInjections(lightmvc::InjectDecl<MDI_GenghuanChoose>& d) {
    d.field("genghuanChooseWindow", &MDI_GenghuanChoose::genghuanChooseWindow)
        .field("equipModel", &MDI_GenghuanChoose::equipModel)
        .field("cardModel", &MDI_GenghuanChoose::cardModel);
}

void MDI_GenghuanChoose::initialize(const std::any& data) {
    Mediator::initialize(data);
    auto* window = genghuanChooseWindow;
    if (!window) return;
    // Written before the rows are set, and also when the window has no card, so the cache does not
    // keep the card of an earlier window.
    if (cardModel) cardModel->cacheCardData = window->cardData();
    std::vector<std::any> rows;
    if (equipModel)
        for (const auto& piece : equipModel->getEquipsByType(window->type())) rows.emplace_back(piece);
    window->_scroll->setData(rows);
    addViewListener(*window->_btn_xiexia->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_GenghuanChoose::onXiexia);
    // The replies to arming and to removal come through this one signal and are told apart by
    // handler name.
    addSignalListener(net::S2CHanlder::instance().message_SN, &MDI_GenghuanChoose::onMessage);
}

std::shared_ptr<ZhuangbeiChooseItem> MDI_GenghuanChoose::zhuangbeiItem() const {
    // Null as well when the window has no scroller.
    if (!genghuanChooseWindow || !genghuanChooseWindow->_scroll) return nullptr;
    return std::dynamic_pointer_cast<ZhuangbeiChooseItem>(
        genghuanChooseWindow->_scroll->getRealyItemByIndex(0));
}

void MDI_GenghuanChoose::onXiexia(rt::Event&) {
    auto* window = genghuanChooseWindow;
    if (!window) return;
    const auto& card = window->cardData();
    // No card and an empty slot both end up as -1.
    const std::int32_t worn = card ? slotOf(*card, window->type()) : -1;
    // There is nothing to take off, so the window closes without a request.
    if (worn < 0) {
        window->close();
        return;
    }
    // The window stays open here. onMessage closes it when the removal's handler is reported, and
    // until then the player still sees the list.
    net::C2SEmitter::xiezaiEquip(card->cid, worn);
}

void MDI_GenghuanChoose::onMessage(const std::string& handler) {
    // A handler other than these two leaves the tip null, and the message is ignored.
    const char* tip = handler == net::C2SEmitter::REQ_CardArmEquiphandler      ? ArmTip
                      : handler == net::C2SEmitter::REQ_CardRemoveEquipHandler ? RemoveTip
                                                                               : nullptr;
    auto* window = genghuanChooseWindow;
    if (!tip || !window) return;
    // The tip is shown before closing because its text needs the window's type.
    global::Util::flow(tip, global::Util::getLanguage(window->type()));
    window->close();
}

}  // namespace view
