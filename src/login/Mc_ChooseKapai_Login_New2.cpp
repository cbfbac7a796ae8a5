/*
 * Shows up to four starting cards on a carousel and sends the chosen one to AccountControl.
 * _curIndex, from 0, names the front card; the position and stacking tables are picked by it. A
 * drag that begins on the front card goes through onTouchBegin(), onTouchMove() and tweenCard(),
 * which changes the index and starts the tweens; the last tween to finish calls setDescShow() for
 * the new texts and stacking. Callbacks that may outlast the scene hold only a weak reference to
 * alive_.
 */
#include "login/Mc_ChooseKapai_Login_New2.h"

#include <algorithm>
#include <string>

#include "core/QORTouchEvent.h"
#include "core/QorEvent.h"
#include "lightmvc/Context.h"
#include "lightmvc/ILogger.h"
#include "login/AccountControl.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "runtime/Tween.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/ViewBuild.h"
#include "view/common/KapaiMc.h"
#include "xmldata/XMLDataManager.h"

namespace login {

namespace {
using xmldata::XMLDataManager;
}

Mc_ChooseKapai_Login_New2::Mc_ChooseKapai_Login_New2() = default;
Mc_ChooseKapai_Login_New2::~Mc_ChooseKapai_Login_New2() = default;

void Mc_ChooseKapai_Login_New2::initModule() {
    // Tween and request callbacks lock this before they touch the scene; destory() drops it, which
    // turns late callbacks into no-ops.
    alive_ = std::make_shared<Mc_ChooseKapai_Login_New2*>(this);
    // The markers in the art only give the four places: their rectangles are kept and the markers
    // hidden.
    for (int s = 1; s <= MaxShowCardNum; ++s) {
        const auto marker = ui::artChild(*m_mc, "mc_role" + std::to_string(s));
        _slots[static_cast<std::size_t>(s - 1)] = {marker->x(), marker->y(), marker->width(),
                                                   marker->height()};
        marker->setVisible(false);
    }
    _btn_kaishi = ui::Button::create(ui::artChild<rt::MovieClip>(*m_mc, "btn_kaishi"));
    _fnt_desc = ui::FontField::create(ui::artChild<rt::TextField>(*m_mc, "fnt_desc"));
    _fnt_role_name = ui::FontField::create(ui::artChild<rt::TextField>(*m_mc, "fnt_role_name"));
    _mc_kapaitexiao1 = ui::artChild<rt::MovieClip>(*m_mc, "mc_kapaitexiao1");
    _mc_kapaitexiao1->setMouseEnabled(false);
    _mc_kapaitexiao1->setMouseChildren(false);

    const auto& rows = *XMLDataManager::Node_initArray;
    if (rows.size() < MaxShowCardNum)
        lightmvc::Context::getInsance().logger().error(
            "the init table holds {0} rows; the first-card scene needs 4", {std::to_string(rows.size())});
    // With fewer than four rows the remaining _cards entries stay null, and the rest of the code
    // tests for that.
    for (std::size_t k = 0; k < MaxShowCardNum && k < rows.size(); ++k) {
        // The row's own id is what the start button sends; the card id beside it only picks the
        // face and the texts.
        _initIds[k] = rows[k]->id;
        auto face = std::make_shared<view::KapaiMc>();
        face->loadData(XMLDataManager::getKapaiById(rows[k]->card));
        _cards[k] = face;
        m_mc->addChild(face);
        // The face's own size, before any picture of it arrives: the slots
        // size the cards by scale, so a picture that arrives later and is
        // larger than its place does not shrink the card.
        if (k == 0) _faceSize = {face->width(), face->height()};
    }
    _curIndex = 0;
    // Nothing is tweened on opening, so no callback will call setDescShow() and it is called
    // directly.
    adjustSizeAndPos(false);
    setDescShow();
}

void Mc_ChooseKapai_Login_New2::registerEvent() {
    addTargetEvent(*_btn_kaishi, core::QorEvent::BUTTON_CLICK, &Mc_ChooseKapai_Login_New2::onKaishiClicked);
}

std::shared_ptr<view::KapaiMc> Mc_ChooseKapai_Login_New2::card(int k) const {
    // Cards are numbered from 1 to 4 here; a number outside that gives null.
    return k >= 1 && k <= MaxShowCardNum ? _cards[static_cast<std::size_t>(k - 1)] : nullptr;
}

// The card numbers from back to front, read from the real child indexes; cards without a parent
// are left out.
std::vector<int> Mc_ChooseKapai_Login_New2::stacking() const {
    std::vector<std::pair<int, int>> placed;
    for (int k = 1; k <= MaxShowCardNum; ++k)
        if (const auto& face = card(k); face && face->parent())
            placed.emplace_back(m_mc->getChildIndex(*face), k);
    std::sort(placed.begin(), placed.end());
    std::vector<int> order;
    for (const auto& [index, k] : placed) order.push_back(k);
    return order;
}

// Moves each card to the slot that the table row of _curIndex gives it. Table entries count from
// 1, so an entry of 3 for k = 0 sends the first card to _slots[2].
void Mc_ChooseKapai_Login_New2::adjustSizeAndPos(bool animate) {
    const auto& table = Pos_Tables[static_cast<std::size_t>(_curIndex)];
    if (animate) {
        // The effect is hidden for the turn and comes back in setDescShow(). The count of finished
        // tweens starts over with each turn.
        _mc_kapaitexiao1->setVisible(false);
        _mc_kapaitexiao1->stop();
        _finishedTweens = 0;
    }
    for (std::size_t k = 0; k < MaxShowCardNum; ++k) {
        const auto& face = _cards[k];
        if (!face) continue;
        const rt::Rectangle& to = _slots[static_cast<std::size_t>(table[k] - 1)];
        // A slot 150 wide and a face 100 wide give a scale of 1.5. A face size of 0 keeps the
        // scale at 1 and avoids a division by zero.
        const double scaleX = _faceSize.x > 0 ? to.width / _faceSize.x : 1;
        const double scaleY = _faceSize.y > 0 ? to.height / _faceSize.y : 1;
        if (!animate) {
            face->setX(to.x);
            face->setY(to.y);
            face->setScaleX(scaleX);
            face->setScaleY(scaleY);
            continue;
        }
        rt::TweenVars vars;
        vars.ease = rt::Ease::cubicOut;
        vars.onComplete = [alive = std::weak_ptr<Mc_ChooseKapai_Login_New2*>(alive_)] {
            const auto self = alive.lock();
            if (!self) return;
            Mc_ChooseKapai_Login_New2& scene = **self;
            // Texts and stacking change once, when the fourth card has arrived. Turning is
            // possible only with all four cards, so the count can reach four.
            if (++scene._finishedTweens == MaxShowCardNum) scene.setDescShow();
        };
        rt::Tween::to(face, TweenSeconds, {{"x", to.x}, {"y", to.y}, {"scaleX", scaleX}, {"scaleY", scaleY}},
                      vars);
    }
    // The touch listener moves to the new front card at once, not at the end of the tweens.
    listenFrontCard();
}

void Mc_ChooseKapai_Login_New2::setDescShow() {
    const std::size_t front = static_cast<std::size_t>(_curIndex);
    // With a short table the front index may have no row; the texts then stay as they were.
    if (const auto& rows = *XMLDataManager::Node_initArray; front < rows.size()) {
        if (const auto row = XMLDataManager::getKapaiById(rows[front]->card)) {
            _fnt_desc->setText(row->desc);
            _fnt_role_name->setText(row->name);
        }
    }
    reRange(Left_Ranges[front]);
    _mc_kapaitexiao1->setVisible(true);
    _mc_kapaitexiao1->play();
}

// Takes all cards out before adding them again, so the last number in the order ends up on top.
// The effect clip is added after them and lies over the cards.
void Mc_ChooseKapai_Login_New2::reRange(const std::array<int, 4>& order) {
    for (const auto& face : _cards)
        if (face && face->parent()) face->parent()->removeChild(*face);
    for (const int k : order)
        if (const auto& face = _cards[static_cast<std::size_t>(k - 1)]) m_mc->addChild(face);
    m_mc->addChild(_mc_kapaitexiao1);
}

void Mc_ChooseKapai_Login_New2::listenFrontCard() {
    // The old front card loses its listener first, so at most one card starts a drag.
    if (_listened)
        _listened->removeEventListener(core::QORTouchEvent::TOUCH_BEGIN, this,
                                       &Mc_ChooseKapai_Login_New2::onTouchBegin);
    _listened.reset();
    // Turning needs all four cards; with fewer the scene only shows them.
    if (std::any_of(_cards.begin(), _cards.end(), [](const auto& face) { return !face; })) return;
    _listened = _cards[static_cast<std::size_t>(_curIndex)];
    _listened->addEventListener(core::QORTouchEvent::TOUCH_BEGIN, this,
                                &Mc_ChooseKapai_Login_New2::onTouchBegin);
}

// Measures in the scene's own coordinates, so the drag threshold does not depend on how the scene
// is scaled on the stage.
double Mc_ChooseKapai_Login_New2::sceneX(const rt::MouseEvent& e) const {
    return globalToLocal({e.stageX, e.stageY}).x;
}

void Mc_ChooseKapai_Login_New2::onTouchBegin(rt::MouseEvent& e) {
    rt::Stage* stage = this->stage();
    if (!stage) return;
    reRange(Left_Ranges[static_cast<std::size_t>(_curIndex)]);
    // A touch that begins while the stage is still listened to adds no second pair of listeners;
    // it only renews the start point.
    if (_listenedStage.expired()) {
        stage->addEventListener(core::QORTouchEvent::TOUCH_MOVE, this,
                                &Mc_ChooseKapai_Login_New2::onTouchMove);
        stage->addEventListener(core::QORTouchEvent::TOUCH_END, this, &Mc_ChooseKapai_Login_New2::onTouchEnd);
        _listenedStage = stage->weak_from_this();
    }
    _startX = sceneX(e);
}

void Mc_ChooseKapai_Login_New2::onTouchMove(rt::MouseEvent& e) {
    const double d = sceneX(e) - _startX;
    if (std::abs(d) < TweenStartDerX) return;
    // Listening ends before the turn, so one drag turns the cards by one step however far it goes.
    // A shorter drag changes nothing and ends in onTouchEnd().
    stopStageListening();
    tweenCard(d);
}

void Mc_ChooseKapai_Login_New2::onTouchEnd(rt::MouseEvent&) {
    stopStageListening();
}

void Mc_ChooseKapai_Login_New2::stopStageListening() {
    // The stage listened to, also once the scene has left it.
    const auto stage = _listenedStage.lock();
    // Emptied even when the stage is gone, so the next touch begins listening anew.
    _listenedStage.reset();
    if (stage) {
        stage->removeEventListener(core::QORTouchEvent::TOUCH_MOVE, this,
                                   &Mc_ChooseKapai_Login_New2::onTouchMove);
        stage->removeEventListener(core::QORTouchEvent::TOUCH_END, this,
                                   &Mc_ChooseKapai_Login_New2::onTouchEnd);
    }
}

// A drag to the left brings the next card forward, one to the right the previous. The left
// stacking was already set in onTouchBegin(), so only the right one is set here, and it has to be
// read before the index changes.
void Mc_ChooseKapai_Login_New2::tweenCard(double d) {
    if (d < 0) {
        ++_curIndex;
    } else {
        reRange(Right_Ranges[static_cast<std::size_t>(_curIndex)]);
        --_curIndex;
    }
    // Adding 4 keeps the remainder from going negative: -1 becomes 3, and 4 becomes 0.
    _curIndex = (_curIndex + MaxShowCardNum) % MaxShowCardNum;
    adjustSizeAndPos(true);
}

void Mc_ChooseKapai_Login_New2::onKaishiClicked(core::QorEvent&) {
    const int id = _initIds[static_cast<std::size_t>(_curIndex)];
    // Without a card at the front nothing is sent, and the button stays enabled.
    if (!_cards[static_cast<std::size_t>(_curIndex)]) return;
    // Disabled before the request goes out, so a second click cannot send another choice.
    _btn_kaishi->setIsEnabled(false);
    // A refused or failed request gives the start button back, so the player
    // can try again.
    AccountControl::getInstance().chooseCard(id, [alive = std::weak_ptr<Mc_ChooseKapai_Login_New2*>(alive_)] {
        if (const auto self = alive.lock(); self && (*self)->_btn_kaishi)
            (*self)->_btn_kaishi->setIsEnabled(true);
    });
}

void Mc_ChooseKapai_Login_New2::destory() {
    // Dropped first, so that a callback arriving during or after the teardown finds no scene.
    alive_.reset();
    stopStageListening();
    // The listener has to come off while the card still exists, before the loop below destroys the
    // faces.
    if (_listened)
        _listened->removeEventListener(core::QORTouchEvent::TOUCH_BEGIN, this,
                                       &Mc_ChooseKapai_Login_New2::onTouchBegin);
    _listened.reset();
    for (auto& face : _cards) {
        if (!face) continue;
        // Running tweens end before their card is destroyed, so none goes on moving a dead face.
        rt::Tween::killTweensOf(face);
        face->destory();
        face.reset();
    }
    for (const auto& field : {_fnt_desc, _fnt_role_name})
        if (field) field->destory();
    if (_btn_kaishi) _btn_kaishi->destory();
    if (_mc_kapaitexiao1) _mc_kapaitexiao1->stop();
    _fnt_desc.reset();
    _fnt_role_name.reset();
    _btn_kaishi.reset();
    _mc_kapaitexiao1.reset();
    ui::Base_Mc::destory();
}

}  // namespace login
