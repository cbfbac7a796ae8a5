/*
 * Drives the mailbox, the single mail and the message window, sending requests through C2SEmitter
 * and acting on replies that arrive on one shared signal. Each reply handler therefore compares
 * the handler name and takes code 1 as success before it acts. A click that sends a request does
 * not close its window; the successful reply does. The mail and the receiver travel between
 * windows inside the window params, whose stored type must match what initialize() asks for.
 */
#include "view/youjian/MailMediators.h"

#include <cmath>
#include <limits>
#include <vector>

#include "core/QorEvent.h"
#include "gamevo/MailVO.h"
#include "global/Util.h"
#include "models/MailModel.h"
#include "models/RewardsPackDataNew.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/HtmlText.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/CheckBanWords.h"
#include "ui/IGridItemMax.h"
#include "ui/InputField.h"
#include "ui/ScrollController.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "view/common/CommonControlFun.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/JiangliMc.h"
#include "view/common/Util.h"
#include "view/youjian/Item_YoujianWindow.h"
#include "view/youjian/YoujianWindows.h"

namespace view {

// ---- mailbox

void MDI_Youjian::declareInjections(lightmvc::InjectDecl<MDI_Youjian>& d) {
    d.field("youjianWindow", &MDI_Youjian::youjianWindow).field("mailModel", &MDI_Youjian::mailModel);
}

void MDI_Youjian::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!youjianWindow || !mailModel) return;
    // The row class has to be known before refresh() hands the scroll its data.
    youjianWindow->_scroll->initItemClass(Item_YoujianWindow::cellClass());
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_Youjian::onReply);
    addSignalListener(mailModel->MailUpdate_SN, &MDI_Youjian::refresh);
    // Draws the list the model already holds, so the box need not wait for the request below; the
    // listeners are in place before that request is sent.
    refresh();
    net::C2SEmitter::getMailList();
}

void MDI_Youjian::refresh() {
    if (!youjianWindow || !mailModel) return;
    const auto& list = mailModel->mailList();
    // An empty list shows the notice, and still goes to the scroll so that rows of removed mails
    // do not stay.
    youjianWindow->_mc_youjian_tishi->setVisible(list.empty());
    youjianWindow->_scroll->setData(std::vector<std::any>(list.begin(), list.end()));
}

void MDI_Youjian::onReply(const std::string& handler, std::int32_t code) {
    if (handler == net::C2SEmitter::REQ_GetMailHandler && code == 1) refresh();
}

// ---- one mail

void MDI_YoujianChakan::declareInjections(lightmvc::InjectDecl<MDI_YoujianChakan>& d) {
    d.field("youjianChakanWindow", &MDI_YoujianChakan::youjianChakanWindow);
}

void MDI_YoujianChakan::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!youjianChakanWindow) return;
    // Params of another type leave mail_ null; the window then stays unfilled and its two buttons
    // do nothing.
    if (const auto* held = youjianChakanWindow->_params.as<std::shared_ptr<models::MailViewData>>())
        mail_ = *held;
    youjianChakanWindow->_scroll->initClass(ui::GridItemMaxClass::of<JiangliMc>());
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_YoujianChakan::onReply);
    addViewListener(*youjianChakanWindow->Btn_liuyan_huifu->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_YoujianChakan::onReplyButton);
    addViewListener(*youjianChakanWindow->Btn_queding->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_YoujianChakan::onConfirm);
    fill();
}

void MDI_YoujianChakan::destroy() {
    mail_.reset();
    Mediator::destroy();
}

void MDI_YoujianChakan::fill() {
    auto& window = *youjianChakanWindow;
    if (!mail_) return;
    window._fnt_to_player->setHtmlText(mail_->mailTitle());
    window._fnt_mail->setHtmlText(mail_->mailChakanShowDesc());
    const auto& confirm = window.Btn_queding->container();
    if (mail_->checkIfSenderIsUser()) {
        window.Btn_liuyan_huifu->container()->setVisible(true);
    } else {
        // A button stands at its centre.
        window.Btn_liuyan_huifu->container()->setVisible(false);
        window.Btn_queding->setX(CentreX);
    }
    confirm->setVisible(true);
    // The rewards decide between the list and _fnt_wu. Without rewards the scroll is given no
    // data, and it has none from before, as fill() is called only from initialize().
    if (mail_->checkIfHasRewards()) {
        const auto rows = mail_->createRewardpackData()->createItemDatas();
        window._fnt_wu->setVisible(false);
        window._scroll->setData(std::vector<std::any>(rows.begin(), rows.end()));
    } else {
        window._fnt_wu->setVisible(true);
    }
}

void MDI_YoujianChakan::onReplyButton(rt::Event&) {
    if (!mail_) return;
    if (!mail_->checkIfSenderIsUser()) {
        global::Util::flow(NotUserTip);
        return;
    }
    models::MailReceiverInfo receiver;
    // The sender's name is optional; an absent one becomes empty text.
    receiver.name = mail_->vo->sender().value_or("");
    receiver.uid = mail_->vo->senderUid();
    ui::WindowManager::getWindowByClass<HaoyouLiuyanWindow>(ui::WindowParams::whole(receiver))->open();
}

void MDI_YoujianChakan::onConfirm(rt::Event&) {
    if (!mail_) return;
    const double id = mail_->id();
    // Written as a negated range so that NaN, which fails both comparisons, is refused too. An id
    // of 2147483647 passes; 2147483648 gets the tip and no request is sent.
    if (!(id >= std::numeric_limits<std::int32_t>::min() && id <= std::numeric_limits<std::int32_t>::max())) {
        global::Util::flow(CannotHandleTip);
        return;
    }
    net::C2SEmitter::handleMail(id);
}

void MDI_YoujianChakan::onReply(const std::string& handler, std::int32_t code) {
    if (handler != net::C2SEmitter::REQ_HandleMailHandler || code != 1 || !mail_) return;
    // The reply signal holds this mediator through the call, so closing the
    // window (which destroys it) is safe here.
    if (mail_->checkIfHasRewards())
        ui::WindowManager::getWindowByClass<CommonRewardWindow>(
            ui::WindowParams::whole(mail_->createRewardpackData()))
            ->open();
    // Comes after the reward window because closing leads to destroy(), which drops mail_, and the
    // reward data is made from it.
    if (youjianChakanWindow) youjianChakanWindow->close();
}

// ---- a message to a player

void MDI_HaoyouLiuyan::declareInjections(lightmvc::InjectDecl<MDI_HaoyouLiuyan>& d) {
    d.field("haoyouLiuyanWindow", &MDI_HaoyouLiuyan::haoyouLiuyanWindow);
}

void MDI_HaoyouLiuyan::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!haoyouLiuyanWindow) return;
    if (const auto* held = haoyouLiuyanWindow->_params.as<models::MailReceiverInfo>()) receiver_ = *held;
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_HaoyouLiuyan::onReply);
    addViewListener(*haoyouLiuyanWindow->_btn_queding->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_HaoyouLiuyan::onSend);
    // The line is set as markup, so the name is escaped first: a less-than sign in it shows as
    // typed and does not open a tag.
    haoyouLiuyanWindow->_fnt_to_player->setHtmlText(
        global::Util::getLanguage(ToPlayerText, rt::escapeHtmlText(receiver_.name)));
}

void MDI_HaoyouLiuyan::onSend(rt::Event&) {
    if (!haoyouLiuyanWindow) return;
    // The first check that applies ends the click, so the word check sees only non-empty text, and
    // sendMail() runs only when none of them applies.
    if (Util::checkIfShijieliaotianJinyan()) {
        CommonControlFun::JinyanDo();
        return;
    }
    const auto& input = *haoyouLiuyanWindow->_fnt_mail;
    // The field's text counts only when isInputed() is true; otherwise the message is treated as
    // empty and gets the same tip.
    const std::string text = input.isInputed() ? input.text() : std::string();
    if (text.empty()) {
        global::Util::flow(EmptyTip);
        return;
    }
    if (ui::CheckBanWords::isBad(text)) {
        global::Util::flow(BadWordTip);
        return;
    }
    net::C2SEmitter::sendMail(text, receiver_.name, receiver_.uid);
}

void MDI_HaoyouLiuyan::onReply(const std::string& handler, std::int32_t code) {
    // On any other code nothing here closes the window or clears the text, so the player can send
    // it again.
    if (handler != net::C2SEmitter::REQ_SendMailHandler || code != 1) return;
    global::Util::flow(SentTip);
    if (haoyouLiuyanWindow) haoyouLiuyanWindow->close();
}

}  // namespace view
