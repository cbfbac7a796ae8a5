/*
 * Runs one chest window from first fill to close. initialize takes the chest from the view into
 * box_, and the later handlers read that same record, with the row's tag choosing between the free
 * and the paid path. A claim goes straight to CopyBoxModel, while a purchase passes a funds check
 * and a confirmation first. The outcome comes back through two signals, one with the handler name
 * alone and one with a result code, and both handlers filter on the same draw name. Closing
 * destroys the mediator, so each path that closes the window does it last.
 */
#include "view/qiyu/MDI_Qiyu.h"

#include <vector>

#include "core/QorEvent.h"
#include "gamevo/CopyboxVO.h"
#include "gamevo/UserVO.h"
#include "global/PlayerGuideManager.h"
#include "global/Util.h"
#include "models/CardModel.h"
#include "models/CopyBoxModel.h"
#include "models/RewardsPackData.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/MovieClip.h"
#include "runtime/Tween.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/WindowManager.h"
#include "util/ResourceConst.h"
#include "view/common/CommonControlFun.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/JiangliMc.h"
#include "view/common/Util.h"
#include "view/qiyu/QiyuChushouWindow.h"
#include "view/qiyu/QiyuWindow.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

using util::ResourceConst;

// Built on the first call and kept, so both reply handlers compare against one string and no
// start-up order between source files matters.
const std::string& drawHandler() {
    static const std::string name(net::C2SEmitter::REQ_DrawCopyBoxHandler);
    return name;
}

}  // namespace

void MDI_Qiyu::declareInjections(lightmvc::InjectDecl<MDI_Qiyu>& d) {
    d.field("view", &MDI_Qiyu::view)
        .field("userModel", &MDI_Qiyu::userModel)
        .field("cardModel", &MDI_Qiyu::cardModel)
        .field("copyBoxModel", &MDI_Qiyu::copyBoxModel);
}

void MDI_Qiyu::initialize(const std::any& data) {
    Mediator::initialize(data);
    // Without a view nothing is bound and box_ stays null.
    if (!view) return;
    box_ = view->boxData();
    if (userModel) addSignalListener(userModel->modelUpdata_SN, &MDI_Qiyu::refreshUser);
    if (cardModel) addSignalListener(cardModel->modelUpdata_SN, &MDI_Qiyu::refreshCards);
    addSignalListener(net::S2CHanlder::instance().message_SN, &MDI_Qiyu::onMessage);
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_Qiyu::onOptMessage);
    addViewListener(*view->_btn_lingqu->container(), core::QorEvent::BUTTON_CLICK, &MDI_Qiyu::onLingqu);
    addViewListener(*view->_btn_goumai->container(), core::QorEvent::BUTTON_CLICK, &MDI_Qiyu::onGoumai);
    addViewListener(*view->_btn_quxiao->container(), core::QorEvent::BUTTON_CLICK, &MDI_Qiyu::onQuxiao);

    // Draws the current numbers at once, since the listeners above run only when a model signals a
    // change.
    refreshUser();
    if (box_ && box_->copyBoxXml) {
        const xmldata::Node_copy_box& row = *box_->copyBoxXml;
        // Downloaded texts: shown as plain text, never read as markup.
        view->_fnt_language->setText(global::Util::getLanguage(row.language));
        view->_pos_qiyu_image->fillWithBitmapByClassName(row.image);
        view->_fnt_image_name->setText(global::Util::getLanguage(row.image_name));
    }
    showRewards();
    showTag();
    playGuochang();
}

// The fade-in and the fade-out it starts both target the same clip, so one kill stops whichever is
// running. It comes before the base teardown, while view can still be read.
void MDI_Qiyu::destroy() {
    if (view && view->_mc_guochang) rt::Tween::killTweensOf(view->_mc_guochang);
    Mediator::destroy();
}

// A missing chest or row counts as free. A true result therefore also proves that box_ and its row
// are set, which showTag relies on when it dereferences them unchecked.
bool MDI_Qiyu::isBuy() const {
    return box_ && box_->copyBoxXml && box_->copyBoxXml->tag == Tag_Buy;
}

void MDI_Qiyu::showRewards() {
    std::vector<models::RewardRow> rows;
    if (box_ && box_->copyBoxXml) {
        const xmldata::Node_copy_box& row = *box_->copyBoxXml;
        // Rewards are packed without gaps in the order item, cash, money. With no item, 50 cash
        // and 200 money, cash lands on place 1 and money on place 2. The item is tested by its id,
        // the other two by their amount.
        if (row.reward_item > 0)
            rows.push_back({ResourceConst::R_item, row.reward_item, row.reward_item_num});
        if (row.reward_cash > 0) rows.push_back({ResourceConst::R_cash, 0, row.reward_cash});
        if (row.reward_money > 0) rows.push_back({ResourceConst::R_money, 0, row.reward_money});
    }
    for (int i = 1; i <= QiyuWindow::RewardPlaces; ++i) {
        const auto& place = view->rewardPlace(i);
        // Places count from 1 and rows from 0: with two rows, place 2 reads rows[1] and place 3 is
        // emptied.
        if (static_cast<std::size_t>(i) <= rows.size()) {
            auto icon = std::make_shared<JiangliMc>();
            icon->load(rows[i - 1]);
            place->fillWithObject(icon, false);
        } else {
            place->destoryChild();
        }
    }
}

void MDI_Qiyu::showTag() {
    const bool buy = isBuy();
    view->_mc_qiyu->setVisible(buy);
    view->_btn_lingqu->setVisible(!buy);
    if (!buy) return;
    const xmldata::Node_copy_box& row = *box_->copyBoxXml;
    // A currency without an icon leaves the icon place as it is; the price below is written either
    // way.
    if (xmldata::copyBoxHasCurrencyIcon(row))
        view->_pos_price_type->fillWithBitmapByClassName(xmldata::copyBoxPaysCopper(row) ? "icon_money"
                                                                                         : "icon_cash");
    view->_fnt_cost->setText(std::to_string(row.price));
}

// Fades the clip from clear to opaque in 0.3 s, then back in another 0.3 s. The callback holds the
// clip weakly, so a pending tween callback does not keep it alive after the window lets go of it.
void MDI_Qiyu::playGuochang() {
    const std::shared_ptr<rt::MovieClip>& clip = view->_mc_guochang;
    clip->setAlpha(0);
    rt::TweenVars fadeIn;
    std::weak_ptr<rt::MovieClip> weak = clip;
    fadeIn.onComplete = [weak] {
        if (auto target = weak.lock()) rt::Tween::to(target, GuochangSeconds, {{"alpha", 0.0}});
    };
    rt::Tween::to(clip, GuochangSeconds, {{"alpha", 1.0}}, fadeIn);
}

void MDI_Qiyu::refreshUser() {
    if (!view) return;
    if (userModel && userModel->userVo) {
        // The cast keeps the text to whole numbers; to_string on a floating-point value would add
        // six decimals.
        view->_fnt_cash->setText(std::to_string(static_cast<long long>(userModel->userVo->userCash())));
        view->_fnt_money->setText(std::to_string(static_cast<long long>(userModel->userVo->userMoney())));
    }
    // The card bar's upper bound comes from the user model, so a user change must redraw the bar
    // as well.
    refreshCards();
}

void MDI_Qiyu::refreshCards() {
    if (!view) return;
    // The limit is the user's and the count is the card model's; either falls back to 0 when its
    // model is absent.
    view->_prg_chika->setDevider(userModel ? userModel->chikashu() : 0);
    view->_prg_chika->setProgress(cardModel ? cardModel->cardsNum() : 0);
}

// Only asks for the chest. The window stays open until onMessage or onOptMessage hears the reply.
void MDI_Qiyu::onLingqu(rt::Event&) {
    if (box_ && box_->copyBoxVo) models::CopyBoxModel::lingquCopyBox(box_->copyBoxVo->id());
}

void MDI_Qiyu::onGoumai(rt::Event&) {
    // The tutorial hears the press before any check, so its step moves on even when the player
    // cannot pay.
    global::PlayerGuideManager::getInstance().createFadeButtonClick(BuyClickName);
    if (!box_ || !box_->copyBoxXml || !userModel) return;
    const xmldata::Node_copy_box& row = *box_->copyBoxXml;
    if (xmldata::copyBoxPaysCopper(row)) {
        if (userModel->couldUseMoneyBuy(row.price))
            confirmBuy();
        else
            global::Util::flow("铜币不足");
        return;
    }
    // Any currency other than copper is checked against cash.
    if (userModel->cashCouldAfford(row.price))
        confirmBuy();
    else
        CommonControlFun::cashNotEnoughDo();
}

// Expects box_ and its row to be set, as onGoumai has just checked; only the item and the chest
// record are tested here.
void MDI_Qiyu::confirmBuy() {
    const xmldata::Node_copy_box& row = *box_->copyBoxXml;
    const std::string itemName = box_->itemXml ? box_->itemXml->name : std::string();
    const std::string message = global::Util::getLanguage(
        "购买副本宝箱", row.price, global::Util::getLanguage(row.price_type), itemName);
    // The alert outlives nothing of this mediator: it keeps the chest id alone.
    const std::int32_t id = box_->copyBoxVo ? box_->copyBoxVo->id() : 0;
    // The request is a static call on the captured id, so OK works even after this mediator is
    // gone.
    ui::JinggaoWindow::Data data(
        message, [id](const ui::JinggaoWindow::Args&) { models::CopyBoxModel::lingquCopyBox(id); });
    std::make_shared<ui::JinggaoWindow>(ui::JinggaoWindow::params(std::move(data)))->open();
}

void MDI_Qiyu::onQuxiao(rt::Event&) {
    if (!view) return;
    // The level-up check goes first because closing destroys this mediator.
    Util::showLevelUpWindow();
    view->close();
}

void MDI_Qiyu::onMessage(const std::string& handler) {
    if (!view || handler != drawHandler() || !box_) return;
    // Closing destroys this mediator: take what the next window needs first.
    const std::shared_ptr<models::CopyBoxData> box = box_;
    QiyuWindow* window = view;
    if (isBuy()) {
        ui::WindowManager::getWindowByClass<QiyuChushouWindow>(ui::WindowParams::whole(box->itemXml))->open();
    } else if (box->copyBoxXml) {
        const xmldata::Node_copy_box& row = *box->copyBoxXml;
        // The pack takes the row's amounts as they are, zeros included, unlike the filtered list
        // in showRewards.
        auto pack = std::make_shared<models::RewardsPackData>();
        pack->bonus_money = row.reward_money;
        pack->bouns_cash = row.reward_cash;
        pack->bouns_item_id = row.reward_item;
        pack->bouns_item_num = row.reward_item_num;
        ui::WindowManager::getWindowByClass<CommonRewardWindow>(ui::WindowParams::whole(pack))->open();
    }
    window->close();
}

// A code above 0 is left to onMessage. With a code of 0 or below, a free chest closes its window,
// while a paid one stays open so that the player can try again or cancel.
void MDI_Qiyu::onOptMessage(const std::string& handler, std::int32_t code) {
    if (!view || handler != drawHandler() || code > 0 || isBuy()) return;
    // A free chest's window has no close button and hides the bars: a failed
    // claim leaves it as its cancel would; the chest stays on the map row.
    Util::showLevelUpWindow();
    view->close();
}

}  // namespace view
