/*
 * Runs the element conversion from choosing the cards to showing the outcome. Choosing a main card
 * gives the three slots its element and the two others, the minor chooser puts cards into slots 2
 * and 3, and both steps recompute the percentages. The convert button notes the card's present
 * element and sends the request; the matching reply starts a marquee, which reads the element
 * again and compares the two. An unchanged element leads to partialReset, a changed one to the
 * card's details and fullReset. Slot numbers count from 1 and slots_ from 0, so slot k is slots_[k
 * - 1].
 */
#include "view/lianhua/ShuxinMediators.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/QORTouchEvent.h"
#include "core/QorEvent.h"
#include "gamevo/CardVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/AttrChangeModel.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/JudgeResult.h"
#include "net/C2SEmitter.h"
#include "net/RequestTexts.h"
#include "net/S2CHanlder.h"
#include "runtime/DelayedCall.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "runtime/Tween.h"
#include "runtime/TweenProperty.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/CommonChooseKapaiWindow.h"
#include "ui/IGridItemMax.h"
#include "ui/Position.h"
#include "ui/WindowManager.h"
#include "view/common/ChongzhiTishiWindow.h"
#include "view/common/FeatureLinks.h"
#include "view/common/KapaiMc.h"
#include "view/common/TouxiangButton.h"
#include "view/lianhua/QiyuanItems.h"
#include "view/lianhua/QiyuanWindows.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/CardTables.h"
#include "xmldata/tables/SkillEquipTables.h"

namespace view {

namespace {

using net::C2SEmitter;
using ui::CommonChooseKapaiWindow;

// The chosen card is the first argument of the chooser's callback. The cast matches only a
// shared_ptr to a CardData; no arguments or another type give null, which chooseMainCard and
// chooseMinorCard ignore.
std::shared_ptr<models::CardData> cardOf(const CommonChooseKapaiWindow::Args& args) {
    if (args.empty()) return nullptr;
    const auto* card = std::any_cast<std::shared_ptr<models::CardData>>(&args.front());
    return card ? *card : nullptr;
}

// Read from the card at each call, so a call before the request and one after the reply can
// differ. No card reads as 0, the element of an empty slot.
std::int32_t elementOf(const std::shared_ptr<models::CardData>& card) {
    return card ? models::AttrChangeModel::elementOf(*card) : 0;
}

}  // namespace

// ---- an element slot

MCShuxinZhuanhuan::~MCShuxinZhuanhuan() {
    destory();
}

void MCShuxinZhuanhuan::setMC(std::shared_ptr<rt::MovieClip> clip, bool isMain,
                              std::shared_ptr<rt::TextField> tip, std::shared_ptr<ui::Position> head) {
    // Lets go of the parts of an earlier call first, so a slot can be wired again.
    destory();
    clip_ = std::move(clip);
    isMain_ = isMain;
    tip_ = std::move(tip);
    head_ = std::move(head);
    if (!clip_) return;
    _mc_paomadeng = ui::artChild<rt::MovieClip>(*clip_, "mc_paomadeng");
    // The slot makes this wrapper itself, and so destroys it in destory; the head's place is
    // passed in and is only emptied there.
    _pos_shuxing = ui::Position::wrap(*ui::artChild(*clip_, "pos_shuxing"));
    reset();
}

// Element 0 clears the tip. Another element without a table row empties the picture but still
// shows the tip, with an empty description.
void MCShuxinZhuanhuan::setAttr(std::int32_t attr) {
    _attr = attr;
    const auto row = xmldata::XMLDataManager::getWuxingById(attr);
    if (_pos_shuxing) {
        if (row)
            _pos_shuxing->fillWithBitmapByClassName(row->image);
        else
            _pos_shuxing->fillWithObject(nullptr);
    }
    if (tip_)
        tip_->setText(attr == 0
                          ? std::string()
                          : global::Util::getLanguage(ShuxinTexts::SlotTip, row ? row->desc : std::string()));
}

// The card is kept even where there is no head to draw, as in the main slot: the choosers and the
// texts read it through cardData().
void MCShuxinZhuanhuan::setCard(std::shared_ptr<models::CardData> card) {
    cardData_ = std::move(card);
    if (!head_) return;
    const auto row = cardData_ ? cardData_->cardXml() : nullptr;
    if (row)
        head_->fillWithObject(TouxiangButton::create(*row, false));
    else
        head_->fillWithObject(nullptr);
}

void MCShuxinZhuanhuan::reset() {
    setAttr(0);
    setCard(nullptr);
    hideLight();
}

void MCShuxinZhuanhuan::showLight() {
    if (!_mc_paomadeng) return;
    _mc_paomadeng->setVisible(true);
    _mc_paomadeng->play();
}

void MCShuxinZhuanhuan::hideLight() {
    if (!_mc_paomadeng) return;
    _mc_paomadeng->stop();
    _mc_paomadeng->setVisible(false);
}

bool MCShuxinZhuanhuan::lightShown() const {
    return _mc_paomadeng && _mc_paomadeng->visible();
}

// Every pointer is tested before use and dropped afterwards, so a repeated call finds nothing left
// to do. That matters because setMC, the mediator's destroy and the destructor all come through
// here.
void MCShuxinZhuanhuan::destory() {
    if (_pos_shuxing) _pos_shuxing->destory();
    _pos_shuxing.reset();
    // The head's place belongs to the window.
    if (head_) head_->fillWithObject(nullptr);
    head_.reset();
    tip_.reset();
    _mc_paomadeng.reset();
    clip_.reset();
    cardData_.reset();
    _attr = 0;
}

// ---- the mediator

void MDI_Shuxinzhuanhuan::declareInjections(lightmvc::InjectDecl<MDI_Shuxinzhuanhuan>& d) {
    d.field("shuxinZhuanhuanWindow", &MDI_Shuxinzhuanhuan::shuxinZhuanhuanWindow)
        .field("attrChangeModel", &MDI_Shuxinzhuanhuan::attrChangeModel);
}

// The slots are wired before the listeners are added, and fullReset comes last because it writes
// to both the slots and the window.
void MDI_Shuxinzhuanhuan::initialize(const std::any& data) {
    Mediator::initialize(data);
    auto* window = shuxinZhuanhuanWindow;
    if (!window || !attrChangeModel) return;
    slots_[0].setMC(window->_mc_shuxing[0], true, nullptr, nullptr);
    // The window's tips and heads exist only for the minor slots, so their arrays run one behind:
    // slots_[1] takes _fnt_tishi[0] and _pos_tunshi[0].
    for (std::size_t k = 1; k < slots_.size(); ++k)
        slots_[k].setMC(window->_mc_shuxing[k], false, window->_fnt_tishi[k - 1], window->_pos_tunshi[k - 1]);
    addViewListener(*window->_mc_kapai, core::QORTouchEvent::TOUCH_TAP, &MDI_Shuxinzhuanhuan::onMainFrame);
    for (const auto& frame : window->_pos_minor)
        addViewListener(*frame, core::QORTouchEvent::TOUCH_TAP, &MDI_Shuxinzhuanhuan::onMinorFrame);
    addViewListener(*window->_btn_zhuanhuan->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_Shuxinzhuanhuan::onConvert);
    addSignalListener(net::S2CHanlder::instance().message_SN, &MDI_Shuxinzhuanhuan::onMessage);
    fullReset();
}

// The movies stop first, since the marquee's setter lights the slots and its completion writes to
// the window.
void MDI_Shuxinzhuanhuan::destroy() {
    stopMovies();
    for (auto& slot : slots_) slot.destory();
    if (shown_) shown_->destory();
    shown_.reset();
    mainCard_.reset();
    Mediator::destroy();
}

// Both callbacks hold a bare this, so neither may be left running once the mediator goes. Dropping
// the pointers also turns marqueeRunning and resetPending false.
void MDI_Shuxinzhuanhuan::stopMovies() {
    if (marquee_) marquee_->kill();
    marquee_.reset();
    if (pending_) pending_->kill();
    pending_.reset();
}

// Counts up from 1 and skips the given element: 2 gives {1, 3}, 1 gives {2, 3}. An element outside
// 1..3, such as 0, gives {1, 2}.
std::array<std::int32_t, 2> MDI_Shuxinzhuanhuan::otherElements(std::int32_t element) {
    std::array<std::int32_t, 2> out{};
    std::size_t found = 0;
    for (std::int32_t e = 1; found < out.size(); ++e)
        if (e != element) out[found++] = e;
    return out;
}

int MDI_Shuxinzhuanhuan::percentOf(double chance) {
    const double percent = chance * 100;
    // Written as a negated comparison so that not a number, for which every comparison is false,
    // leaves here with the negatives and never reaches the cast to int.
    if (!(percent >= 0)) return 0;
    // The cap comes before the cast, so an endless value becomes 100. A chance of 0.125 is 12.5
    // percent, plus 0.5 is 13, and shows 13.
    return static_cast<int>(std::floor(std::min(percent, 100.0) + 0.5));
}

void MDI_Shuxinzhuanhuan::setInput(bool on) {
    if (shuxinZhuanhuanWindow) shuxinZhuanhuanWindow->setMouseChildren(on);
}

// Both minor slots go into the text in slot order, an empty one with card id 0. With a main card
// of element 2, card 1001 in slot 2 and nothing in slot 3, the pairs are (1, 1001) and (3, 0).
std::string MDI_Shuxinzhuanhuan::minorCardsText() const {
    std::vector<std::pair<std::int32_t, double>> members;
    for (std::size_t k = 1; k < slots_.size(); ++k)
        members.emplace_back(slots_[k].attr(), slots_[k].cardData() ? slots_[k].cardData()->cid : 0);
    return net::request_texts::elementCardsText(members);
}

// Has to be called after each change to the main card or the minor cards, because nothing else
// updates the percentages.
void MDI_Shuxinzhuanhuan::setGailv() {
    auto* window = shuxinZhuanhuanWindow;
    if (!window || !attrChangeModel) return;
    if (!mainCard_) {
        for (auto& text : window->_fnt_pecent) text->setText("0%");
        return;
    }
    models::AttrChangeModel::MinorCards members;
    for (std::size_t k = 1; k < slots_.size(); ++k)
        members.emplace_back(slots_[k].attr(), slots_[k].cardData() ? slots_[k].cardData()->cid : 0);
    const auto chances = attrChangeModel->calcZhuanhuan(mainCard_->cid, members);
    // An element missing from the result counts as chance 0.
    const auto chanceOf = [&chances](std::int32_t element) {
        const auto found = chances.find(element);
        return found == chances.end() ? 0.0 : found->second;
    };
    const int r1 = percentOf(chanceOf(slots_[0].attr()));
    const int r3 = percentOf(chanceOf(slots_[2].attr()));
    window->_fnt_pecent[0]->setText(std::to_string(r1) + "%");
    // The middle figure is the remainder and is not rounded by itself, so that the three add up to
    // 100. Three chances of one third show 33, 34 and 33; rounded singly they would show 33 three
    // times.
    window->_fnt_pecent[1]->setText(std::to_string(100 - r1 - r3) + "%");
    window->_fnt_pecent[2]->setText(std::to_string(r3) + "%");
}

// Back to the state without a main card. mainCard_ is dropped before setGailv, which then writes
// 0% in all three places.
void MDI_Shuxinzhuanhuan::fullReset() {
    auto* window = shuxinZhuanhuanWindow;
    if (!window || !attrChangeModel) return;
    mainCard_.reset();
    for (auto& slot : slots_) slot.reset();
    if (shown_) shown_->destory();
    shown_.reset();
    window->_pos_kapai->fillWithObject(nullptr);
    window->_mc_xuanzekapai->setVisible(true);
    window->_mc_xuanzekapai->play();
    setGailv();
    setInput(true);
    window->_fnt_costnum->setText(std::to_string(attrChangeModel->getChangeCost()));
}

// After a failed conversion the main card and the three elements stay, so the player can try again
// at once; only the minor cards and the lights are cleared.
void MDI_Shuxinzhuanhuan::partialReset() {
    auto* window = shuxinZhuanhuanWindow;
    if (!window || !attrChangeModel) return;
    for (std::size_t k = 1; k < slots_.size(); ++k) slots_[k].setCard(nullptr);
    for (auto& slot : slots_) slot.hideLight();
    setGailv();
    setInput(true);
    window->_fnt_costnum->setText(std::to_string(attrChangeModel->getChangeCost()));
}

// A new main card also throws out the minor cards, as the elements of their slots may change with
// it. The slots and mainCard_ must be set before setGailv reads them.
void MDI_Shuxinzhuanhuan::chooseMainCard(const std::shared_ptr<models::CardData>& card) {
    auto* window = shuxinZhuanhuanWindow;
    if (!window || !card) return;
    for (auto& slot : slots_) slot.reset();
    mainCard_ = card;
    const std::int32_t element = elementOf(card);
    slots_[0].setAttr(element);
    slots_[0].setCard(card);
    const auto others = otherElements(element);
    slots_[1].setAttr(others[0]);
    slots_[2].setAttr(others[1]);
    window->_mc_xuanzekapai->stop();
    window->_mc_xuanzekapai->setVisible(false);
    if (shown_) shown_->destory();
    shown_ = std::make_shared<KapaiMc>();
    shown_->loadData(card);
    window->_pos_kapai->fillWithObject(shown_);
    setGailv();
}

void MDI_Shuxinzhuanhuan::chooseMinorCard(const std::shared_ptr<models::CardData>& card, int k) {
    // Slot 1 is refused here, since its card must change together with mainCard_ and the other
    // slots' elements.
    if (k < 2 || k > MaxAttr || !card) return;
    slots_[static_cast<std::size_t>(k - 1)].setCard(card);
    setGailv();
}

// The cards now in the slots, which neither chooser offers again.
void MDI_Shuxinzhuanhuan::openMainChooser() {
    if (!attrChangeModel) return;
    std::set<double> inSlots;
    for (const auto& slot : slots_)
        if (slot.cardData()) inSlots.insert(slot.cardData()->cid);
    std::vector<std::any> rows;
    for (auto& card : attrChangeModel->getCouldChooseMainCardArray(inSlots))
        rows.emplace_back(std::move(card));
    // The chooser keeps the callback and may outlast this mediator. A weak pointer doesn't hold
    // the mediator alive, and a choice made after its end does nothing.
    std::weak_ptr<lightmvc::Mediator> self = shared_from_this();
    CommonChooseKapaiWindow::Callback callBack = [self](const CommonChooseKapaiWindow::Args& args) {
        if (auto held = self.lock()) static_cast<MDI_Shuxinzhuanhuan&>(*held).chooseMainCard(cardOf(args));
    };
    ui::WindowManager::getWindowByClass<CommonChooseKapaiWindow>(
        ui::WindowParams(ui::WindowParams::Object{
            {CommonChooseKapaiWindow::ITEM_CLASS, ui::GridItemMaxClass::of<Item_ChooseZhuanhuanKapai>()},
            {CommonChooseKapaiWindow::DATA_ARRAY, rows},
            {CommonChooseKapaiWindow::CALL_BACK, callBack},
        }))
        ->open();
}

// Works like openMainChooser, but the choice has to find its way back to slot k, so k travels
// through the window's call arguments.
void MDI_Shuxinzhuanhuan::openMinorChooser(int k) {
    if (!attrChangeModel || k < 2 || k > MaxAttr) return;
    std::set<double> inSlots;
    for (const auto& slot : slots_)
        if (slot.cardData()) inSlots.insert(slot.cardData()->cid);
    std::vector<std::any> rows;
    for (auto& card : attrChangeModel->getCouldChooseMinorCardArray(inSlots))
        rows.emplace_back(std::move(card));
    std::weak_ptr<lightmvc::Mediator> self = shared_from_this();
    CommonChooseKapaiWindow::Callback callBack = [self](const CommonChooseKapaiWindow::Args& args) {
        auto held = self.lock();
        // The arguments are the chosen card and then k. The cast needs k stored as exactly an int,
        // as CALL_ARGS does below.
        if (!held || args.size() < 2) return;
        const auto* slot = std::any_cast<int>(&args[1]);
        if (slot) static_cast<MDI_Shuxinzhuanhuan&>(*held).chooseMinorCard(cardOf(args), *slot);
    };
    ui::WindowManager::getWindowByClass<CommonChooseKapaiWindow>(
        ui::WindowParams(ui::WindowParams::Object{
            {CommonChooseKapaiWindow::ITEM_CLASS, ui::GridItemMaxClass::of<Item_ChooseShuxinMinorCard>()},
            {CommonChooseKapaiWindow::DATA_ARRAY, rows},
            {CommonChooseKapaiWindow::CALL_BACK, callBack},
            {CommonChooseKapaiWindow::CALL_ARGS, std::vector<std::any>{k}},
            {"wuxing", slots_[static_cast<std::size_t>(k - 1)].attr()},
        }))
        ->open();
}

void MDI_Shuxinzhuanhuan::onMainFrame(rt::Event&) {
    openMainChooser();
}

// A minor card means nothing without a main card, whose element decides what slots 2 and 3 stand
// for, so the tap leads to the main chooser first.
void MDI_Shuxinzhuanhuan::onMinorFrame(rt::Event& event) {
    auto* window = shuxinZhuanhuanWindow;
    if (!window) return;
    if (!mainCard_) {
        global::Util::flow(ShuxinTexts::ChooseFirst);
        openMainChooser();
        return;
    }
    // The frames hold only slots 2 and 3, hence the 2 added: the frame at index 0 opens the
    // chooser for slot 2.
    for (std::size_t i = 0; i < window->_pos_minor.size(); ++i)
        if (event.currentTarget() == window->_pos_minor[i].get()) openMinorChooser(static_cast<int>(i) + 2);
}

void MDI_Shuxinzhuanhuan::onConvert(rt::Event&) {
    if (!attrChangeModel) return;
    if (!mainCard_) {
        global::Util::flow(ShuxinTexts::ChooseFirst);
        openMainChooser();
        return;
    }
    const models::JudgeResult check = attrChangeModel->couldChangeAttr(mainCard_.get());
    if (!check.success) {
        ui::WindowManager::getWindowByClass<ChongzhiTishiWindow>()->open();
        return;
    }
    // Must be noted before the request goes out: startMarquee tells success from failure only by
    // comparing the card's element with this one.
    sentElement_ = elementOf(mainCard_);
    C2SEmitter::kapaiAttrChange(mainCard_->cid, minorCardsText());
}

// The tween writes here on its way, often the same whole number several times running. The early
// return keeps the light from restarting on each of those writes.
void MDI_Shuxinzhuanhuan::setShowIndex(int value) {
    if (value == showIndex_) return;
    showIndex_ = value;
    for (auto& slot : slots_) slot.hideLight();
    // The remainder is taken twice because % keeps the sign in C++: 31 lights index 1, and -1
    // gives 2 instead of a negative index.
    slots_[static_cast<std::size_t>(((value % MaxAttr) + MaxAttr) % MaxAttr)].showLight();
}

// Input stays off from here until the delayed reset, so the cards can't be swapped while the light
// runs. Both resets turn it on again.
void MDI_Shuxinzhuanhuan::startMarquee() {
    if (!mainCard_) return;
    setInput(false);
    stopMovies();
    // The slots still carry the elements set before the request, so the slot that matches the
    // card's element now is where the light must stop. Without a match it stops on the first.
    const std::int32_t now = elementOf(mainCard_);
    int result = 0;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].attr() == now) {
            result = static_cast<int>(i);
            break;
        }
    // -1 equals no slot index, so the next call isn't taken for a repeat and the first slot lights
    // up.
    showIndex_ = -1;
    setShowIndex(0);
    rt::TweenVars vars;
    vars.rounding = rt::TweenRounding::truncate;
    vars.onComplete = [this, result, now] {
        marquee_.reset();
        // The tween ends on 30 plus the index, and this brings showIndex_ back to 0..2 with the
        // same slot lit.
        setShowIndex(result);
        if (now == sentElement_) {
            global::Util::flow(ShuxinTexts::Failed);
            pending_ = rt::DelayedCall::create(ResetDelay, [this] {
                pending_.reset();
                partialReset();
            });
        } else {
            global::Util::flow(ShuxinTexts::Succeeded);
            pending_ = rt::DelayedCall::create(ResetDelay, [this] {
                pending_.reset();
                // This copy outlives fullReset, which drops mainCard_, and holds the card while
                // its details open.
                const auto card = mainCard_;
                const auto& open = FeatureLinks::instance().openCardDetails;
                if (card && open) open(card);
                fullReset();
            });
        }
    };
    // Ten laps of three slots plus the result: for index 2 the value runs from 0 to 32, and 32 % 3
    // is 2.
    marquee_ = rt::Tween::fromTo(
        rt::TweenTarget(this, {{"showIndex", rt::TweenProperty::of(this, &MDI_Shuxinzhuanhuan::showIndex,
                                                                   &MDI_Shuxinzhuanhuan::setShowIndex)}}),
        MarqueeTime, {{"showIndex", 0.0}},
        {{"showIndex", static_cast<double>(MaxAttr * MarqueeLaps + result)}}, vars);
}

// The reply only starts the show; its outcome is read from the card itself in startMarquee.
void MDI_Shuxinzhuanhuan::onMessage(const std::string& handler) {
    if (handler == C2SEmitter::REQ_CardChangeShuxingHandler) startMarquee();
}

}  // namespace view
