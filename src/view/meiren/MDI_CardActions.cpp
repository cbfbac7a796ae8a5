/*
 * Handles the button taps of two card windows and closes each window when its action is done. The
 * shared base binds details, level up and evolve, which close the window from the tap itself.
 * Changing, removing and selling a card go to the server instead, and the window closes in
 * onMessage when the matching reply arrives. Each initialize runs the base mediator's initialize
 * first, then bindActions, which takes the card that the handlers work on.
 */
#include "view/meiren/MDI_CardActions.h"

#include <string>

#include "core/QorEvent.h"
#include "global/Util.h"
#include "models/CardData.h"
#include "models/ChuzhenRequest.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "ui/Button.h"
#include "ui/JinggaoWindow.h"
#include "ui/WindowManager.h"
#include "view/meiren/CardActionWindows.h"
#include "view/meiren/CardOps.h"
#include "view/meiren/ChooseChuzhenWindow.h"
#include "view/meiren/ChuzhenChoice.h"
#include "xmldata/tables/CardTables.h"

namespace view {

namespace {

// The card's slot: as the line-up model handed it in, else found in the line-up.
std::int32_t slotOf(const models::ChuzhenModel::SlotObject& lineUp, const models::CardData& card) {
    if (card.posId > 0) return card.posId;
    // The key is the slot number as text, so "4" becomes 4. Empty slots are skipped, and a card
    // that is in no slot gives 0.
    for (const auto& [slot, held] : lineUp)
        if (held && held->cid == card.cid) return static_cast<std::int32_t>(std::stoi(slot));
    return 0;
}

}  // namespace

void MDI_CardActions::bindActions(CardActionWindow& window) {
    actionWindow_ = &window;
    // The card is read once, so the handlers keep working on this one for as long as the window is
    // open.
    card_ = window.card();
    addViewListener(*window._btn_xiangqing, core::QorEvent::BUTTON_CLICK, &MDI_CardActions::onXiangqing);
    addViewListener(*window._btn_shengji, core::QorEvent::BUTTON_CLICK, &MDI_CardActions::onShengji);
    addViewListener(*window._btn_jinhua, core::QorEvent::BUTTON_CLICK, &MDI_CardActions::onJinhua);
}

void MDI_CardActions::destroy() {
    // Clearing both members makes a handler that still runs afterwards do nothing to the window.
    card_.reset();
    actionWindow_ = nullptr;
    Mediator::destroy();
}

void MDI_CardActions::onXiangqing(rt::Event&) {
    if (!card_ || !actionWindow_) return;
    cardops::details(card_);
    // Checked again because opening the details may have closed this window and cleared the
    // pointer.
    if (actionWindow_) actionWindow_->close();
}

void MDI_CardActions::onShengji(rt::Event&) {
    // Opening the scene may close this window (and release this mediator's
    // view) on the way: the card is held here.
    const auto card = card_;
    // The window stays open when the level up is refused. The pointer is read after the call,
    // since destroy may have cleared it meanwhile.
    if (cardops::levelUp(card) && actionWindow_) actionWindow_->close();
}

void MDI_CardActions::onJinhua(rt::Event&) {
    const auto card = card_;
    if (cardops::evolve(card) && actionWindow_) actionWindow_->close();
}

void MDI_CardOpt::declareInjections(lightmvc::InjectDecl<MDI_CardOpt>& d) {
    d.field("cardOptWindow", &MDI_CardOpt::cardOptWindow).field("chuzhenModel", &MDI_CardOpt::chuzhenModel);
}

void MDI_CardOpt::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!cardOptWindow) return;
    bindActions(*cardOptWindow);
    addViewListener(*cardOptWindow->_btn_genghuan, core::QorEvent::BUTTON_CLICK, &MDI_CardOpt::onGenghuan);
    addViewListener(*cardOptWindow->_btn_xiexia, core::QorEvent::BUTTON_CLICK, &MDI_CardOpt::onXiexia);
    addSignalListener(net::S2CHanlder::instance().message_SN, &MDI_CardOpt::onMessage);
}

void MDI_CardOpt::onXiexia(rt::Event&) {
    if (!card_ || !chuzhenModel) return;
    // When the model does not allow a removal, the player gets the tip and no request is made.
    if (!chuzhenModel->couldXiexia()) {
        global::Util::flow(models::ChuzhenRequest::LastCardTip);
        return;
    }
    // One member: this card in its slot.
    const auto result = models::ChuzhenRequest::xiexia({card_->cid});
    // Only a failure that carries a description is shown here. Success is reported by onMessage
    // when the server's reply comes.
    if (!result.success && result.desc) global::Util::flow(*result.desc);
}

void MDI_CardOpt::onGenghuan(rt::Event&) {
    if (!card_ || !chuzhenModel) return;
    // Must come before slotOf below, which searches this line-up, and it is also what the chosen
    // card is later put into.
    working_ = chuzhenModel->getChuzhenObj();
    // The record holds the mediator weakly: a choice handed back after the
    // window closed sends nothing.
    const std::weak_ptr<lightmvc::Mediator> weak = weak_from_this();
    ChuzhenCallBack record;
    record.callBack = [weak](const std::shared_ptr<models::CardData>& chosen, std::int32_t posId) {
        if (auto self = std::static_pointer_cast<MDI_CardOpt>(weak.lock()))
            chuzhen::sendChoice(self->working_, chosen, posId);
    };
    // Unlike the callback, which uses the line-up kept at the tap, the check asks the model at the
    // time of the question.
    record.check = [weak](const models::CardData& candidate) {
        auto self = std::static_pointer_cast<MDI_CardOpt>(weak.lock());
        return self && self->chuzhenModel && self->chuzhenModel->checkCardChuzhenStatus(candidate);
    };
    ChooseChuzhenWindow::openFor(ChuzhenChoiceParams{slotOf(working_, *card_), std::move(record)});
}

void MDI_CardOpt::onMessage(const std::string& handler) {
    if (!cardOptWindow) return;
    if (handler == net::C2SEmitter::REQ_CardBuzhenHandlerV2) {
        global::Util::flow(BuzhenTip);
    } else if (handler == net::C2SEmitter::REQ_CardXiexiaHandlerV2) {
        global::Util::flow(XiexiaTip);
    } else {
        // Other handlers leave before the close below, so an unrelated reply does not shut the
        // window.
        return;
    }
    cardOptWindow->close();
}

void MDI_Chakan::declareInjections(lightmvc::InjectDecl<MDI_Chakan>& d) {
    d.field("chakanWindow", &MDI_Chakan::chakanWindow).field("chuzhenModel", &MDI_Chakan::chuzhenModel);
}

void MDI_Chakan::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!chakanWindow) return;
    bindActions(*chakanWindow);
    addViewListener(*chakanWindow->_btn_chushou, core::QorEvent::BUTTON_CLICK, &MDI_Chakan::onChushou);
    addSignalListener(net::S2CHanlder::instance().message_SN, &MDI_Chakan::onMessage);
}

void MDI_Chakan::onChushou(rt::Event&) {
    if (!card_ || !chuzhenModel) return;
    const auto row = card_->cardXml();
    if (!row) return;
    // A deployed card is turned away before the question is asked.
    if (chuzhenModel->checkCardChuzhenStatus(*card_)) {
        global::Util::flow(DeployedTip);
        return;
    }
    const int price = static_cast<int>(row->sell_price);
    auto alert = ui::WindowManager::getWindowByClass<ui::JinggaoWindow>(
        ui::JinggaoWindow::params({global::Util::getLanguage(ConfirmKey, row->name, price)}));
    // The id and price are copied into the listener, so a confirmed sale concerns the card and
    // price the player was shown, without reading card_ again.
    const double id = card_->cid;
    const std::weak_ptr<lightmvc::Mediator> weak = weak_from_this();
    alert->addEventListener(core::QorEvent::ALERT_OK, [weak, id, price](rt::Event&) {
        auto self = std::static_pointer_cast<MDI_Chakan>(weak.lock());
        if (!self) return;
        // Stored before the request goes out, because onMessage shows this amount when the reply
        // arrives.
        self->storePrice = price;
        net::C2SEmitter::SellCard(id);
    });
    alert->open();
}

void MDI_Chakan::onMessage(const std::string& handler) {
    // The reply is matched by handler name alone, and the amount shown is the one kept when the
    // sale was confirmed.
    if (!chakanWindow || handler != net::C2SEmitter::REQ_CardSellHandler) return;
    global::Util::flow(SoldTip, storePrice);
    chakanWindow->close();
}

}  // namespace view
