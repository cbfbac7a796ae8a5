// The card-flip page: six cards dealt face up, one shuffle per page (the
// undrawn ones turn down, all gather on slot 5 and go home), then single
// picks or a draw of every remaining card; each turns up what the reply put
// in its slot.
#include <algorithm>

#include "core/QORTouchEvent.h"
#include "core/QorEvent.h"
#include "core/ReverseAnimate.h"
#include "core/TransformAnimate.h"
#include "gamevo/HuodongdetailVO.h"
#include "gamevo/HuodongswitchVO.h"
#include "global/Util.h"
#include "messages/VossaC2SProto.h"
#include "models/HuodongControlModel.h"
#include "models/JudgeResult.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/MovieClip.h"
#include "runtime/Sprite.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/ImageBitmap.h"
#include "ui/Position.h"
#include "view/common/CommonControlFun.h"
#include "view/common/FeatureLinks.h"
#include "view/common/KapaiChouquMc.h"
#include "view/common/KapaiChouquView.h"
#include "view/common/WindowLinks.h"
#include "view/huodong/HuodongGameParts.h"
#include "view/huodong/HuodongGames.h"

namespace view {

using namespace huodonggames;

namespace {

constexpr const char* DetailsWindow = "XiangqingWindow";

// Makes a new sprite on every call, since a display object has one parent and the cards cannot
// share a back.
std::shared_ptr<rt::DisplayObject> cardBack() {
    auto back = std::make_shared<rt::Sprite>();
    back->addChild(std::make_shared<ui::ImageBitmap>(Item_Huodong_Chouka::CardBack));
    return back;
}

}  // namespace

Item_Huodong_Chouka::Item_Huodong_Chouka() = default;

Item_Huodong_Chouka::~Item_Huodong_Chouka() {
    stopListening();
}

void Item_Huodong_Chouka::initModule() {
    // Slots count from 1 in the art names, the model and the requests, while the arrays count from
    // 0: slot 1 is pos_kapai_1 and places_[0].
    for (int n = 1; n <= Slots; ++n) {
        auto place = ui::art::position(*m_mc, "pos_kapai_" + std::to_string(n));
        place->setName(std::to_string(n));
        places_[static_cast<std::size_t>(n - 1)] = place;
    }
    _btn_chouqu = namedButton(*m_mc, "btn_chouqu");
    _btn_yijianchouka = namedButton(*m_mc, "btn_yijianchouka");
    _fnt_yijian_cost_num = ui::art::field(*m_mc, "fnt_yijian_cost_num");
    _fnt_cost_num = ui::art::field(*m_mc, "mc_zhuanpan_cost.mc_cost_yuanbao.fnt_cost_num");
    // These clips are allowed to be absent; priceShow() tests them before use.
    _mc_cost_yuanbao = m_mc->getChildByName("mc_zhuanpan_cost.mc_cost_yuanbao");
    _fnt_free = m_mc->getChildByName("mc_zhuanpan_cost.fnt_free");
    _mc_chouqu_jieshu = m_mc->getChildByName("mc_chouqu_jieshu");
    _fnt_huodongshijian = ui::art::field(*m_mc, "fnt_huodongshijian");
}

void Item_Huodong_Chouka::registerEvent() {
    addTargetEvent(*_btn_chouqu->container(), core::QorEvent::BUTTON_CLICK, &Item_Huodong_Chouka::onShuffle);
    addTargetEvent(*_btn_yijianchouka->container(), core::QorEvent::BUTTON_CLICK,
                   &Item_Huodong_Chouka::onDrawAll);
    // The key of this and n tells the slots' listeners apart, as lambdas cannot be compared with
    // each other.
    for (int n = 1; n <= Slots; ++n)
        addTargetEvent(*places_[static_cast<std::size_t>(n - 1)], core::QORTouchEvent::TOUCH_TAP,
                       rt::ListenerKey(this, n), [this, n](rt::Event&) { tapSlot(n); });
    net::S2CHanlder::instance().messageMax_SN.add(this, &Item_Huodong_Chouka::onReply);
    listening_ = true;
    // Starts from a known state, then lets cardLeftTest() move it to 10 when nothing is left to
    // draw. Only if that did not happen does the page go on to 2, so a finished page keeps both
    // buttons off.
    setButtonState(1);
    cardLeftTest();
    if (buttonState_ != 10) setButtonState(2);
}

void Item_Huodong_Chouka::stopListening() {
    if (!listening_) return;
    listening_ = false;
    if (net::S2CHanlder* replies = net::S2CHanlder::existing())
        replies->messageMax_SN.remove(this, &Item_Huodong_Chouka::onReply);
}

void Item_Huodong_Chouka::setShow() {
    if (!_btn_chouqu) return;
    // The price comes before the test: state 10 writes 0 over both costs, and priceShow() run
    // afterwards would bring the old numbers back.
    priceShow();
    cardLeftTest();
    dealCards();
}

// Null for a number outside 1 to Slots as well as for a slot dealt no card, so a slot number from
// a reply can be passed in unchecked.
std::shared_ptr<KapaiChouquView> Item_Huodong_Chouka::card(int slot) const {
    if (slot < 1 || slot > Slots) return nullptr;
    return cards_[static_cast<std::size_t>(slot - 1)];
}

void Item_Huodong_Chouka::priceShow() {
    auto* model = eventModel();
    if (!model) return;
    const bool open = model->couldChouka();
    if (_mc_chouqu_jieshu) _mc_chouqu_jieshu->setVisible(!open);
    _btn_chouqu->setVisible(open);
    const std::int32_t cost = model->getChoukaCost();
    // A cost of 0 or less counts as free: the free sign replaces the cash cost, though the number
    // is still written.
    if (_fnt_free) _fnt_free->setVisible(cost <= 0);
    if (_mc_cost_yuanbao) _mc_cost_yuanbao->setVisible(cost > 0);
    _fnt_cost_num->setText(std::to_string(cost));
    _fnt_yijian_cost_num->setText(std::to_string(model->getShilianCost()));
    _fnt_huodongshijian->setText(eventPeriod(type_));
}

void Item_Huodong_Chouka::cardLeftTest() {
    auto* model = eventModel();
    if (!model) return;
    // Empty entries and positions outside 1 to Slots do not count as cards left, so an empty list
    // also ends in state 10. The test only ever switches to 10, never back.
    const auto& slots = model->getHuodongChoukaDataArray();
    const bool left = std::any_of(slots.begin(), slots.end(), [](const auto& slot) {
        return slot && slot->pos >= 1 && slot->pos <= Slots && !slot->hasReward();
    });
    if (!left) setButtonState(10);
}

// States 1 and 2 enable both buttons, 3 turns off the shuffle button but keeps the draw-all one,
// and 10 turns off both and shows zero costs.
void Item_Huodong_Chouka::setButtonState(int state) {
    buttonState_ = state;
    _btn_chouqu->setIsEnabled(state == 1 || state == 2);
    _btn_yijianchouka->setIsEnabled(state != 10);
    if (state == 10) {
        _fnt_cost_num->setText("0");
        _fnt_yijian_cost_num->setText("0");
    }
}

void Item_Huodong_Chouka::dealCards() {
    auto* model = eventModel();
    if (!model) return;
    for (int n = 1; n <= Slots; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        // Every setShow() deals anew, so the old card and its front are taken out of the slot
        // before the record is read.
        places_[i]->destoryChild();
        places_[i]->destory();
        if (cards_[i]) cards_[i]->destory();
        if (fronts_[i]) fronts_[i]->destory();
        cards_[i].reset();
        fronts_[i].reset();
        const auto record = model->getChoukaDataByIndex(n);
        if (!record || !record->cardNode) {
            warn("card flip: slot " + std::to_string(n) + " has no card");
            // The slot stays empty, with null in cards_ and fronts_; the animations and taps test
            // for that.
            places_[i]->setMouseEnabled(false);
            continue;
        }
        places_[i]->setMouseEnabled(true);
        fronts_[i] = std::make_shared<KapaiChouquMc>(2);
        fronts_[i]->loadData(record->cardNode);
        fronts_[i]->setPicked(record->hasReward());
        cards_[i] = std::make_shared<KapaiChouquView>(fronts_[i], cardBack());
        cards_[i]->loadData();
        cards_[i]->showSide(1);
        // Only the face shown stays in the card: a side squeezed to no width
        // would still take the presses meant for what lies beside the page.
        if (const auto& back = cards_[i]->back(); back && back->parent()) back->parent()->removeChild(*back);
        places_[i]->fillWithObject(cards_[i]);
    }
}

// Puts the current records into the existing fronts without making new cards, so a card keeps its
// place and the side it shows. Run before a card turns up, it makes the turn reveal the drawn
// content.
void Item_Huodong_Chouka::reloadFronts() {
    auto* model = eventModel();
    if (!model) return;
    for (int n = 1; n <= Slots; ++n) {
        const auto& front = fronts_[static_cast<std::size_t>(n - 1)];
        const auto record = model->getChoukaDataByIndex(n);
        if (!front || !record || !record->cardNode) continue;
        front->loadData(record->cardNode);
        front->setPicked(record->hasReward());
    }
}

// Turns a card over within ms and then runs the optional callback. Without a card nothing happens
// and the callback is not run either, so a step that depends on it must start from a dealt slot.
void Item_Huodong_Chouka::flip(int slot, int ms, bool toFront, std::function<void()> then) {
    const auto& view = cards_[static_cast<std::size_t>(slot - 1)];
    if (!view) return;
    core::AnimateOptions options;
    options.fromFace = toFront ? view->back() : view->front();
    options.toFace = toFront ? view->front() : view->back();
    if (then) options.onComplete = [then = std::move(then)](core::_AnimateBase&) { then(); };
    timelines_.push(std::make_shared<core::ReverseAnimate>(view->scene(), ms, std::move(options)));
}

void Item_Huodong_Chouka::move(int slot, int ms, int toSlot, std::function<void()> then) {
    const auto& view = cards_[static_cast<std::size_t>(slot - 1)];
    if (!view) return;
    // The target is the placeholder's own rectangle, so a move to the card's own slot brings it
    // home.
    const rt::Rectangle& to = places_[static_cast<std::size_t>(toSlot - 1)]->rect();
    core::AnimateOptions options;
    options.to = core::PropertyValues{{"x", to.x}, {"y", to.y}};
    // Unlike in flip(), the callback is not tested here; calling an empty std::function throws, so
    // callers must pass one.
    options.onComplete = [then = std::move(then)](core::_AnimateBase&) { then(); };
    timelines_.push(std::make_shared<core::TransformAnimate>(view, ms, std::move(options)));
}

// Starts the shuffle for all dealt cards. With null the undrawn cards turn down, judged by their
// records. After a draw-all reply those records may already hold rewards, so the caller then
// passes the list taken before the request.
void Item_Huodong_Chouka::shuffle(const std::vector<int>* flipping) {
    auto* model = eventModel();
    if (!model) return;
    shuffling_ = true;
    for (int n = 1; n <= Slots; ++n) {
        if (!cards_[static_cast<std::size_t>(n - 1)]) continue;
        const auto record = model->getChoukaDataByIndex(n);
        const bool flips = flipping ? std::find(flipping->begin(), flipping->end(), n) != flipping->end()
                                    : record && !record->hasReward();
        // A card that does not turn waits the same 500 ms, so that all of them set off for the
        // gathering slot together.
        if (flips)
            flip(n, 500, false, [this, n] { moveOut(n); });
        else
            timelines_.hold(500, [this, n] { moveOut(n); });
    }
}

// Timed from the start of the shuffle, a card turns or waits until 500 ms, reaches GatherSlot at
// 1000, rests there until 2000 and is home at 2500.
void Item_Huodong_Chouka::moveOut(int slot) {
    move(slot, 500, GatherSlot, [this, slot] {
        timelines_.hold(1000, [this, slot] { move(slot, 500, slot, [this] { cardHome(); }); });
    });
}

// Runs once for every card that comes home. The first call ends the shuffle and clears drawAll_,
// so the later ones do not start the reveal again.
void Item_Huodong_Chouka::cardHome() {
    shuffling_ = false;
    shuffled_ = 2;
    if (drawAll_) {
        drawAll_ = false;
        reveal();
    }
}

void Item_Huodong_Chouka::reveal() {
    reloadFronts();
    int k = 0;
    // The flips start together and differ in length by their place in the list, not by slot: with
    // slots 2, 5 and 6 remaining they take 300, 500 and 700 ms, so the cards open one after
    // another.
    for (const int slot : remaining_) flip(slot, 300 + 200 * k++, true);
}

void Item_Huodong_Chouka::openDetails(int slot) {
    auto* model = eventModel();
    const auto record = model ? model->getChoukaDataByIndex(slot) : nullptr;
    // An open details window is left as it is, so picks that finish close together do not stack a
    // second one.
    if (!record || !record->cardNode || WindowLinks::isOpen(DetailsWindow)) return;
    if (const auto& open = FeatureLinks::instance().openCardDetails) open(std::any(record->cardNode));
}

void Item_Huodong_Chouka::tapSlot(int slot) {
    if (shuffling_ || !card(slot)) return;
    auto* model = eventModel();
    const auto record = model ? model->getChoukaDataByIndex(slot) : nullptr;
    if (!record) return;
    // Before the shuffle (shuffled_ is 1) the cards lie open and a tap just shows the details, as
    // it does later for a drawn card. Any other tap is a pick and goes through the model's check.
    if (shuffled_ == 1 || record->hasReward()) {
        openDetails(slot);
        return;
    }
    const models::JudgeResult check = model->couldChoukaByIndex(slot);
    if (check.success)
        net::C2SEmitter::choukaHuodong(slot);
    else if (check.code == models::JudgeResult::CD_CashNotEnough)
        CommonControlFun::cashNotEnoughDo();
}

void Item_Huodong_Chouka::tapShuffle() {
    if (!_btn_chouqu || !_btn_chouqu->isEnabled()) return;
    // Set before the animation starts, so a second press finds the button disabled.
    setButtonState(3);
    shuffle(nullptr);
}

void Item_Huodong_Chouka::onShuffle(rt::Event&) {
    tapShuffle();
}

void Item_Huodong_Chouka::tapDrawAll() {
    if (!_btn_yijianchouka || !_btn_yijianchouka->isEnabled()) return;
    // State 3 leaves this button enabled during the shuffle, so the wait has to be enforced here.
    if (shuffling_) {
        global::Util::flow("正在翻牌，请稍后");
        return;
    }
    auto* model = eventModel();
    if (!model) return;
    const models::JudgeResult check = model->couldShilianChouka();
    if (check.success) {
        // Tells cardHome() that a reveal is due if the reply has to play the shuffle first.
        drawAll_ = true;
        // Taken before the request, while the records still show which slots are undrawn. With
        // slots 2 and 4 of six already drawn, the list becomes 1, 3, 5, 6.
        remaining_.clear();
        for (int n = 1; n <= Slots; ++n) {
            const auto record = model->getChoukaDataByIndex(n);
            if (record && !record->hasReward() && card(n)) remaining_.push_back(n);
        }
        net::C2SEmitter::yijianChouka();
    } else if (check.code == models::JudgeResult::CD_CashNotEnough) {
        CommonControlFun::cashNotEnoughDo();
    } else {
        global::Util::flow(check.desc.value_or(""));
    }
}

void Item_Huodong_Chouka::onDrawAll(rt::Event&) {
    tapDrawAll();
}

void Item_Huodong_Chouka::onReply(const std::string& handler, const msg::VossaC2SProto& request) {
    if (!_btn_chouqu) return;
    if (handler == net::C2SEmitter::REQ_ChoukaHandler) {
        reloadFronts();
        priceShow();
        // Without the event part the slot becomes 0, which card() answers with null, so only the
        // warning follows.
        const int slot = request.yunying ? request.yunying->choukaHuodongOrder.value() : 0;
        if (card(slot))
            flip(slot, 300, true, [this, slot] { openDetails(slot); });
        else
            warn("card flip: the pick names no dealt slot " + std::to_string(slot));
        // Comes after priceShow() so that the zero costs of state 10 stand once the last card is
        // drawn.
        cardLeftTest();
    } else if (handler == net::C2SEmitter::REQ_YijianChouka) {
        // Drawn without a shuffle, the cards still lie open: they turn down and gather first, and
        // cardHome() reveals them. Otherwise they are face down already and are revealed at once,
        // with the flag cleared because no cardHome() will follow.
        if (shuffled_ == 1) {
            shuffle(&remaining_);
        } else {
            drawAll_ = false;
            reveal();
        }
        cardLeftTest();
    }
}

void Item_Huodong_Chouka::destory() {
    // The reply signal and the running animations call back into this page, so both are stopped
    // before any card is released.
    stopListening();
    // Only this page's animations and frame timers stop, without their completions.
    timelines_.stopAll();
    // In each slot the card and its front go before the placeholder that holds them.
    for (std::size_t i = 0; i < places_.size(); ++i) {
        if (cards_[i]) cards_[i]->destory();
        if (fronts_[i]) fronts_[i]->destory();
        cards_[i].reset();
        fronts_[i].reset();
        ui::art::release(places_[i]);
    }
    ui::art::release(_btn_chouqu);
    ui::art::release(_btn_yijianchouka);
    ui::art::release(_fnt_yijian_cost_num);
    ui::art::release(_fnt_cost_num);
    ui::art::release(_fnt_huodongshijian);
    _fnt_free.reset();
    _mc_cost_yuanbao.reset();
    _mc_chouqu_jieshu.reset();
    Base_Item::destory();
}

}  // namespace view
