/*
 * Runs the card-draw windows: a hub, a pick among face-down cards, a premium draw and a ten-draw.
 * A tap is checked against the models and then sent through C2SEmitter. The answer is read from
 * two signals: arrayVoOP_SN brings the changed records and a message signal names the handler that
 * was answered. The mediators note the changed cards on the first and reveal them on the second,
 * so they rely on that order. Animations and timers that call back into a mediator are kept by it,
 * so that its destroy can stop them.
 */
#include "view/xuanxiu/XuanxiuMediators.h"

#include <algorithm>
#include <limits>

#include "core/AnimateManager.h"
#include "core/QORTouchEvent.h"
#include "core/QorEvent.h"
#include "core/ReverseAnimate.h"
#include "core/TimerManager.h"
#include "core/TransformAnimate.h"
#include "gamevo/CardVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/NewxuanxiuVO.h"
#include "gamevo/UserVO.h"
#include "global/PlayerGuideManager.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "lightmvc/Logger.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/UserModel.h"
#include "models/XuanxiuModel_V2.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/DelayedCall.h"
#include "runtime/MovieClip.h"
#include "runtime/Sprite.h"
#include "runtime/Timeline.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/ImageBitmap.h"
#include "ui/JinggaoWindow.h"
#include "ui/LayerController.h"
#include "ui/Position.h"
#include "ui/WindowManager.h"
#include "ui/_LayerBase.h"
#include "util/GameTime.h"
#include "view/common/ChongzhiTishiWindow.h"
#include "view/common/CommonControlFun.h"
#include "view/common/KapaiChouquMc.h"
#include "view/common/KapaiChouquView.h"
#include "view/common/WindowLinks.h"
#include "view/xuanxiu/XuanxiuWindows.h"
#include "xmldata/tables/CardTables.h"

namespace view {

namespace {

using models::JudgeResult;
using models::XuanxiuModel_V2;

constexpr const char* CardBack = "image_kapai_back";

template <class M>
M* injected() {
    // The result may be null, and the callers test it before use.
    return lightmvc::Context::getInjectInstance<M>();
}

std::string lang(std::string_view key) {
    return global::Util::getLanguage(key);
}

// A wire number held to the 32-bit range, as shown.
std::string shown(std::int64_t value) {
    // For example 3000000000 is shown as 2147483647.
    return std::to_string(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                   std::numeric_limits<std::int32_t>::max()));
}

void alertCardsFull() {
    ui::WindowManager::getWindowByClass<ui::JinggaoWindow>(
        ui::JinggaoWindow::params({lang(XuanxiuTexts::CardsFull)}))
        ->open();
}

void openRechargePrompt() {
    ui::WindowManager::getWindowByClass<ChongzhiTishiWindow>()->open();
}

// The type travels as a window parameter; MDI_NewShilianchou reads it back through view->type() to
// choose the request, the rows and the check for another draw.
void openShilian(std::string_view type) {
    ui::WindowManager::getWindowByClass<NewShilianchouWindow>(ui::WindowParams({{"type", std::string(type)}}))
        ->open();
}

// The card-obtained window for the owned card of that id; false when it is not owned.
bool openObtained(double cardId) {
    auto* cards = injected<models::CardModel>();
    auto card = cards ? cards->getCardDataById(cardId) : nullptr;
    if (!card) return false;
    WindowLinks::open("HuodeKapaiWindow", ui::WindowParams::whole(card));
    return true;
}

double serverTime() {
    const auto* clock = injected<net::TimerModel>();
    // Without a clock the time is 0, so a positive refresh time stays in the future and its draw
    // is not taken as free.
    return clock ? clock->serverTime() : 0;
}

bool couldAddMoreCard() {
    auto* cards = injected<models::CardModel>();
    // With no card model the answer is yes, so its absence does not block a draw.
    return !cards || cards->couldAddMoreCard();
}

std::shared_ptr<rt::DisplayObject> cardBack() {
    auto back = std::make_shared<rt::Sprite>();
    back->addChild(std::make_shared<ui::ImageBitmap>(CardBack));
    return back;
}

}  // namespace

// ---- the card change of a reply

void CardChangeWatch::onArrayVoOP(std::type_index type,
                                  const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched) {
    // Changes of other record types and empty ones leave the noted cards alone. A card change
    // replaces them, so cards_ holds the latest batch and not a running total.
    if (type != std::type_index(typeid(gamevo::CardVO)) || touched.empty()) return;
    cards_.clear();
    for (const auto& vo : touched)
        if (auto card = std::dynamic_pointer_cast<gamevo::CardVO>(vo)) cards_.push_back(std::move(card));
}

std::shared_ptr<gamevo::CardVO> CardChangeWatch::byXid(std::int32_t xid) const {
    // If two cards shared an xid, the first in the batch would be returned.
    for (const auto& card : cards_)
        if (card->xid() == xid) return card;
    return nullptr;
}

// ---- own animations

OwnAnimations::~OwnAnimations() {
    stopAll();
}

void OwnAnimations::push(std::shared_ptr<core::_AnimateInterface> animation) {
    // The copy is stored before the move below empties the parameter. Through it stopAll can
    // remove this owner's animations from the shared manager and leave those of others running.
    animations_.push_back(animation);
    core::AnimateManager::push(std::move(animation));
}

// Takes milliseconds, while delay() below takes seconds: hold(1000, f) and delay(1.0, f) wait
// equally long.
void OwnAnimations::hold(std::int32_t ms, std::function<void()> then) {
    auto timer = std::make_shared<core::Timer>(ms, false, [then = std::move(then)](std::int32_t) { then(); });
    timers_.push_back(timer);
    core::TimerManager::regesiterTimer(std::move(timer));
}

void OwnAnimations::delay(double seconds, std::function<void()> then) {
    calls_.push_back(rt::DelayedCall::create(seconds, std::move(then)));
}

void OwnAnimations::stopAll() {
    // The waiting ones first, so that none starts when a running one leaves.
    auto animations = std::move(animations_);
    // The list was moved to a local, so a callback that pushes during the removal cannot disturb
    // the loops below. The clear gives the moved-from member a definite empty state.
    animations_.clear();
    // Two passes over the same list: false removes the waiting animations, true the running ones.
    for (const bool running : {false, true})
        for (auto& animation : animations)
            if (animation->running() == running) core::AnimateManager::remove(animation.get(), true);
    // Destroyed only after all have left the manager, so that it holds none of them in a destroyed
    // state.
    for (auto& animation : animations) animation->destory();
    for (auto& timer : timers_) {
        // A timer is taken out of the manager before it is destroyed, for the same reason as the
        // animations.
        core::TimerManager::removeTimer(timer);
        timer->destory();
    }
    timers_.clear();
    for (auto& call : calls_) call->kill();
    calls_.clear();
}

// ---- the hub

void MDI_NewXuanxiuxuanze::declareInjections(lightmvc::InjectDecl<MDI_NewXuanxiuxuanze>& d) {
    d.field("view", &MDI_NewXuanxiuxuanze::view);
}

void MDI_NewXuanxiuxuanze::initialize(const std::any& data) {
    Mediator::initialize(data);
    xuanxiuModel = injected<models::XuanxiuModel_V2>();
    userModel = injected<models::UserModel>();
    cardModel = injected<models::CardModel>();
    timerModel = injected<net::TimerModel>();
    // Without a view or draw model nothing is registered, and the mediator stays idle. The user,
    // card and timer models are optional; only their own updates are lost without them.
    if (!view || !xuanxiuModel) return;
    if (timerModel) addSignalListener(timerModel->secondTimer_SN, &MDI_NewXuanxiuxuanze::onSecond);
    if (userModel) addSignalListener(userModel->modelUpdata_SN, &MDI_NewXuanxiuxuanze::onUser);
    if (cardModel) addSignalListener(cardModel->cardArrayChange_SN, &MDI_NewXuanxiuxuanze::onCards);
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_NewXuanxiuxuanze::onClose);
    addViewListener(*view->_mc_haixuan, core::QORTouchEvent::TOUCH_TAP, &MDI_NewXuanxiuxuanze::onHaixuan);
    addViewListener(*view->_mc_haixuanshilianchou, core::QORTouchEvent::TOUCH_TAP,
                    &MDI_NewXuanxiuxuanze::onHaixuanShilian);
    addViewListener(*view->_mc_jingxuan, core::QORTouchEvent::TOUCH_TAP, &MDI_NewXuanxiuxuanze::onJingxuan);
    // Both are called once by hand, so that the labels are right at once and do not wait for the
    // first tick or user change.
    onSecond();
    onUser();
}

void MDI_NewXuanxiuxuanze::destroy() {
    // The pointers are plain and not owned. Once they are null, the handlers that test them return
    // early.
    xuanxiuModel = nullptr;
    userModel = nullptr;
    cardModel = nullptr;
    timerModel = nullptr;
    Mediator::destroy();
}

std::shared_ptr<rt::DisplayObject> MDI_NewXuanxiuxuanze::getHaixuanBtn() const {
    return view ? view->_mc_haixuan : nullptr;
}

void MDI_NewXuanxiuxuanze::onSecond() {
    if (!view || !xuanxiuModel || !xuanxiuModel->xuanxiuVo) return;
    const auto& record = *xuanxiuModel->xuanxiuVo;
    const double now = serverTime();
    // Writes one time and caption pair: either "now" and "free", or the time left and the "free
    // after" caption.
    const auto countdown = [](ui::FontField& time, ui::FontField& free, double remaining, bool freeNow) {
        if (freeNow) {
            time.setText(lang(XuanxiuTexts::Now));
            free.setText(lang(XuanxiuTexts::Free));
            return;
        }
        time.setText(util::GameTime(remaining).toString3());
        free.setText(lang(XuanxiuTexts::FreeAfter));
    };
    const double haixuan = record.haixuanFreshTime() - now;
    // A negative chosen id makes this draw free whatever the time. Otherwise the time decides:
    // with a refresh at 1000, at 940 there are 60 left, and at 1001 the rest is -1 and the draw is
    // free. A rest of exactly 0 still counts as waiting.
    countdown(*view->_fnt_haixuan_time, *view->_fnt_haixuan_mianfei, haixuan,
              record.haixuanChosenid() < 0 || haixuan < 0);
    const double jingxuan = record.jingxuanFreshTime() - now;
    // This draw has no chosen id to look at; the time alone decides.
    countdown(*view->_fnt_jingxuan_time, *view->_fnt_jingxuan_mianfei, jingxuan, jingxuan < 0);
    // The prices are written on every tick too, so a changed cost shows within about a second
    // without a signal of its own.
    view->_fnt_haixuanshilianchou_money->setText(shown(record.haixuanLianxuanCost()));
    view->_fnt_haixuan_money->setText(shown(xuanxiuModel->getRefreshCostByType(XuanxiuModel_V2::TP_Haixuan)));
    view->_fnt_jingxuan_money->setText(
        shown(xuanxiuModel->getRefreshCostByType(XuanxiuModel_V2::TP_Jingxuan)));
}

void MDI_NewXuanxiuxuanze::onUser() {
    if (!view || !userModel || !userModel->userVo) return;
    view->_fnt_money->setText(shown(userModel->userVo->userMoney()));
    view->_fnt_cash->setText(shown(userModel->userVo->userCash()));
    showCount();
}

void MDI_NewXuanxiuxuanze::onCards(std::string_view) {
    showCount();
}

void MDI_NewXuanxiuxuanze::showCount() {
    if (!view || !userModel || !cardModel) return;
    const std::int32_t capacity = userModel->chikashu();
    // A capacity of 0 blanks the label; otherwise 35 cards of 100 read "35/100". Both onUser and
    // onCards come here, since either number can change alone.
    view->_fnt_chika_num->setText(capacity == 0 ? std::string()
                                                : std::to_string(cardModel->cardsNum()) + "/" +
                                                      std::to_string(capacity));
}

void MDI_NewXuanxiuxuanze::onHaixuan(rt::Event&) {
    global::PlayerGuideManager::getInstance().createFadeButtonClick("btn_haixuan");
    if (!xuanxiuModel) return;
    if (xuanxiuModel->hasInitVO()) {
        openPick();
        return;
    }
    // One pending open, dropped with the hub.
    addSignalListener(xuanxiuModel->initComplete_SN, &MDI_NewXuanxiuxuanze::openPick, true);
    // The listener goes in before init(), so a completion signalled during the call itself is not
    // missed.
    xuanxiuModel->init();
}

void MDI_NewXuanxiuxuanze::openPick() {
    ui::WindowManager::getWindowByClass<NewXuanxiuWindow>(
        ui::WindowParams({{"type", std::string(XuanxiuModel_V2::TP_Haixuan)},
                          {"scene", std::string(NewXuanxiuWindow::ART_CLASS)}}))
        ->open();
}

void MDI_NewXuanxiuxuanze::onHaixuanShilian(rt::Event&) {
    if (!xuanxiuModel) return;
    const JudgeResult check = xuanxiuModel->couldHaixuanShilian();
    // Success only opens the window here. Its mediator sends the draw as soon as it is
    // initialized, so a request from this place would draw twice.
    if (check.success) {
        openShilian(XuanxiuModel_V2::TP_Haixuan);
    } else if (check.code == JudgeResult::CD_UserMoneyNotEnough) {
        global::Util::flow(check.desc.value_or(""));
    } else if (check.code == JudgeResult::CD_HasCardsToMuch) {
        alertCardsFull();
    }
}

void MDI_NewXuanxiuxuanze::onJingxuan(rt::Event&) {
    ui::WindowManager::getWindowByClass<JingxuanWindow>()->open();
}

void MDI_NewXuanxiuxuanze::onClose(rt::Event&) {
    if (view) view->close();
    global::PlayerGuideManager::getInstance().createFadeButtonClick("btn_close");
}

// ---- the six-card pick

void MDI_NewXuanxiu::declareInjections(lightmvc::InjectDecl<MDI_NewXuanxiu>& d) {
    d.field("view", &MDI_NewXuanxiu::view)
        .field("xuanxiuModel", &MDI_NewXuanxiu::xuanxiuModel)
        .field("timerModel", &MDI_NewXuanxiu::timerModel);
}

void MDI_NewXuanxiu::initialize(const std::any& data) {
    Mediator::initialize(data);
    // A field the injection left empty is looked up directly.
    if (!xuanxiuModel) xuanxiuModel = injected<models::XuanxiuModel_V2>();
    if (!timerModel) timerModel = injected<net::TimerModel>();
    if (!view || !xuanxiuModel) return;
    tick();
    if (timerModel) addSignalListener(timerModel->secondTimer_SN, &MDI_NewXuanxiu::tick);
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK, &MDI_NewXuanxiu::onClose);
    addViewListener(*view->_btn_chouqu->container(), core::QorEvent::BUTTON_CLICK, &MDI_NewXuanxiu::onChouqu);
    addViewListener(*view->_btn_huanyipi->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_NewXuanxiu::onHuanyipi);
    // Both buttons stay off while the opening flips run; the delayed call below turns them on.
    setButtons(false, false);

    for (int i = 0; i < Places; ++i) {
        fronts_[i] = std::make_shared<KapaiChouquMc>();
        views_[i] = std::make_shared<KapaiChouquView>(fronts_[i], cardBack());
        views_[i]->loadData();
        view->_pos_kapai[i]->fillWithObject(views_[i]);
        // Taps carry a place counted from 1; onCardTap takes the 1 off again before sending.
        const int place = i + 1;
        // The key is kept because a lambda cannot be compared with another one; destroy needs it
        // to take the listener off.
        tapKeys_[i] = views_[i]->addEventListener(core::QORTouchEvent::TOUCH_TAP,
                                                  [this, place](rt::Event&) { onCardTap(place); });
    }
    // The faces are filled while the backs still show, so the flips below turn up finished cards.
    loadFronts();
    // Later cards turn more slowly: the first takes 300 + 200 = 500 ms, the second 700 ms and a
    // sixth 1500 ms, which is also the delay before the buttons come on.
    for (int i = 0; i < Places; ++i) flip(i, 300 + (i + 1) * 200, true);
    animations_.delay(1.5, [this] {
        if (closed_) return;
        // A chosen id of 0 or more means this batch has had its pick, so drawing stays off and
        // only a new batch can be asked for.
        setButtons(xuanxiuModel->getChosenIdByType(XuanxiuModel_V2::TP_Haixuan) < 0, true);
    });

    addSignalListener(net::S2CHanlder::instance().message_SN, &MDI_NewXuanxiu::onMessage);
    addSignalListener(gamevo::GameVOManager::getInstance().arrayVoOP_SN, &MDI_NewXuanxiu::onArrayVoOP);
}

void MDI_NewXuanxiu::destroy() {
    // Set before the stop, so that a callback which still runs during it finds the mediator closed
    // and leaves the buttons alone.
    closed_ = true;
    animations_.stopAll();
    for (int i = 0; i < Places; ++i) {
        if (views_[i]) {
            // The listener captures this, so it goes before the card and the mediator do.
            views_[i]->removeEventListener(core::QORTouchEvent::TOUCH_TAP, tapKeys_[i]);
            views_[i]->destory();
        }
        if (fronts_[i]) fronts_[i]->destory();
        views_[i].reset();
        fronts_[i].reset();
    }
    Mediator::destroy();
}

void MDI_NewXuanxiu::tick() {
    if (!view || !xuanxiuModel || !xuanxiuModel->xuanxiuVo) return;
    const auto& record = *xuanxiuModel->xuanxiuVo;
    view->_fnt_huafei->setText(shown(xuanxiuModel->getRefreshCostByType(XuanxiuModel_V2::TP_Haixuan)));
    const double remaining = record.haixuanFreshTime() - serverTime();
    const bool free = record.haixuanChosenid() < 0 || remaining < 0;
    // A free change shows a time of 0; without this a passed refresh time would give a negative
    // rest.
    view->_fnt_time->setText(util::GameTime(free ? 0 : remaining).toString3());
}

void MDI_NewXuanxiu::loadFronts() {
    const auto rows = xuanxiuModel->getChosenDataByType(XuanxiuModel_V2::TP_Haixuan);
    const std::int32_t chosen = xuanxiuModel->getChosenIdByType(XuanxiuModel_V2::TP_Haixuan);
    for (int i = 0; i < Places; ++i) {
        // The model may hand over fewer rows than there are places, or null ones; such a front
        // keeps what it last showed.
        if (static_cast<std::size_t>(i) < rows.size() && rows[i]) fronts_[i]->loadData(rows[i]);
        // The chosen id is an index from 0 here, so a negative one marks no card.
        fronts_[i]->setPicked(chosen == i);
    }
}

// Turns card i over in ms milliseconds, from whichever face toFront implies is showing. The caller
// has to know the current side, as it is not looked up. The optional callback runs at the end.
void MDI_NewXuanxiu::flip(int i, int ms, bool toFront, std::function<void()> then) {
    const auto& card = views_[i];
    core::AnimateOptions options;
    options.fromFace = toFront ? card->back() : card->front();
    options.toFace = toFront ? card->front() : card->back();
    if (then) options.onComplete = [then = std::move(then)](core::_AnimateBase&) { then(); };
    animations_.push(std::make_shared<core::ReverseAnimate>(card->scene(), ms, std::move(options)));
}

void MDI_NewXuanxiu::move(int i, int ms, const ui::Position& place, std::function<void()> then) {
    core::AnimateOptions options;
    // Only x and y are animated, towards the origin of the given place.
    options.to = core::PropertyValues{{"x", place.rect().x}, {"y", place.rect().y}};
    if (then) options.onComplete = [then = std::move(then)](core::_AnimateBase&) { then(); };
    animations_.push(std::make_shared<core::TransformAnimate>(views_[i], ms, std::move(options)));
}

void MDI_NewXuanxiu::setButtons(bool draw, bool change) {
    if (!view) return;
    view->_btn_chouqu->setIsEnabled(draw);
    view->_btn_huanyipi->setIsEnabled(change);
}

void MDI_NewXuanxiu::showGuideLayer(bool visible) {
    if (const auto& layer = ui::LayerController::instance().guideLayer()) layer->setVisible(visible);
}

// Starts the shuffle. Each card turns face down (500 ms), moves to the gathering place (500),
// waits there (1000) and goes back to its own place (500), about 2500 ms in all. Only then are
// taps accepted, and the tap, not this button, sends the pick.
void MDI_NewXuanxiu::onChouqu(rt::Event&) {
    if (!couldAddMoreCard()) {
        alertCardsFull();
        return;
    }
    setButtons(false, false);
    // Index 4 is the fifth place. The reference names the Position that the view owns, not a local
    // object, so the callbacks can use it after this method has returned.
    const ui::Position& gather = *view->_pos_kapai[4];
    for (int i = 0; i < Places; ++i) {
        flip(i, 500, false, [this, i, &gather] {
            move(i, 500, gather, [this, i] {
                animations_.hold(1000, [this, i] {
                    move(i, 500, *view->_pos_kapai[i], [this] {
                        // All the cards run the same chain, so this is reached once per card and
                        // merely sets the same values again.
                        acceptTaps_ = true;
                        if (closed_) return;
                        view->_btn_huanyipi->setIsEnabled(true);
                        showGuideLayer(true);
                    });
                });
            });
        });
    }
}

void MDI_NewXuanxiu::onCardTap(int place) {
    // Taps count only between the end of a shuffle and the first tap, so one shuffle leads to one
    // request.
    if (!acceptTaps_ || closed_) return;
    showGuideLayer(false);
    view->_btn_huanyipi->setIsEnabled(false);
    acceptTaps_ = false;
    global::PlayerGuideManager::getInstance().createFadeButtonClick("chouqu");
    // Forgets the card of an earlier pick, so that revealPick cannot open the obtained window for
    // it.
    obtainedId_.reset();
    // The request counts from 0: a tap on place 1 sends 0.
    net::C2SEmitter::xuanxiuChoose_V2(place - 1, true);
}

void MDI_NewXuanxiu::onHuanyipi(rt::Event&) {
    // The flag stays up from the request until the last card of the new batch has turned, so a
    // second change cannot start in between.
    if (changing_) return;
    const JudgeResult check = xuanxiuModel->couldRefreshByType(XuanxiuModel_V2::TP_Haixuan);
    if (check.code == JudgeResult::CD_UserMoneyNotEnough) {
        global::Util::flow(check.desc.value_or(""));
        return;
    }
    changing_ = true;
    setButtons(false, false);
    // The old cards turn face down while the request is under way, which hides the change of faces
    // in revealBatch.
    for (int i = 0; i < Places; ++i) flip(i, 200, false);
    net::C2SEmitter::xuanxiuRefresh_V2(true);
}

void MDI_NewXuanxiu::onClose(rt::Event&) {
    if (view) view->close();
}

void MDI_NewXuanxiu::onArrayVoOP(std::type_index type,
                                 const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched) {
    if (type != std::type_index(typeid(gamevo::CardVO)) || touched.empty()) return;
    // Only the first changed card is kept, since a pick yields one card. Its id is all revealPick
    // needs to find the owned card.
    if (auto card = std::dynamic_pointer_cast<gamevo::CardVO>(touched.front())) obtainedId_ = card->id();
}

void MDI_NewXuanxiu::onMessage(const std::string& handler) {
    if (closed_) return;
    if (handler == net::C2SEmitter::REQ_HaixuanChooseHandler_V2) revealPick();
    if (handler == net::C2SEmitter::REQ_HaixuanRefreshHandler_V2) revealBatch();
}

void MDI_NewXuanxiu::revealPick() {
    // Loaded again first, so the faces and the picked mark come from the answered record before
    // any card turns up.
    loadFronts();
    const std::int32_t chosen = xuanxiuModel->getChosenIdByType(XuanxiuModel_V2::TP_Haixuan);
    for (int i = 0; i < Places; ++i) {
        // The chosen card turns at once in 300 ms and then opens the obtained window. The others
        // wait 1000 ms and turn up by about 1300 ms, after which another batch can be asked for.
        if (i == chosen) {
            flip(i, 300, true, [this] {
                showGuideLayer(true);
                // A missing id and a card that is not owned end alike: a warning in the log and no
                // window.
                if (!obtainedId_ || !openObtained(*obtainedId_))
                    lightmvc::Logger().warn("pick answered without an owned card to show");
            });
            continue;
        }
        animations_.hold(1000, [this, i] {
            flip(i, 300, true, [this] {
                if (!closed_) view->_btn_huanyipi->setIsEnabled(true);
            });
        });
    }
}

void MDI_NewXuanxiu::revealBatch() {
    loadFronts();
    // The wait equals the 200 ms in which onHuanyipi turns the cards face down, so a quick answer
    // does not flip them back halfway.
    animations_.hold(200, [this] {
        for (int i = 0; i < Places; ++i) {
            const int place = i + 1;
            if (place < Places) {
                // These take 500 ms, 700 ms and so on. The last card takes 1500 ms and is the only
                // one with a callback, so the buttons return once the slowest card is up.
                flip(i, 300 + place * 200, true);
                continue;
            }
            flip(i, 1500, true, [this] {
                if (!closed_) setButtons(true, true);
                changing_ = false;
            });
        }
    });
}

// ---- the premium draw

void MDI_JingXuan::declareInjections(lightmvc::InjectDecl<MDI_JingXuan>& d) {
    d.field("view", &MDI_JingXuan::view);
}

void MDI_JingXuan::initialize(const std::any& data) {
    Mediator::initialize(data);
    xuanxiuModel = injected<models::XuanxiuModel_V2>();
    if (!view || !xuanxiuModel) return;
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK, &MDI_JingXuan::onClose);
    addViewListener(*view->_mc_chouyici, core::QORTouchEvent::TOUCH_TAP, &MDI_JingXuan::onChouyici);
    addViewListener(*view->_mc_choushici, core::QORTouchEvent::TOUCH_TAP, &MDI_JingXuan::onChoushici);
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_JingXuan::onOptMessage);
    addSignalListener(gamevo::GameVOManager::getInstance().arrayVoOP_SN, &MDI_JingXuan::onArrayVoOP);
    display();
}

void MDI_JingXuan::display() {
    if (!view || !xuanxiuModel || !xuanxiuModel->xuanxiuVo) return;
    const auto& record = *xuanxiuModel->xuanxiuVo;
    view->_fnt_cash1->setText(shown(record.jingxuanCost()));
    view->_fnt_cash2->setText(shown(record.jingxuanShilianCost()));
    // The draw about to be made is counted too: with a limit of 10 and 3 draws done, 10 - 3 - 1 =
    // 6 are left; after 9 the result is 0 and the "now" text shows. The casts to 64 bits keep the
    // subtraction signed and free of overflow.
    const std::int64_t left = static_cast<std::int64_t>(XuanxiuModel_V2::NeedMaxChouquNum()) -
                              static_cast<std::int64_t>(record.jingxuanCount()) - 1;
    view->_fnt_cishu->setText(left > 0 ? global::Util::getLanguage(XuanxiuTexts::PityLeft, shown(left))
                                       : lang(XuanxiuTexts::PityNow));
    // Written after the price on purpose: a free draw replaces the cost set above in the same
    // field.
    if (record.jingxuanFreshTime() - serverTime() < 0)
        view->_fnt_cash1->setText(lang(XuanxiuTexts::FreeThisTime));
}

void MDI_JingXuan::onChouyici(rt::Event&) {
    if (!xuanxiuModel) return;
    if (xuanxiuModel->hasInitVO()) {
        drawOnce();
        return;
    }
    // As in the hub, the listener is in place before init(), and the draw goes on once the record
    // is there.
    addSignalListener(xuanxiuModel->initComplete_SN, &MDI_JingXuan::drawOnce, true);
    xuanxiuModel->init();
}

void MDI_JingXuan::onChoushici(rt::Event&) {
    if (!xuanxiuModel) return;
    if (xuanxiuModel->hasInitVO()) {
        drawTen();
        return;
    }
    addSignalListener(xuanxiuModel->initComplete_SN, &MDI_JingXuan::drawTen, true);
    xuanxiuModel->init();
}

void MDI_JingXuan::drawOnce() {
    if (!xuanxiuModel || !xuanxiuModel->xuanxiuVo) return;
    // Room for the card is checked before the price, so a full collection stops even a free draw.
    if (!couldAddMoreCard()) {
        alertCardsFull();
        return;
    }
    const auto& record = *xuanxiuModel->xuanxiuVo;
    if (record.jingxuanFreshTime() - serverTime() < 0) {
        // A free draw is sent with a cost of 0, so no cash is checked.
        send(0);
        return;
    }
    const std::int32_t price = record.jingxuanCost();
    const auto* user = injected<models::UserModel>();
    // A missing user model is treated like too little cash.
    if (user && user->cashCouldAfford(price)) {
        send(price);
    } else {
        CommonControlFun::cashNotEnoughDo();
    }
}

void MDI_JingXuan::send(std::int32_t cash) {
    // Emptied before each request, so that the cards found at the answer were noted after it was
    // sent.
    changed_.clear();
    net::C2SEmitter::JingxuanChoose_V2(cash);
}

void MDI_JingXuan::drawTen() {
    if (!xuanxiuModel) return;
    const JudgeResult check = xuanxiuModel->couldJingxuanShilian();
    // As in the hub, the ten-draw window sends the request itself.
    if (check.success) {
        openShilian(XuanxiuModel_V2::TP_Jingxuan);
    } else if (check.code == JudgeResult::CD_CashNotEnough) {
        openRechargePrompt();
    } else if (check.code == JudgeResult::CD_HasCardsToMuch) {
        alertCardsFull();
    }
}

void MDI_JingXuan::onArrayVoOP(std::type_index type,
                               const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched) {
    changed_.onArrayVoOP(type, touched);
}

void MDI_JingXuan::onOptMessage(const std::string& handler, std::int32_t code) {
    // Only this draw's handler with code 1 goes further; for any other answer the window stays as
    // it is.
    if (handler != net::C2SEmitter::REQ_JinxuanChooseHandler_V2 || code != 1) return;
    // The record has moved on with the draw, so the price and the count are written again before
    // the card window opens over them.
    display();
    const auto& cards = changed_.cards();
    if (cards.empty() || !openObtained(cards.front()->id()))
        lightmvc::Logger().warn("premium draw answered without an owned card to show");
    changed_.clear();
}

void MDI_JingXuan::onClose(rt::Event&) {
    if (view) view->close();
}

// ---- the ten-draw

void MDI_NewShilianchou::declareInjections(lightmvc::InjectDecl<MDI_NewShilianchou>& d) {
    d.field("view", &MDI_NewShilianchou::view).field("xuanxiuModel", &MDI_NewShilianchou::xuanxiuModel);
}

void MDI_NewShilianchou::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!xuanxiuModel) xuanxiuModel = injected<models::XuanxiuModel_V2>();
    if (!view || !xuanxiuModel) return;
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_NewShilianchou::onClose);
    addViewListener(*view->_btn_zaichoushici->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_NewShilianchou::onAgain);
    addSignalListener(net::S2CHanlder::instance().message_SN, &MDI_NewShilianchou::onMessage);
    addSignalListener(gamevo::GameVOManager::getInstance().arrayVoOP_SN, &MDI_NewShilianchou::onArrayVoOP);
    // The window draws as soon as it opens. The listeners are added first, so the answer finds
    // them.
    send();
}

void MDI_NewShilianchou::destroy() {
    clearReveal();
    Mediator::destroy();
}

void MDI_NewShilianchou::send() {
    changed_.clear();
    // The view is used untested here; both callers check it first.
    net::C2SEmitter::xuanxiuShilianChou_V2(view->type() == XuanxiuModel_V2::TP_Haixuan);
}

void MDI_NewShilianchou::onArrayVoOP(std::type_index type,
                                     const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched) {
    changed_.onArrayVoOP(type, touched);
}

void MDI_NewShilianchou::onMessage(const std::string& handler) {
    if (handler != net::C2SEmitter::REQ_HaixuanBatchChooseHandler_V2 &&
        handler != net::C2SEmitter::REQ_JingxuanBatchChooseHandler_V2)
        return;
    // The changed cards are read during the reveal and can only be cleared afterwards.
    reveal();
    changed_.clear();
}

// Takes down the last reveal and can be called when there is none. The timeline stops first,
// because its tweens move the cards destroyed after it. At the end the places are emptied, so none
// keeps a destroyed card.
void MDI_NewShilianchou::clearReveal() {
    if (timeline_) {
        timeline_->kill();
        timeline_->clear();
        timeline_.reset();
    }
    for (auto& card : views_) card->destory();
    for (auto& front : fronts_) front->destory();
    views_.clear();
    fronts_.clear();
    if (view)
        for (auto& place : view->_pos)
            if (place) place->fillWithObject(nullptr);
}

void MDI_NewShilianchou::reveal() {
    if (!view || !xuanxiuModel) return;
    // A repeated draw reuses this window, so the cards of the draw before go now, not when the
    // request is sent.
    clearReveal();
    const auto rows = xuanxiuModel->getShilianDataByType(view->type());
    auto& chest = *view->_mc_baoxiang;
    // The clip stops itself on its last frame, so the chest opens once per reveal instead of
    // looping.
    chest.addFrameScript(chest.totalFrames(), [clip = &chest] { clip->stop(); });
    chest.gotoAndPlay(1);

    auto* cards = injected<models::CardModel>();
    timeline_ = rt::Timeline::create({.onComplete = [this] {
        if (!timeline_) return;
        // Moved into a local first: the member is empty at once, so a later clearReveal does not
        // end it twice, and the timeline lives until this callback is done with it.
        auto done = std::move(timeline_);
        done->kill();
        done->clear();
    }});
    // Bounded by both the rows and the places, so rows beyond the last place are not shown.
    for (std::size_t k = 0; k < rows.size() && k < static_cast<std::size_t>(Places); ++k) {
        if (!rows[k]) continue;
        auto front = std::make_shared<KapaiChouquMc>();
        front->loadData(rows[k]);
        front->setPicked(false);
        // Rows and changed cards are matched by xid, not by order. The owned card is then looked
        // up by its own id; if either step finds nothing, the front shows the plain row.
        if (const auto changed = changed_.byXid(rows[k]->id))
            if (auto owned = cards ? cards->getCardDataById(changed->id()) : nullptr)
                front->setCardData(owned);
        auto card = std::make_shared<KapaiChouquView>(front, cardBack(), view->_pos[k]);
        card->loadData();
        // Card k starts k * Stagger into the timeline, so card 0 starts at once and card 3 after
        // three steps. A skipped row still counts in k and leaves a gap.
        if (auto flyIn = card->shilianXuanzhuan()) timeline_->add(flyIn, static_cast<double>(k) * Stagger);
        // Both halves are kept, because clearReveal destroys fronts and views separately.
        fronts_.push_back(std::move(front));
        views_.push_back(std::move(card));
    }
}

void MDI_NewShilianchou::onAgain(rt::Event&) {
    if (!view || !xuanxiuModel) return;
    const bool haixuan = view->type() == XuanxiuModel_V2::TP_Haixuan;
    const JudgeResult check =
        haixuan ? xuanxiuModel->couldHaixuanShilian() : xuanxiuModel->couldJingxuanShilian();
    if (check.success) {
        // The cards on show stay until the answer arrives; reveal() then replaces them.
        send();
    } else if (check.code == JudgeResult::CD_UserMoneyNotEnough) {
        global::Util::flow(check.desc.value_or(""));
    } else if (check.code == JudgeResult::CD_CashNotEnough) {
        openRechargePrompt();
        // Unlike the premium window, this one closes when cash is short and leaves the recharge
        // prompt open.
        view->close();
    } else if (check.code == JudgeResult::CD_HasCardsToMuch) {
        alertCardsFull();
    }
}

void MDI_NewShilianchou::onClose(rt::Event&) {
    if (view) view->close();
}

}  // namespace view
