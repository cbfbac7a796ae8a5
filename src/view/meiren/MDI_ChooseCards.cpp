/*
 * Fills the card choice windows and returns the chosen card or cards to whoever opened them. The
 * single-choice mediators differ only in which cards they offer and which row class they use; fill
 * and onChooseFunc do the rest. The multiple choice keeps a set of chosen cards, redraws the list
 * and sums after each change, and hands the cards back only on confirmation. In both cases the
 * opener's callback travels in the window's parameters and runs before the window is closed.
 */
#include "view/meiren/MDI_ChooseCards.h"

#include "core/QorEvent.h"
#include "global/Util.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/ChuzhenModel.h"
#include "models/UserModel.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/ScrollController.h"
#include "view/meiren/ChooseCardItems.h"
#include "view/meiren/ChooseCardWindows.h"

namespace view {

namespace {

// Each card is wrapped as the element type of Cards, which is the type a row has to cast back to.
std::vector<std::any> rowsOf(const cardchoice::Cards& cards) {
    std::vector<std::any> rows;
    rows.reserve(cards.size());
    for (const auto& card : cards) rows.emplace_back(card);
    return rows;
}

std::shared_ptr<ui::Button> firstChooseButton(ChooseCardWindow* window) {
    if (!window || !window->scroller()) return nullptr;
    // A missing row and a row of another class both end as null through the cast, so an empty list
    // gives no button.
    const auto row = std::dynamic_pointer_cast<Item_ChooseCard>(window->scroller()->getRealyItemByIndex(0));
    return row ? row->_btn_choose : nullptr;
}

}  // namespace

void MDI_ChooseOneCard::fill(ChooseCardWindow* window, const cardchoice::Cards& offered,
                             ui::GridItemClass rowClass) {
    // Kept even when null: the other methods test this pointer before they use it.
    window_ = window;
    if (!window) return;
    // The row class has to be known before setData hands over the cards.
    window->scroller()->initItemClass(std::move(rowClass));
    addViewListener(*window->closeButton()->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_ChooseOneCard::onClose);
    window->scroller()->setData(rowsOf(offered));
}

void MDI_ChooseOneCard::onChooseFunc(const std::shared_ptr<models::CardData>& card) {
    if (!window_) return;
    // Held: the opener's function may close windows, which destroys this
    // mediator and may release the window.
    const auto self = shared_from_this();
    const auto window = std::static_pointer_cast<ChooseCardWindow>(window_->shared_from_this());
    // The parameters are copied so that the callback being run stays alive even if the window
    // drops its own during the call.
    const ui::WindowParams params = window->_params;
    if (const auto* callBack = params.as<ChooseCardCallBack>(); callBack && *callBack) (*callBack)(card);
    // The callback may have closed the window already, so it is closed here only if it is still
    // open.
    if (!window->closed()) window->close();
}

std::shared_ptr<ui::Button> MDI_ChooseOneCard::getFirsetChooseItem() const {
    return firstChooseButton(window_);
}

void MDI_ChooseOneCard::onClose(rt::Event&) {
    if (window_) window_->close();
}

void MDI_ChooseShengji::declareInjections(lightmvc::InjectDecl<MDI_ChooseShengji>& d) {
    d.field("view", &MDI_ChooseShengji::view)
        .field("cardModel", &MDI_ChooseShengji::cardModel)
        .field("chuzhenModel", &MDI_ChooseShengji::chuzhenModel);
}

void MDI_ChooseShengji::initialize(const std::any& data) {
    Mediator::initialize(data);
    // Without a card model the list is empty, but the window still gets its row class and its
    // close button.
    const auto offered = cardModel ? cardchoice::offeredForShengji(cardModel->cardDataArray(), chuzhenModel)
                                   : cardchoice::Cards{};
    fill(view, offered, Item_ChooseShengji_MeirenScene::cellClass());
}

void MDI_ChooseJinhua::declareInjections(lightmvc::InjectDecl<MDI_ChooseJinhua>& d) {
    d.field("view", &MDI_ChooseJinhua::view)
        .field("cardModel", &MDI_ChooseJinhua::cardModel)
        .field("chuzhenModel", &MDI_ChooseJinhua::chuzhenModel);
}

void MDI_ChooseJinhua::initialize(const std::any& data) {
    Mediator::initialize(data);
    const auto offered =
        cardModel ? cardchoice::offeredForJinhua(cardModel->cardDataArray()) : cardchoice::Cards{};
    // The steps match MDI_ChooseShengji; the offer here depends on the cards alone and not on the
    // line-up.
    fill(view, offered, Item_ChooseJinhua_MeirenScene::cellClass());
}

void MDI_ChooseTunshi::declareInjections(lightmvc::InjectDecl<MDI_ChooseTunshi>& d) {
    d.field("view", &MDI_ChooseTunshi::view)
        .field("cardModel", &MDI_ChooseTunshi::cardModel)
        .field("chuzhenModel", &MDI_ChooseTunshi::chuzhenModel)
        .field("userModel", &MDI_ChooseTunshi::userModel);
}

void MDI_ChooseTunshi::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    const auto& params = view->_params;
    const auto* main = params.get<std::shared_ptr<models::CardData>>(ChooseTunshiWindow::CARD_DATA);
    // Cards chosen on an earlier visit are taken over first, so the refresh at the end already
    // includes them in the sums.
    if (const auto* already = params.get<cardchoice::Cards>(ChooseTunshiWindow::AREADY_CHOOSE))
        chosen_ = cardchoice::TunshiSet(*already);
    // The offer is worked out once per opening. Later refreshes list the same cards, and only the
    // chosen set changes.
    if (cardModel)
        offered_ =
            cardchoice::offeredForTunshi(cardModel->cardDataArray(), main ? *main : nullptr, chuzhenModel);
    view->scroller()->initItemClass(Item_ChooseTunshi_MeirenScene::cellClass());
    addViewListener(*view->closeButton()->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_ChooseTunshi::onClose);
    addViewListener(*view->_btn_queding->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_ChooseTunshi::onQueding);
    addViewListener(*view->_btn_yijianxuanze->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_ChooseTunshi::onYijian);
    refresh();
}

void MDI_ChooseTunshi::refresh() {
    if (!view) return;
    // The whole list is set again on each change, not just the row that was tapped.
    view->scroller()->setData(rowsOf(offered_));
    view->_fnt_tunshiexp->setText(std::to_string(chosen_.sumExp()));
    const std::int32_t cost = chosen_.sumCost();
    view->_fnt_tunshicost->setText(std::to_string(cost));
    // Without a user model the cost counts as not affordable and takes the warning colour.
    const bool affordable = userModel && userModel->couldUseMoneyBuy(cost);
    view->_fnt_tunshicost->setTextColor(affordable ? view->_fnt_tunshicost->defaultColor() : CostShortColor);
}

bool MDI_ChooseTunshi::onChooseFunc(const std::shared_ptr<models::CardData>& card, bool add) {
    // The set decides whether the change is accepted. On a refusal nothing is redrawn, and false
    // tells the caller that the choice did not change.
    if (!chosen_.onChooseFunc(card, add)) {
        global::Util::flow(cardchoice::FullTip);
        return false;
    }
    refresh();
    return true;
}

bool MDI_ChooseTunshi::isChooseFun(const models::CardData& card) const {
    return chosen_.isChooseFun(card);
}

bool MDI_ChooseTunshi::couldSelect() const {
    return chosen_.couldSelect();
}

std::shared_ptr<ui::Button> MDI_ChooseTunshi::getFirstItemButton() const {
    return firstChooseButton(view);
}

std::shared_ptr<ui::Button> MDI_ChooseTunshi::getQuedingBtn() const {
    return view ? view->_btn_queding : nullptr;
}

void MDI_ChooseTunshi::onYijian(rt::Event&) {
    // The set picks from the offered cards itself; when it reports that it took none, the player
    // gets a tip and the display stays as it is.
    if (!chosen_.oneKey(offered_)) {
        global::Util::flow(cardchoice::NoneForOneKeyTip);
        return;
    }
    refresh();
}

void MDI_ChooseTunshi::onQueding(rt::Event&) {
    if (!view) return;
    // The cost colour is only a display, so the money is tested again here. A failed test keeps
    // the window and the choice as they are.
    if (!userModel || !userModel->couldUseMoneyBuy(chosen_.sumCost())) {
        global::Util::flow(MoneyShortTip);
        return;
    }
    // The mediator and the window are held for the same reason as in
    // MDI_ChooseOneCard::onChooseFunc: the callback may close windows.
    const auto self = shared_from_this();
    const auto window = std::static_pointer_cast<ChooseTunshiWindow>(view->shared_from_this());
    const ui::WindowParams params = window->_params;
    // Copied out of the set, so the callback's list does not change if the mediator is cleared
    // during the call.
    const cardchoice::Cards cards = chosen_.cards();
    if (const auto* callBack = params.get<TunshiCallBack>(ChooseTunshiWindow::CALL_BACK);
        callBack && *callBack)
        (*callBack)(cards);
    if (!window->closed()) window->close();
}

void MDI_ChooseTunshi::onClose(rt::Event&) {
    // Closing this way does not call the opener's callback, so changes made to the choice here are
    // not handed back.
    if (view) view->close();
}

}  // namespace view
