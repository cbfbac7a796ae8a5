/*
 * Moves one notice at a time across a strip. The timer drives onTimer, which hands over to
 * takeNext when a notice has passed; a change in the model calls takeNext as well when the strip
 * is idle. A running timer is the mark of a notice in motion, so both paths rely on it being
 * stopped before the next one is taken.
 */
#include "view/dongfu/BroadCastView.h"

#include "lightmvc/Context.h"
#include "models/BroadMessageModel.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "runtime/TextFormat.h"
#include "runtime/Timer.h"

namespace view {

namespace {

constexpr std::uint32_t kTextColor = 0xFFFFFF;
constexpr double kTextSize = 20;

}  // namespace

BroadCastView::BroadCastView(std::shared_ptr<rt::MovieClip> strip) : strip_(std::move(strip)) {
    model_ = lightmvc::Context::getInjectInstance<models::BroadMessageModel>();
    strip_->setMouseEnabled(false);
    strip_->setMouseChildren(false);
    // Measured before the text field is added, so that the field cannot count towards the strip's
    // width.
    stripWidth_ = strip_->width();

    field_ = std::make_shared<rt::TextField>();
    rt::TextFormat format;
    format.color = kTextColor;
    format.size = kTextSize;
    field_->setDefaultTextFormat(format);
    field_->setAutoSize(rt::TextFieldAutoSize::LEFT);
    field_->setSelectable(false);
    field_->setMouseEnabled(false);
    field_->setText("");
    field_->setY((strip_->height() - kTextSize - 8) / 2);
    strip_->addChild(field_);
    if (auto mask = strip_->getChildByName("broadcast_mask")) field_->setMask(mask);

    UpdateTimer = std::make_unique<rt::Timer>(UpdateDelay);
    UpdateTimer->addEventListener(rt::Timer::TIMER, this, &BroadCastView::onTimer);
    if (model_) {
        model_->modelUpdata_SN.add(this, &BroadCastView::onModelUpdate);
        model_->startTimeTick();
    }
    // The field is still empty, so the first tick already meets the end condition and goes on to
    // takeNext.
    UpdateTimer->start();
}

BroadCastView::~BroadCastView() {
    destroy();
}

bool BroadCastView::moving() const {
    return UpdateTimer && UpdateTimer->running();
}

void BroadCastView::onTimer(rt::Event&) {
    field_->setX(field_->x() - MoveSpeed);
    // With a text 100 wide the notice moves on while x is above 22 - 100 = -78.
    if (field_->x() > DerWidth - field_->textWidth()) return;
    // takeNext refuses to work while the timer runs, so the stop has to come first.
    UpdateTimer->stop();
    takeNext();
}

void BroadCastView::takeNext() {
    if (!model_ || !UpdateTimer || UpdateTimer->running()) return;
    auto& list = model_->broadDataArray();
    if (list.empty()) {
        if (fadeAsked_) return;
        // Set before the call, so that a change signalled from within it cannot ask a second time.
        fadeAsked_ = true;
        model_->setFadeData();
        return;
    }
    fadeAsked_ = false;
    // A copy is held because pop_front destroys the queue's own element.
    const auto notice = list.front();
    list.pop_front();
    UpdateTimer->start();
    field_->setHtmlText(notice->message);
    field_->setX(stripWidth_);
}

void BroadCastView::onModelUpdate() {
    if (!moving()) takeNext();
}

void BroadCastView::destroy() {
    // The timer doubles as the alive flag, which makes the destructor's call harmless after an
    // explicit one.
    if (!UpdateTimer) return;
    UpdateTimer->removeEventListener(rt::Timer::TIMER, this, &BroadCastView::onTimer);
    UpdateTimer->stop();
    UpdateTimer.reset();
    // A model cleared before the scene has dropped its listeners itself.
    if (model_ && model_ == lightmvc::Context::getInjectInstance<models::BroadMessageModel>()) {
        model_->modelUpdata_SN.remove(this, &BroadCastView::onModelUpdate);
        model_->stopTimeTick();
    }
    model_ = nullptr;
    if (strip_) strip_->removeChildren();
    field_.reset();
    strip_.reset();
}

}  // namespace view
